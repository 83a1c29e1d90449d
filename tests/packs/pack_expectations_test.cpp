// A pack held to what the table of expectations states of it, apart from its
// build's options: a small Hungarian-English pack built as its list says and
// with each option lost, gained or changed, and the table's own mistakes.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "tests/packs/pack_fixture.h"
#include "tests/support/file_bytes.h"
#include "tests/tools/dictd_fixture.h"
#include "tests/tools/stardict_fixture.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// English headwords with Hungarian meanings that write "ô" for "ő" and "û"
// for "ű", and a pronunciation, whose letters are no language's.
const std::vector<Definition> kEnglishHungarian = {
    {"00-database-utf8", ""},
    {"buyer", "buyer /ba\xC9\xAA\xC9\x99/ <n>\n vev\xC3\xB4\n"},
    {"globular", "globular <adj>\n g\xC3\xB6mb\xC3\xB6ly\xC3\xBB, g\xC3\xB6mb\xC3\xB6ly\xC3\xBB\n"},
    {"goose",
     "goose <n>\n l\xC3\xBA"
     "d\n"},
    {"go", "go <v>\n megy\n"},
};

// The statement of the pack "hun": 1250, the two repairs, WordNet's forms.
const std::string kHeader =
    "# the pack of the tests\npack\twhat\tplace\tword\tsource_text\t"
    "pack_text\tcount\n";
// The counts follow from kEnglishHungarian: "vevô" holds the one "ô" that the first repair mends,
// and the second line of "globular" holds two "û" for the other. "geese" is no headword of the
// source, so it gets an entry of its own, which makes irregular_forms 1 and forms_named 0. A
// change to the definitions or to the exception list must be carried into these counts. The rows
// of "other" state a second pack, which must not mix with what is read for "hun".
const std::string kStated =
    kHeader +
    "hun\tcode_page\t-\t-\t-\t1250\t-\n"
    "hun\tirregular_forms\t-\t-\t-\t-\t1\n"
    "hun\tforms_named\t-\t-\t-\t-\t0\n"
    "hun\trepair\trest\t-\t\xC3\xB4\t\xC5\x91\t1\n"
    "hun\trepair\trest\t-\t\xC3\xBB\t\xC5\xB1\t2\n"
    "hun\tholds\t-\tglobular\tg\xC3\xB6mb\xC3\xB6ly\xC3\xBB\tg\xC3\xB6mb\xC3\xB6ly\xC5\xB1\t-\n"
    // A second text of the same entry, which the source holds too.
    "hun\tholds\t-\tglobular\tglobular <adj>\tglobular <adj>\t-\n"
    "hun\tholds\t-\tgeese\t-\tplural of goose\t-\n"
    "hun\tlacks\t-\tbuyer\t-\tAlso:\t-\n"
    "other\tcode_page\t-\t-\t-\tutf-8\t-\n"
    "other\tirregular_forms\t-\t-\t-\t-\tnone\n";

// The arguments a test gives to build() and the table it gives to unmet() vary independently, so a
// test can alter either side, or the word files between them, and see which sentences come back.
class PackExpectationsTest : public PackCheckTest {
  protected:
    void SetUp() override {
        PackCheckTest::SetUp();
        writeDictd(source("hun"), kEnglishHungarian, true);
        // The base "goose" is a headword and the form "geese" is not, so the build gives the form
        // an entry instead of adding a line to a meaning that exists.
        writeBytes(source("wordnet") / "noun.exc", "geese goose\n");
    }
    // The build's arguments as the list gives them.
    std::vector<std::string> stated() const {
        // ChangedOptionsTest looks for runs of these elements, so their order and the split into
        // flag and value matter. The repairs stand in the order of the table's rows, to which the
        // report is held.
        return {"--dictd",           source("hun.index").string(),
                "--codepage",        "1250",
                "--repair",          "rest:\xC3\xB4>\xC5\x91",
                "--repair",          "rest:\xC3\xBB>\xC5\xB1",
                "--irregular-forms", source("wordnet").string()};
    }
    // What the built pack does not hold of the table's statement of pack; the
    // check against the source, with the build's own options, passes.
    std::vector<std::string> unmet(const std::string& table = kStated,
                                   const std::string& pack = "hun", bool sourceHeld = true) {
        // The options come from buildArgs_, so a pack built with changed options is compared with
        // the source by those same options and agrees; only the expectations read from the table
        // can then object. sourceHeld is false where a test has altered the word files, since the
        // comparison with the source then differs too.
        PackExpectations expectations;
        std::string error;
        // EXPECT, not ASSERT: gtest's fatal assertions return without a value, which a function
        // that returns one does not allow.
        EXPECT_TRUE(readPackExpectations(table, pack, expectations, error)) << error;
        BuildOptions options;
        std::ostringstream err;
        EXPECT_TRUE(parseBuildOptions(buildArgs_, options, err)) << err.str();
        SourceCheck result;
        EXPECT_TRUE(checkPackSource(options, report_, 20, result, error, &expectations)) << error;
        if (sourceHeld) {
            EXPECT_EQ(result.comparison.mismatches, 0u) << describe(result);
        }
        return result.unmet;
    }
};

