#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "sources/wordnet_fields.h"
#include "tests/tools/build_expectations.h"
#include "tests/tools/tool_test_support.h"
#include "text/lines.h"

namespace fs = std::filesystem;

namespace {

using testing::HasSubstr;

using IrregularForms = ToolTest;

// A small English-French word list, and WordNet's exception lists for it.
const char kEnglishFrench[] =
    "go\taller\n"
    "goose\toie\n"
    "find\ttrouver\n"
    "found\tfonder\n"
    "good\tbon\n"
    "well\tbien\n"
    "aide-de-camp\taide de camp\n";

void writeExceptionLists(const fs::path& dir) {
    writeBytes(dir / "noun.exc", "geese goose\nchildren child\naides-de-camp aide-de-camp\n");
    writeBytes(dir / "verb.exc", "went go\nfound find found\ndying die\n");
    writeBytes(dir / "adj.exc", "better good well\n");
}

TEST_F(IrregularForms, LeadFromEachFormToTheMeaningOfItsBase) {
    writeBytes(folder_ / "list.tsv", kEnglishFrench);
    writeExceptionLists(folder_ / "wordnet");
    ToolRun run = runTool({"build", "--tsv", (folder_ / "list.tsv").string(), "--out",
                           (folder_ / "words").string(), "--irregular-forms",
                           (folder_ / "wordnet").string()});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_THAT(run.out, HasSubstr("wrote 11 words"));
    EXPECT_THAT(run.out, HasSubstr("gave 4 irregular forms of WordNet's exception lists in"));
    EXPECT_THAT(run.out, HasSubstr("named in the meaning of 1 headwords what they are a form of"));
    expectBuiltWords(folder_ / "words",
                     {{"go", "aller"},
                      {"goose", "oie"},
                      {"find", "trouver"},
                      {"good", "bon"},
                      {"well", "bien"},
                      {"aide-de-camp", "aide de camp"},
                      {"went", "form of the verb go\r\naller"},
                      {"geese", "plural of goose\r\noie"},
                      {"aides-de-camp", "plural of aide-de-camp\r\naide de camp"},
                      // A form that is a headword says what it is a form of.
                      {"found", "fonder\r\nAlso: form of the verb find"},
                      // One form of two bases: both, an empty line between.
                      {"better",
                       "form of the adjective good\r\nbon\r\n\r\nform of the adjective well\r\n"
                       "bien"}});
}

// A list of one's own, as WordNet's never are: each form is typed and
// written as a source's headword would be ("#" as "No.", a control byte as a
// space, in lower case), a base is found as the headword it names, a form
// that does not begin with a to z is passed over and counted, and a base
// named twice for one form, or a form that is its base, adds nothing.
TEST_F(IrregularForms, OfAListOfOnesOwnAreWrittenAsHeadwordsAre) {
    writeBytes(folder_ / "list.tsv",
               "apple\tfruit\napp#le\tpomme\nlife\tvie\ngoose\toie\nfind\ttrouver\n"
               "found\tfonder\ngo\taller\nbe\x07ll\tcloche\n");
    writeBytes(folder_ / "own" / "noun.exc", std::string("app#les app#le\n"
                                                         "APPLES apple\n"
                                                         "ap\x01pl\x1B[2Jes apple\n"
                                                         "9lives life\n"
                                                         "\xCE\xB1lives life\n"
                                                         "geese goose goose\n"
                                                         "geese goose\n"
                                                         "bells be\x07ll\n") +
                                                 std::string("li\0ves life\n", 12));
    writeBytes(folder_ / "own" / "verb.exc", "found find find\nGo go\n");
    ToolRun run =
        runTool({"build", "--tsv", (folder_ / "list.tsv").string(), "--out",
                 (folder_ / "words").string(), "--irregular-forms", (folder_ / "own").string()});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_THAT(run.out, HasSubstr("gave 6 irregular forms of WordNet's exception lists in"));
    EXPECT_THAT(run.out, HasSubstr("named in the meaning of 1 headwords what they are a form of"));
    EXPECT_THAT(run.out, HasSubstr("passed over 2 forms that do not begin with a to z\n"));
    // One in the word list's headword, two in the form and its phrase.
    EXPECT_THAT(run.out, HasSubstr("replaced 3 \"#\" by \"No.\"\n"));
    // The bell in the phrase "plural of be\x07ll"; the word list's own was
    // replaced as it was read.
    EXPECT_THAT(run.out, HasSubstr("replaced 1 control bytes in meanings by spaces"));
    expectBuiltWords(folder_ / "words", {{"apple", "fruit"},
                                         {"appNo.le", "pomme"},
                                         {"life", "vie"},
                                         {"goose", "oie"},
                                         {"find", "trouver"},
                                         {"go", "aller"},
                                         {"found", "fonder\r\nAlso: form of the verb find"},
                                         {"appNo.les", "plural of appNo.le\r\npomme"},
                                         {"apples", "plural of apple\r\nfruit"},
                                         {"ap pl [2jes", "plural of apple\r\nfruit"},
                                         {"li ves", "plural of life\r\nvie"},
                                         {"geese", "plural of goose\r\noie"},
                                         {"be ll", "cloche"},
                                         {"bells", "plural of be ll\r\ncloche"}});
}

TEST_F(IrregularForms, NeedAFolderWithExceptionLists) {
    writeBytes(folder_ / "list.tsv", kEnglishFrench);
    fs::create_directories(folder_ / "empty");
    ToolRun run =
        runTool({"build", "--tsv", (folder_ / "list.tsv").string(), "--out",
                 (folder_ / "words").string(), "--irregular-forms", (folder_ / "empty").string()});
    EXPECT_EQ(run.status, 1);
    EXPECT_THAT(run.err, HasSubstr("found none of noun.exc, verb.exc, adj.exc and adv.exc in"));
    EXPECT_FALSE(fs::exists(folder_ / "words"));

    writeBytes(folder_ / "bad" / "verb.exc", "went go\nlonely\n");
    run = runTool({"build", "--tsv", (folder_ / "list.tsv").string(), "--out",
                   (folder_ / "words").string(), "--irregular-forms", (folder_ / "bad").string()});
    EXPECT_EQ(run.status, 1);
    EXPECT_THAT(run.err, HasSubstr("verb.exc line 2: not a form followed by its base words"));

    // A list that is there but no file is refused, though another list is
    // there to read.
    writeBytes(folder_ / "folder" / "verb.exc", "went go\n");
    fs::create_directories(folder_ / "folder" / "noun.exc");
    run =
        runTool({"build", "--tsv", (folder_ / "list.tsv").string(), "--out",
                 (folder_ / "words").string(), "--irregular-forms", (folder_ / "folder").string()});
    EXPECT_EQ(run.status, 1);
    EXPECT_THAT(run.err, HasSubstr("noun.exc: is a folder, not a file"));
    EXPECT_FALSE(fs::exists(folder_ / "words"));
}

// A form made of two bases of 9 MB each would be an entry of 18 MB: past the
// bound on one entry, the build ends and writes nothing.
TEST_F(IrregularForms, StayWithinTheBoundsOnEntries) {
    std::string longMeaning(9 << 20, 'x');
    writeBytes(folder_ / "list.tsv", "good\t" + longMeaning + "\nwell\t" + longMeaning + "\n");
    writeBytes(folder_ / "wordnet" / "adj.exc", "better good well\n");
    ToolRun run = runTool({"build", "--tsv", (folder_ / "list.tsv").string(), "--out",
                           (folder_ / "words").string(), "--irregular-forms",
                           (folder_ / "wordnet").string()});
    EXPECT_EQ(run.status, 1);
    EXPECT_THAT(run.err, HasSubstr("the irregular form \"better\": "));
    EXPECT_THAT(run.err, HasSubstr("16 MiB"));
    EXPECT_FALSE(fs::exists(folder_ / "words"));
}

// A real English dictionary given WordNet's real exception lists: each form
// whose base is a headword and that is none itself is found, with the
// phrase and the base's meaning; held against the lists as they lie on disk.
TEST_F(IrregularForms, LeadFromWordNetsFormsInARealDictionary) {
    const fs::path index = "/usr/share/dictd/freedict-eng-fra.index";
    std::error_code code;
    if (!haveRealWordNet() || !fs::is_regular_file(index, code))
        GTEST_SKIP() << "no wordnet-base or dict-freedict-eng-fra";
    ToolRun plain = runTool(
        {"build", "--dictd", index.string(), "--out", (folder_ / "plain" / "words").string()});
    ASSERT_EQ(plain.status, 0) << plain.err;
    ASSERT_TRUE(loadWords(folder_ / "plain"));
    std::map<std::string, std::string> meanings;
    for (const LetterList& list : wordStore)
        for (const Entry& entry : list) meanings[entry.word] = entry.meaning;

    ToolRun run =
        runTool({"build", "--dictd", index.string(), "--out",
                 (folder_ / "forms" / "words").string(), "--irregular-forms", kRealWordNet});
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_TRUE(loadWords(folder_ / "forms"));
    std::map<std::string, std::string> forms;  // each form, its first base
    for (const char* list : {"noun.exc", "verb.exc", "adj.exc", "adv.exc"}) {
        forEachLine(readBytes(fs::path(kRealWordNet) / list),
                    [&](std::string_view line, std::size_t) {
                        std::size_t space = line.find(' ');
                        std::string form = readableText(line.substr(0, space));
                        std::string rest(line.substr(space + 1));
                        for (std::size_t at = 0; at <= rest.size();) {
                            std::size_t end = std::min(rest.find(' ', at), rest.size());
                            std::string base = readableText(rest.substr(at, end - at));
                            if (!base.empty() && base != form && meanings.count(base) != 0 &&
                                meanings.count(form) == 0 && forms.count(form) == 0)
                                forms[form] = base;
                            at = end + 1;
                        }
                        return true;
                    });
    }
    ASSERT_GT(forms.size(), 1000u);
    for (const auto& [form, base] : forms) {
        const Entry* found = findWord(form);
        ASSERT_NE(found, nullptr) << form;
        EXPECT_THAT(found->meaning, HasSubstr(" " + base + "\r\n" + meanings[base])) << form;
    }
    EXPECT_THAT(run.out, HasSubstr("gave " + std::to_string(forms.size()) + " irregular forms"));
    ASSERT_NE(findWord("went"), nullptr);
    EXPECT_EQ(findWord("went")->meaning.rfind("form of the verb go\r\ngo /", 0), 0u);
    ASSERT_NE(findWord("geese"), nullptr);
    EXPECT_EQ(findWord("geese")->meaning.rfind("plural of goose\r\n", 0), 0u);
}

}  // namespace
