// The check follows a pack's build options: its repairs (never inside a
// pronunciation), its code page, WordNet's irregular forms; and the other
// ways a dictd source is read.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/packs/pack_fixture.h"
#include "tests/support/file_bytes.h"
#include "tests/tools/dictd_fixture.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class PackOptionsCheck : public PackCheckTest {};

const char* const kLineDiffers =
    "a line of the meaning differs from what the rules make of the source";

// A Hungarian dictionary that writes "ô" for "ő", in its translations and in
// a pronunciation, where the letter is the IPA's and stays.
const std::vector<Definition> kHungarian = {
    {"00-database-utf8", ""},
    {"buyer", "buyer /ba\xC9\xAA\xC9\x99/ <n>\n vev\xC3\xB4 /vev\xC3\xB4/\n"},
};

TEST_F(PackOptionsCheck, RepairsAreHeldOutsidePronunciationsOnly) {
    writeDictd(source("hun"), kHungarian, false);
    build({"--dictd", source("hun.index").string(), "--codepage", "1250", "--repair",
           "rest:\xC3\xB4>\xC5\x91"});
    // In 1250 "ő" is 0xF5 and "ô" is 0xF4, so these bytes show the translation mended and the
    // pronunciation left alone.
    EXPECT_THAT(readBytes(words() / "b.txt"), HasSubstr(" vev\xF5 /vev\xF4/#"));
    SourceCheck result = check();
    EXPECT_EQ(result.comparison.mismatches, 0u) << describe(result);

    // The expected line is given in the pack's code page, the source's line in UTF-8 and as it
    // reads before the repair.
    expectCaught({"the repair made inside the pronunciation too",
                  'b',
                  " vev\xF5 /vev\xF4/",
                  " vev\xF5 /vev\xF5/",
                  {kLineDiffers},
                  {{0, MismatchField::kExpected, " vev\xF5 /vev\xF4/"},
                   {0, MismatchField::kSourceLine, " vev\xC3\xB4 /vev\xC3\xB4/"}}});
}

TEST_F(PackOptionsCheck, ARepairSkippedFails) {
    writeDictd(source("hun"), kHungarian, false);
    build({"--dictd", source("hun.index").string(), "--codepage", "1250", "--repair",
           "rest:\xC3\xB4>\xC5\x91"});
    // 1250 can write "ô" too, so the planted line is well formed and is caught only because the
    // check makes the repair itself.
    expectCaught({"the repair left out",
                  'b',
                  " vev\xF5 /vev\xF4/",
                  " vev\xF4 /vev\xF4/",
                  {kLineDiffers},
                  {{0, MismatchField::kFound, " vev\xF4 /vev\xF4/"}}});
}

TEST_F(PackOptionsCheck, RepairsOfTheFirstLineMendTheHeadwordToo) {
    // English words typed with "ý" for "i": the headword is filed mended, and
    // the pronunciation's "ý" is the IPA's (in X-SAMPA, as 1252 cannot hold
    // the pronunciation whole).
    writeDictd(
        source("tur"),
        {{"00-database-utf8", ""},
         {"surfr\xC3\xBD\x64\xC3\xBDng",
          "surfr\xC3\xBD\x64\xC3\xBDng /s\xC9\x9C\xCB\x90\x66\xC3\xBDng/ <n>\n s\xC3\xB6rf\n"}},
        true);
    // The place "first" covers the headword and the first line of its meaning, so "surfrýdýng"
    // becomes "surfriding" in both.
    build({"--dictd", source("tur.index").string(), "--repair", "first:\xC3\xBD>i"});
    SourceCheck result = check();
    EXPECT_EQ(result.comparison.mismatches, 0u) << describe(result);
    // The text before "#" is the word as filed, and the meaning repeats it. "y_H" is the X-SAMPA
    // for the "ý" that the repair must leave in the pronunciation.
    EXPECT_THAT(readBytes(words() / "s.txt"), HasSubstr("surfriding#surfriding /s3:fy_Hng/"));

    // One changed headword gives two mismatches: "surfriding" is missing, and the unmended word,
    // with 0xFD for "ý", comes from no entry.
    expectCaught({"the headword filed unmended",
                  's',
                  "surfriding#",
                  "surfr\xFD\x64\xFDng#",
                  {"a word of the source is not in the pack",
                   "a word of the pack that no source entry accounts for"},
                  {}});
}

TEST_F(PackOptionsCheck, AUtf8PackKeepsTheSourceBytes) {
    writeDictd(source("hun"), kHungarian, false);
    build({"--dictd", source("hun.index").string(), "--codepage", "utf-8"});
    EXPECT_EQ(check().comparison.mismatches, 0u);
    // plant() needs a text that occurs once. "vevô /" with its space does, because in the
    // pronunciation the slash follows the word directly.
    expectCaught({"converted into a code page where none is to be",
                  'b',
                  "vev\xC3\xB4 /",
                  "vevo /",
                  {kLineDiffers},
                  {}});
}