// The changed cases rest on this one: if the unchanged build left a sentence, their exact lists
// would not show the change alone.
TEST_F(PackExpectationsTest, APackBuiltAsStatedMeetsThem) {
    build(stated());
    EXPECT_THAT(unmet(), IsEmpty());
}

// The list's options changed, one at a time: the build and the check
// against the source agree, and the statement is not met.
struct ChangedOptions {
    // gtest takes this as part of the case's name, so it must be unique and made of letters,
    // digits and underscores.
    const char* name;
    std::vector<std::string> from;  // of the stated arguments, in a row
    // Goes where from stood; empty when the option is dropped.
    std::vector<std::string> to;
    // The whole list in its order, so a sentence too many fails the case as one too few does.
    std::vector<std::string> unmet;
};

// A change shows in the report, in a sample or in both. Moved to the first lines, the repair of
// "ô" finds none there and is reported 0 times; no sample covers "vevő", so just the report's
// sentences appear. With another code page the sample "gömbölyű" fails as well: 1252 has no "ű",
// and UTF-8 writes it in other bytes than 1250's 0xFB. The sample "globular <adj>" is plain ASCII
// and is met in each case.
const ChangedOptions kChangedOptions[] = {
    {"RepairDropped",
     {"--repair", "rest:\xC3\xBB>\xC5\xB1"},
     {},
     {"the report lacks \"repaired \"\xC3\xBB\" as \"\xC5\xB1\" 2 times in the lines of the "
      "meanings after the first\"",
      "the meaning of \"globular\" lacks \"g\xC3\xB6mb\xC3\xB6ly\xC5\xB1\""}},
    {"RepairAdded",
     {"--codepage", "1250"},
     {"--codepage", "1250", "--repair", "rest:megy>jön"},
     {"the report says \"repaired \"megy\" as \"jön\" 1 times in the lines of the meanings "
      "after the first\", which the pack must not"}},
    {"RepairMovedToTheHeadwords",
     {"rest:\xC3\xB4>\xC5\x91"},
     {"first:\xC3\xB4>\xC5\x91"},
     {"the report lacks \"repaired \"\xC3\xB4\" as \"\xC5\x91\" 1 times in the lines of the "
      "meanings after the first\"",
      "the report says \"repaired \"\xC3\xB4\" as \"\xC5\x91\" 0 times in the headwords and the "
      "first lines of their meanings\", which the pack must not"}},
    {"RepairsReordered",
     {"--repair", "rest:\xC3\xB4>\xC5\x91", "--repair", "rest:\xC3\xBB>\xC5\xB1"},
     {"--repair", "rest:\xC3\xBB>\xC5\xB1", "--repair", "rest:\xC3\xB4>\xC5\x91"},
     {"the report names the pack's repairs in another order"}},
    {"CodePageChanged",
     {"1250"},
     {"1252"},
     {"the report says the word files are in code page 1252, not in code page 1250",
      "the meaning of \"globular\" lacks \"g\xC3\xB6mb\xC3\xB6ly\xC5\xB1\""}},
    {"Utf8",
     {"1250"},
     {"utf-8"},
     {"the report says the word files are in utf-8 (no conversion), not in code page 1250",
      "the meaning of \"globular\" lacks \"g\xC3\xB6mb\xC3\xB6ly\xC5\xB1\""}},
    {"IrregularFormsDropped",
     {"--irregular-forms", "WORDNET"},
     {},
     {"the report does not say it gave 1 irregular forms an entry of their own and named in "
      "the meaning of 0 headwords what they are a form of",
      "the pack lacks the word \"geese\""}},
};

class ChangedOptionsTest : public PackExpectationsTest,
                           public testing::WithParamInterface<ChangedOptions> {};

// unmet() keeps sourceHeld true here, so each case also shows that the comparison with the source
// does not notice the change.
TEST_P(ChangedOptionsTest, FailTheStatement) {
    const ChangedOptions& change = GetParam();
    std::vector<std::string> args = stated();
    std::vector<std::string> from = change.from;
    // The table of cases is made before a test has its folder, so "WORDNET" marks where the path
    // goes.
    for (std::string& text : from)
        if (text == "WORDNET") text = source("wordnet").string();
    // The whole run must match: {"--repair", "rest:û>ű"} passes over the first "--repair", whose
    // value differs, while {"1250"} hits the code page's value and leaves its flag in place.
    auto at = std::search(args.begin(), args.end(), from.begin(), from.end());
    // Without this stop, a run that stated() does not hold would send end() into the erase below.
    ASSERT_NE(at, args.end());
    // erase gives the place after the removed run, and inserting there keeps the other arguments
    // in order.
    at = args.erase(at, at + static_cast<std::ptrdiff_t>(from.size()));
    args.insert(at, change.to.begin(), change.to.end());
    build(args);
    EXPECT_EQ(unmet(), change.unmet);
}

INSTANTIATE_TEST_SUITE_P(PackExpectations, ChangedOptionsTest, testing::ValuesIn(kChangedOptions),
                         [](const auto& info) { return std::string(info.param.name); });

// The build uses UTF-8 and no repairs, as the rows of "other" state, so the irregular forms are
// the one difference and give one sentence.
TEST_F(PackExpectationsTest, IrregularFormsGainedFail) {
    // The pack "other" is stated to have none.
    build({"--dictd", source("hun.index").string(), "--codepage", "utf-8", "--irregular-forms",
           source("wordnet").string()});
    EXPECT_THAT(unmet(kStated, "other"),
                ElementsAre("the report says the pack has irregular forms of WordNet's exception "
                            "lists, which it must not have"));
}

// The faults are planted after the build, so the report still says what the statement wants and
// the word files alone give them away.
TEST_F(PackExpectationsTest, TheWordFilesAreHeldAsWellAsTheReport) {
    build(stated());
    // What the report cannot show: the sample's letter lost, the source's
    // spelling beside the mended one, a text the meaning must not hold, a
    // word gone, a source text the source lacks.
    plant('g', "g\xF6mb\xF6ly\xFB, g\xF6mb\xF6ly\xFB", "g\xF6mb\xF6ly\xFB, g\xF6mb\xF6lyu");
    // The new line is joined with CR LF, as the word files write their lines, and brings the
    // "Also:" that kStated says "buyer" lacks.
    plant('b', " vev\xF5", " vev\xF5\r\nAlso: a form");
    // These rows follow those of "other": a pack's rows need not stand together. The row for
    // "colour" shows that a text to be lacked still needs its word in the pack. "megy" is in the
    // pack but "megyô" is not in the source, so only the source's side of that sample fails.
    std::string table =
        kStated + "hun\tlacks\t-\tcolour\t-\tAlso:\t-\n" + "hun\tholds\t-\tgo\tmegyô\tmegy\t-\n";
    // The sentences come in the order of the samples. The first "gömbölyű" is still there, so the
    // mended text is not reported as lacking; the second now ends in "u", which is how the
    // source's "û" reads in 1250, a code page without that letter.
    EXPECT_THAT(
        unmet(table, "hun", false),
        ElementsAre("the meaning of \"globular\" holds \"g\xC3\xB6mb\xC3\xB6ly\xC3\xBB\" as "
                    "the source spells it",
                    "the meaning of \"buyer\" holds \"Also:\", which it must not",
                    "the pack lacks the word \"colour\"",
                    "the source does not hold \"megyô\", which the table gives as its "
                    "spelling in \"go\""));
    // The text to replace is the one the first plant left. With both words ending in "u" the
    // mended text is gone, and then its lack is reported and the source's spelling is not.
    plant('g', "g\xF6mb\xF6ly\xFB, g\xF6mb\xF6lyu", "g\xF6mb\xF6lyu, g\xF6mb\xF6lyu");
    EXPECT_THAT(unmet(kStated, "hun", false),
                ElementsAre("the meaning of \"globular\" lacks \"g\xC3\xB6mb\xC3\xB6ly\xC5\xB1\"",
                            "the meaning of \"buyer\" holds \"Also:\", which it must not"));
}