TEST_F(PackOptionsCheck, EightBitTextIsReadAsWindows1252) {
    // No 00-database-utf8: the bytes are Windows-1252's, "caf\xE9".
    writeDictd(source("old"), {{"cafe", "caf\xE9 \x96 coffee\n"}}, true);
    // 0xE9 is "é" and 0x96 the en dash in 1250 as in 1252, so the pack holds the same bytes as the
    // source.
    build({"--dictd", source("old.index").string(), "--codepage", "1250"});
    SourceCheck result = check();
    EXPECT_EQ(result.comparison.mismatches, 0u) << describe(result);
    plant('c', "caf\xE9 \x96", "caf? -");
    // Both replaced characters stand in one line, and a line that differs counts once.
    EXPECT_EQ(check().comparison.mismatches, 1u);
}

TEST_F(PackOptionsCheck, KeysThatKeepTheirPunctuationAreTheWords) {
    // One key holds a sign: every entry is filed under its key.
    writeDictd(source("keys"),
               {{"00-database-utf8", ""},
                {"o'clock", "o'clock <adv>\n heure\n"},
                {"aboutface", "about-face <v>\n volte-face\n"}},
               true);
    // The apostrophe of "o'clock" decides for the whole source, so "aboutface" is the word
    // although its meaning begins with "about-face".
    build({"--dictd", source("keys.index").string()});
    SourceCheck result = check();
    EXPECT_EQ(result.comparison.mismatches, 0u) << describe(result);
    EXPECT_THAT(readBytes(words() / "a.txt"), HasSubstr("aboutface#"));
}

// English headwords, for WordNet's irregular forms.
const std::vector<Definition> kEnglish = {
    {"00-database-utf8", ""},         {"goose", "goose <n>\n oie\n"},    {"go", "go <v>\n aller\n"},
    {"find", "find <v>\n trouver\n"}, {"found", "found <v>\n fonder\n"},
};

// The lists hold each case a form can meet with kEnglish: "geese" and "went" have a base there and
// are no headwords, "found" has a base and is a headword already, and "mice" has no base.
void writeExceptionLists(const std::filesystem::path& dir) {
    writeBytes(dir / "noun.exc", "geese goose\nmice mouse\n");
    writeBytes(dir / "verb.exc", "found find\nwent go\n");
}

TEST_F(PackOptionsCheck, IrregularFormsAreHeldAgainstTheExceptionLists) {
    writeDictd(source("eng"), kEnglish, true);
    writeExceptionLists(source("wordnet"));
    build(
        {"--dictd", source("eng.index").string(), "--irregular-forms", source("wordnet").string()});
    SourceCheck result = check();
    EXPECT_EQ(result.comparison.mismatches, 0u) << describe(result);
    // Four headwords and two forms with entries of their own. "found" adds no word, as its form is
    // named by an "Also:" line in the meaning it already has.
    EXPECT_EQ(result.words, 6u);
    EXPECT_EQ(result.irregularForms, 2u);  // geese and went; mice has no base here

    // Two faults make three mismatches: the "Also:" line taken from "found" is one, and "went"
    // renamed to "wend" is two, a word missing and a word unaccounted for.
    plant('f', " fonder\r\nAlso: form of the verb find", " fonder");
    plant('w', "went#", "wend#");
    result = check();
    EXPECT_THAT(
        whatOf(result),
        ElementsAre("a line of the meaning is missing", "a word of the source is not in the pack",
                    "a word of the pack that no source entry accounts for"));
    EXPECT_THAT(result.comparison.first[0].place, HasSubstr("an \"Also:\" line"));
    EXPECT_THAT(result.comparison.first[1].place, HasSubstr("irregular form"));
}

TEST_F(PackOptionsCheck, IrregularFormsTheBuildLeftOutFail) {
    writeDictd(source("eng"), kEnglish, true);
    writeExceptionLists(source("wordnet"));
    // Built without them, held against a pack list that gives them.
    build({"--dictd", source("eng.index").string()});
    // check() reads its options from buildArgs_, so lists added after the build make it expect
    // forms that neither the word files nor the report have. Contains is used below because other
    // mismatches may stand beside the two named.
    buildArgs_.push_back("--irregular-forms");
    buildArgs_.push_back(source("wordnet").string());
    SourceCheck result = check();
    EXPECT_THAT(whatOf(result), testing::Contains("a word of the source is not in the pack"));
    EXPECT_THAT(whatOf(result), testing::Contains(HasSubstr("irregular forms given an entry")));
}

TEST_F(PackOptionsCheck, ASourceOfAnotherKindIsRefused) {
    writeBytes(source("list.tsv"), "word\tmeaning\n");
    build({"--tsv", source("list.tsv").string()});
    BuildOptions options;
    std::ostringstream err;
    ASSERT_TRUE(parseBuildOptions(buildArgs_, options, err));
    SourceCheck result;
    std::string error;
    // Called directly, since check() fails the test when this returns false. The build accepts a
    // TSV source, but the check must refuse it with an error, not return a result that would read
    // as a pack without mismatches.
    EXPECT_FALSE(checkPackSource(options, report_, 5, result, error));
    EXPECT_THAT(error, HasSubstr("reads dictd, StarDict and WordNet sources"));
}

}  // namespace