// The build gives 1 form an entry and names 0. Each half changes one count of the table, 1 to 2
// and then 0 to 1, and since both counts share a sentence, each change leaves one sentence unmet.
TEST_F(PackExpectationsTest, BothCountsOfTheIrregularFormsAreHeld) {
    build(stated());
    std::string table = kStated;
    std::string forms = "hun\tirregular_forms\t-\t-\t-\t-\t1\n";
    std::string named = "hun\tforms_named\t-\t-\t-\t-\t0\n";
    std::string more = table;
    more.replace(more.find(forms), forms.size(), "hun\tirregular_forms\t-\t-\t-\t-\t2\n");
    EXPECT_THAT(unmet(more), ElementsAre(HasSubstr("does not say it gave 2 irregular forms")));
    // Starting again from kStated puts the first count back to 1, so the second failure comes from
    // forms_named alone.
    more = table;
    more.replace(more.find(named), named.size(), "hun\tforms_named\t-\t-\t-\t-\t1\n");
    EXPECT_THAT(unmet(more), ElementsAre(HasSubstr("named in the meaning of 1 headwords")));
}

TEST_F(PackExpectationsTest, ASourceTextMayBeAHeadwordAlone) {
    // "ENCRE" is its record's headword, which no line of the record holds.
    StarDictLayout layout;
    // The synonym points at record 0, so "ink" is a word of the pack whose meaning shows the
    // record's own headword.
    layout.synonyms = {{"ink", 0}};
    writeStarDict(source("ink"), {{"ENCRE", {{'m', "Liquide noir."}}}}, layout);
    build({"--stardict", source("ink.ifo").string(), "--codepage", "1252"});
    std::string table = kHeader +
                        "ink\tcode_page\t-\t-\t-\t1252\t-\n"
                        "ink\tirregular_forms\t-\t-\t-\t-\tnone\n"
                        "ink\tholds\t-\tink\tENCRE\tENCRE\t-\n";
    EXPECT_THAT(unmet(table, "ink"), IsEmpty());
    // The meaning still holds the pack text "ENCRE", so the one sentence is about the source,
    // where the longer "ENCRES" is not found.
    EXPECT_THAT(unmet(table + "ink\tholds\t-\tink\tENCRES\tENCRE\t-\n", "ink"),
                ElementsAre("the source does not hold \"ENCRES\", which the table gives as its "
                            "spelling in \"ink\""));
}

// Mistakes in the table, each found whichever pack is asked for.
struct TableMistake {
    const char* name;
    std::string rows;  // after the header, or the whole table where it has none
    const char* error;
};

// A "-" reads as an empty field, so RepairCountMissing complains of the count "" and
// SampleWithoutText has no pack text. NamedBeforeForms depends on the order of rows: forms_named
// needs an irregular_forms row of the same pack above it.
const TableMistake kTableMistakes[] = {
    {"UnknownWhat", "x\tcolour\t-\t-\t-\t-\t-\n", "no expectation \"colour\""},
    {"CountNotANumber", "x\tirregular_forms\t-\t-\t-\t-\tmany\n",
     "the count \"many\" is not a number"},
    {"RepairCountMissing", "x\trepair\trest\t-\ta\tb\t-\n", "the count \"\" is not a number"},
    {"UnknownCodePage", "x\tcode_page\t-\t-\t-\t1259\t-\n", "no code page \"1259\""},
    {"RepairPlace", "x\trepair\tlast\t-\ta\tb\t1\n", "place is first or rest, not \"last\""},
    {"RepairOfNothing", "x\trepair\trest\t-\t-\tb\t1\n", "needs the text it replaces"},
    {"CodePageTwice", "x\tcode_page\t-\t-\t-\t1250\t-\nx\tcode_page\t-\t-\t-\t1250\t-\n",
     "of the table of expectations: x states its code_page twice"},
    {"NamedBeforeForms", "x\tforms_named\t-\t-\t-\t-\t3\n", "no irregular_forms row before"},
    {"SampleWithoutWord", "x\tholds\t-\t-\ta\tb\t-\n", "a word and its text must be given"},
    {"SampleWithoutText", "x\tholds\t-\tw\ta\t-\t-\n", "a word and its text must be given"},
    {"LackedWithSource", "x\tlacks\t-\tw\ta\tb\t-\n", "a text the pack lacks has no source text"},
    {"FieldMissing", "x\tcode_page\t-\t-\t-\t1250\n", "6 fields where the header names 7"},
    {"FieldTooMany", "x\tcode_page\t-\t-\t-\t1250\t-\t-\n", "8 fields where the header names 7"},
};

class TableMistakeTest : public testing::TestWithParam<TableMistake> {};

TEST_P(TableMistakeTest, IsFound) {
    PackExpectations expectations;
    std::string error;
    // kStated alone is read without error, so the failure comes from the added rows. They speak of
    // "x" while "hun" is asked for: a mistake about one pack also stops the reading of another.
    std::string table = kStated + GetParam().rows;
    EXPECT_FALSE(readPackExpectations(table, "hun", expectations, error));
    EXPECT_THAT(error, HasSubstr(GetParam().error));
}

INSTANTIATE_TEST_SUITE_P(PackExpectations, TableMistakeTest, testing::ValuesIn(kTableMistakes),
                         [](const auto& info) { return std::string(info.param.name); });

// What a pack's statement must give, and the header.
TEST(PackExpectationsTable, APackIsStatedWhole) {
    // Each of the tables for "x" that has a full header leaves out one part a pack needs, and the
    // message must name that part.
    PackExpectations expectations;
    std::string error;
    EXPECT_FALSE(readPackExpectations(kStated, "deu", expectations, error));
    EXPECT_EQ(error, "the table of expectations states nothing of the pack deu");
    EXPECT_FALSE(readPackExpectations(kHeader + "x\tirregular_forms\t-\t-\t-\t-\tnone\n", "x",
                                      expectations, error));
    EXPECT_EQ(error, "the table of expectations does not state x's code_page");
    EXPECT_FALSE(readPackExpectations(kHeader + "x\tcode_page\t-\t-\t-\t1250\t-\n", "x",
                                      expectations, error));
    EXPECT_EQ(error, "the table of expectations does not state x's irregular_forms");
    // The count 4 makes a forms_named row necessary, which "none" does not.
    EXPECT_FALSE(readPackExpectations(kHeader + "x\tcode_page\t-\t-\t-\t1250\t-\n"
                                                "x\tirregular_forms\t-\t-\t-\t-\t4\n",
                                      "x", expectations, error));
    EXPECT_EQ(error, "the table of expectations gives x irregular forms but no forms_named");
    EXPECT_FALSE(readPackExpectations("# only a comment\n", "x", expectations, error));
    EXPECT_EQ(error, "the table of expectations has no header");
    EXPECT_FALSE(readPackExpectations("pack\twhat\tplace\tword\tsource_text\tcount\n", "x",
                                      expectations, error));
    EXPECT_THAT(error, HasSubstr("the header lacks the field \"pack_text\""));

    // Read whole, the fields by their names in any order, CR LF lines too.
    ASSERT_TRUE(
        readPackExpectations("count\tpack_text\tsource_text\tword\tplace\twhat\tpack\r\n"
                             "-\t1253\t-\t-\t-\tcode_page\tx\r\n"
                             "7\t-\t-\t-\t-\tirregular_forms\tx\r\n"
                             "2\t-\t-\t-\t-\tforms_named\tx\r\n"
                             "12\tb\ta\t-\tfirst\trepair\tx\r\n",
                             "x", expectations, error))
        << error;
    // The pack's name is the last field of these rows, so a CR left on it would give "x\r" and
    // nothing would be found for "x". The figures 7, 2 and 12 differ, so one taken from the wrong
    // row would show.
    EXPECT_EQ(expectations.codePage.number, 1253u);
    // Reading through an empty optional is undefined, so the test must stop here when there are no
    // figures.
    ASSERT_TRUE(expectations.irregularForms);
    EXPECT_EQ(expectations.irregularForms->entries, 7u);
    EXPECT_EQ(expectations.irregularForms->named, 2u);
    ASSERT_EQ(expectations.repairs.size(), 1u);
    EXPECT_EQ(expectations.repairs[0].place, RepairPlace::kFirstLine);
    EXPECT_EQ(expectations.repairs[0].times, 12u);

    std::vector<std::string> names;
    // The nine rows of "hun" and the two of "other" give one name each.
    ASSERT_TRUE(readExpectedPackNames(kStated, names, error));
    EXPECT_THAT(names, ElementsAre("hun", "other"));
}

}  // namespace
