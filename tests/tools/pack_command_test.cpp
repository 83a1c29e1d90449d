/*
 * Runs the pack command end to end, from a small dictd dictionary written to disk to the finished
 * folder, and checks the exit status, the printed text and the files. The fixture writes the
 * dictionary and gives the base arguments, a test adds its own options, and the README is then
 * read back from the folder. Runs within one test share the folder "pack", so a later run meets
 * the files of an earlier one unless the test removes them. Status 2 stands for a refused command
 * line, status 1 for a run that fails later.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "pack/pack_text.h"
#include "tests/tools/dictd_fixture.h"
#include "tests/tools/tool_test_support.h"

namespace {

using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

// An English-Polish dictd dictionary: Polish letters, a first letter with a
// mark, a "#" and a pronunciation that 1250 cannot hold.
const std::vector<Definition> kEnglishPolish = {
    {"00-database-utf8", "\n"},
    {"00-database-info", "A test dictionary.\n"},
    {"book", "book /b\xCA\x8Ak/\n ksi\xC4\x85\xC5\xBCka\n"},
    {"\xC3\xA9lan", "\xC3\xA9lan\n zapa\xC5\x82\n"},
    {"number", "number\n numer #1\n"},
    {"7up", "7up\n nap\xC3\xB3j\n"}};

class PackCommandTest : public ToolTest {
  protected:
    // Writes the dictionary anew at every call, so it does more than build a list. The options of
    // the test come last, behind "pack", --dictd and --out, which lets a test end the command line
    // with an option that lacks its value.
    std::vector<std::string> packArgs(const std::vector<std::string>& more) {
        writeDictd(folder_ / "eng-pol", kEnglishPolish, true);
        std::vector<std::string> args = {"pack", "--dictd", (folder_ / "eng-pol.index").string(),
                                         "--out", (folder_ / "pack").string()};
        args.insert(args.end(), more.begin(), more.end());
        return args;
    }

    // Gives the bytes as the file has them, which is why the checks spell out the byte order mark
    // and "\r\n".
    std::string readme() { return readBytes(folder_ / "pack" / "README.txt"); }
};

TEST_F(PackCommandTest, WritesTheWordFilesAndAReadmeInTheCodePageOfItsLanguages) {
    // Neither --codepage nor --title is given, so both follow from the two languages: 1250 holds
    // the Polish letters, and the title becomes "English-Polish".
    ToolRun run = runTool(packArgs({"--languages", "eng,pol"}));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_THAT(run.out, HasSubstr("(a.txt to z.txt, code page 1250)"));
    // Of the four headwords "7up" is not counted, having no letter a to z to be filed under: 4 - 1
    // = 3. The three begin with b, e (for the marked one) and n, yet there are 26 files, so a
    // letter without words has its file too.
    EXPECT_THAT(run.out, HasSubstr("check: ok: 3 words in 26 files"));
    EXPECT_THAT(run.out, HasSubstr("README.txt (code page 1250)\n"));
    // findWord takes no folder and searches what loadWords has read, so the load has to succeed
    // first.
    ASSERT_TRUE(loadWords(folder_ / "pack"));
    EXPECT_NE(findWord("book"), nullptr);
    std::string text = readme();
    EXPECT_TRUE(isWindowsText(text));
    // The README is UTF-8 behind the byte order mark EF BB BF, though the word files are in 1250.
    // It can so show IPA signs that the word files cannot hold.
    EXPECT_THAT(text, StartsWith("\xEF\xBB\xBFWordquill dictionary: English-Polish\r\n====="));
    // A "\r\n" inside an expected text is where the README wraps its line. Other wording, or a
    // longer file name than eng-pol.index, moves the breaks, and these texts must then change with
    // it.
    EXPECT_THAT(text, HasSubstr("3 words and phrases for Wordquill 1.0, made from the dictd "
                                "dictionary\r\neng-pol.index.\r\n"));
    EXPECT_THAT(text, HasSubstr("code page 1250 (Central European)"));
    EXPECT_THAT(text, HasSubstr("Wordquill.exe comes in the program's own ZIP,\r\n"
                                "Wordquill-1.0-win32.zip, not in this pack. Either:\r\n"));
    EXPECT_THAT(text, HasSubstr("such as \"elan\" for \"\xC3\xA9lan\""));
    EXPECT_THAT(text, HasSubstr("1 headword begins with neither a letter a to z nor one with "
                                "marks, such as\r\n\"7up\""));
    EXPECT_THAT(text, HasSubstr("  - 1 pronunciation is written in X-SAMPA"));
    EXPECT_THAT(text, HasSubstr("  - 1 \"#\" is written \"No.\""));
    // The row comes from the pronunciation of "book": CA 8A is the sign ʊ, which 1250 lacks and
    // X-SAMPA writes as U.
    EXPECT_THAT(text, HasSubstr("  X-SAMPA  IPA  name\r\n  U        \xCA\x8A    "));
    EXPECT_THAT(text, HasSubstr("words\\INFO.txt is the dictionary's own description"));
    // No Debian package named: no record of it.
    EXPECT_FALSE(std::filesystem::exists(folder_ / "pack" / "COPYRIGHT.txt"));
}

// What README.txt says of typing and of the list, with the pack's own words
// for examples, as the build counted them.
TEST_F(PackCommandTest, TakesTheReadmesExamplesFromThePacksOwnWords) {
    // A dictionary of its own instead of packArgs, which would write the English-Polish one: the
    // README takes its examples from the words, so every sentence checked below needs an entry
    // that calls for it.
    writeDictd(folder_ / "fra-deu",
               {{"00-database-utf8", "\n"},
                {"00-database-info", "A test dictionary.\n"},
                {"shertogenbosch", "'s-Hertogenbosch\n Herzogenbusch\n"},
                {"so\xC3\xBBlard", "so\xC3\xBBlard\n Trunkenbold\n"},
                {"soay", "soay\n Soayschaf\n"},
                // A dictd key stands for the headword its definition opens with.
                {"box and whisker statistics",
                 "box and whisker  (statistics) /b\xC9\x92ks/ <n>\n Kastengrafik\n"},
                {"livre", "livre\n Buch\n"},
                {"livre", "livre\n Pfund\n"}},
               true);
    ToolRun run = runTool({"pack", "--dictd", (folder_ / "fra-deu.index").string(), "--out",
                           (folder_ / "pack").string(), "--languages", "fra,deu"});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string text = readme();
    // The first text comes from the leading apostrophe, the second from the brackets after two
    // blanks, shown with one, and the third from "livre", whose two entries become one. In the
    // last, plain letters would put "soay" first, a before u; with "soûlard" ahead, the marked
    // letter sorts before a plain a.
    for (const char* said :
         {"such as\r\n\"s-hertogenbosch\" for \"'s-hertogenbosch\": 1 headword of this "
          "dictionary.",
          "such as \"box and whisker (statistics)\": 1\r\nheadword",
          "them, a meaning given twice once: 1\r\n    entry of this dictionary is merged so into "
          "another.",
          "a word: \"so\xC3\xBBlard\" comes before \"soay\"."})
        EXPECT_THAT(text, HasSubstr(said));
}

TEST_F(PackCommandTest, RefusesACodePageThatCannotHoldItsLanguagesUnlessToldUtf8) {
    // Both fail on ą, C4 85 in UTF-8: 1252 is for Western European languages and 1251 for
    // Cyrillic.
    for (const char* codePage : {"1252", "1251"}) {
        ToolRun run = runTool(packArgs({"--languages", "eng,pol", "--codepage", codePage}));
        EXPECT_EQ(run.status, 2) << codePage;
        EXPECT_THAT(run.err, HasSubstr("cannot hold \xC4\x85 "));
        // The refusal has to come before anything is written, the folder included. The second page
        // can be checked the same way since the first run leaves no folder behind.
        EXPECT_FALSE(std::filesystem::exists(folder_ / "pack")) << codePage;
    }
    ToolRun run = runTool(packArgs({"--languages", "eng,pol", "--codepage", "utf-8"}));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_THAT(run.out, HasSubstr("(a.txt to z.txt, utf-8 (no conversion))"));
    std::string text = readme();
    EXPECT_THAT(text,
                HasSubstr("The word files are written in UTF-8, as its maker chose, though Windows "
                          "code\r\npage 1250 (Central European) holds all the letters"));
    EXPECT_THAT(text, HasSubstr("keep the dictionary's text in UTF-8 as it comes"));
    // UTF-8 holds the IPA signs, so the README needs no table for reading X-SAMPA.
    EXPECT_THAT(text, Not(HasSubstr("X-SAMPA  IPA")));
    // A letter of the pack's own beyond its languages'.
    run = runTool(packArgs({"--languages", "eng,pol", "--letters", "\xC5\xB5"}));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_THAT(run.out, HasSubstr("utf-8 (no conversion)"));
    EXPECT_THAT(readme(), HasSubstr("since no one Windows code page holds\r\nall the letters of "
                                    "English and Polish (\xC5\xB5)."));
}

TEST_F(PackCommandTest, WritesDebiansRecordAndTheLicensesItNames) {
    const std::filesystem::path record = "/usr/share/doc/dict-freedict-eng-deu/copyright";
    // The record is there when Debian's package is installed. On other machines the test is
    // skipped, not failed.
    if (!std::filesystem::exists(record)) GTEST_SKIP() << "no " << record;
    // --name picks the dictionary within Debian's record. It is eng-deu here while the words still
    // come from eng-pol.index, so the checks below find both names.
    ToolRun run =
        runTool(packArgs({"--languages", "eng,pol", "--debian-package", "dict-freedict-eng-deu",
                          "--name", "eng-deu", "--title", "Mine"}));
    ASSERT_EQ(run.status, 0) << run.err;
    std::string copyright = readBytes(folder_ / "pack" / "COPYRIGHT.txt");
    EXPECT_TRUE(isWindowsText(copyright));
    EXPECT_THAT(copyright, HasSubstr("/copyright,\r\nthe parts of it about this dictionary.\r\n"));
    EXPECT_THAT(copyright, HasSubstr("Files: eng-deu/*"));
    EXPECT_THAT(copyright, Not(HasSubstr("Files: deu-eng/*")));
    std::string text = readme();
    // The underline is given whole, with its line end, so its length is checked too; the first
    // test looks at its start alone.
    EXPECT_THAT(
        text,
        StartsWith("\xEF\xBB\xBFWordquill dictionary: Mine\r\n==========================\r\n"));
    EXPECT_THAT(text, HasSubstr("eng-pol.index in Debian's package dict-freedict-eng-deu.\r\n"));
    EXPECT_THAT(text, HasSubstr("COPYRIGHT.txt is Debian's record"));
    EXPECT_THAT(run.out, HasSubstr("README.txt, COPYRIGHT.txt"));
}

// The pack's own files are files of its own: a link under one's name is
// refused and never written through, nor is anything else that is not a
// file; a file a run wrote before is replaced whole.
TEST_F(PackCommandTest, WritesItsFilesNeverThroughALink) {
    const std::filesystem::path record = "/usr/share/doc/dict-freedict-eng-deu/copyright";
    const std::vector<std::string> debian = {"--debian-package", "dict-freedict-eng-deu", "--name",
                                             "eng-deu"};
    const struct {
        const char* name;
        bool link;  // else a folder
        bool license;
    } cases[] = {{"README.txt", true, false},
                 {"README.txt", false, false},
                 {"COPYRIGHT.txt", true, true},
                 {"GPL-3.txt", true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Passes over this row alone, where GTEST_SKIP would also drop the README rows and the
        // second half of the test.
        if (c.license && !std::filesystem::exists(record)) continue;
        // Every row starts from an empty pack. remove_all deletes a link left by the row before,
        // not the file it points to.
        std::filesystem::remove_all(folder_ / "pack");
        std::filesystem::remove_all(folder_ / "elsewhere");
        std::filesystem::create_directories(folder_ / "pack");
        // Nothing here makes the folder "elsewhere" again, so the test relies on writeBytes to do
        // it.
        writeBytes(folder_ / "elsewhere" / "user.txt", "the user's");
        // With an error code a system that refuses links reports it here instead of throwing, and
        // the row is passed over.
        std::error_code code;
        if (c.link)
            std::filesystem::create_symlink(folder_ / "elsewhere" / "user.txt",
                                            folder_ / "pack" / c.name, code);
        else
            std::filesystem::create_directory(folder_ / "pack" / c.name, code);
        if (code) continue;  // no links here
        std::vector<std::string> more = {"--languages", "eng,pol"};
        if (c.license) more.insert(more.end(), debian.begin(), debian.end());
        ToolRun run = runTool(packArgs(more));
        EXPECT_EQ(run.status, 1);
        EXPECT_THAT(run.err, HasSubstr(std::string(c.name) + ": cannot be written: it is " +
                                       (c.link ? "a link, not a file, and a link is never "
                                                 "written through"
                                               : "a folder, not a file")));
        // Writing through the link would change these bytes. The next check tells that the link
        // itself was not swapped for a file either; in the folder row both sides are false.
        EXPECT_EQ(readBytes(folder_ / "elsewhere" / "user.txt"), "the user's");
        EXPECT_EQ(std::filesystem::is_symlink(folder_ / "pack" / c.name), c.link);
    }
    // Run again into the pack's folder, each file is the new run's.
    std::filesystem::remove_all(folder_ / "pack");
    // --title has to stay the second option: more[3] below is its value, after "--languages",
    // "eng,pol" and "--title". The Debian options go behind it and leave that index alone.
    std::vector<std::string> more = {"--languages", "eng,pol", "--title", "First"};
    if (std::filesystem::exists(record)) more.insert(more.end(), debian.begin(), debian.end());
    ASSERT_EQ(runTool(packArgs(more)).status, 0);
    more[3] = "Second";
    // Nothing is removed in between, so this run meets the first one's files and has to replace
    // them, not refuse them as it does a link or a folder.
    ToolRun again = runTool(packArgs(more));
    ASSERT_EQ(again.status, 0) << again.err;
    EXPECT_THAT(readme(), HasSubstr("Wordquill dictionary: Second\r\n"));
    // Looks at the direct entries of the folder, not into "words". A finished run may leave no
    // name with "wordquill-part" in it.
    for (const auto& file : std::filesystem::directory_iterator(folder_ / "pack")) {
        EXPECT_FALSE(std::filesystem::is_symlink(file.path())) << file.path();
        EXPECT_THAT(file.path().filename().string(), Not(HasSubstr("wordquill-part")));
    }
}

TEST_F(PackCommandTest, TellsAWrongCommandLine) {
    const struct {
        std::vector<std::string> more;
        const char* problem;
    } cases[] = {{{}, "no --languages"},
                 {{"--languages", "eng,xyz"}, "no language \"xyz\""},
                 {{"--languages", "eng,pol,deu"}, "one or two languages"},
                 {{"--languages=eng", "--languages", "pol"}, "--languages given twice"},
                 {{"--languages", "eng", "--title"}, "--title needs a value"},
                 {{"--languages", "eng", "--codepage", "437"}, "--codepage takes"},
                 // build's own options and mistakes pass through.
                 {{"--languages", "eng", "--bogus", "x"},
                  "wordquill-words build: unknown argument '--bogus'"}};
    // The extra arguments follow a sound base, so the mistake is in them alone. "--languages=eng"
    // and "--languages pol" count as one option in two spellings, hence "given twice" and not a
    // pack of two languages.
    for (const auto& c : cases) {
        ToolRun run = runTool(packArgs(c.more));
        EXPECT_EQ(run.status, 2) << c.problem;
        EXPECT_THAT(run.err, HasSubstr(c.problem));
    }
    // A value of build's that looks like an option of pack's is build's.
    ToolRun taken = runTool(packArgs({"--languages", "eng", "--irregular-forms", "--title"}));
    EXPECT_EQ(taken.status, 1);
    EXPECT_THAT(taken.err, HasSubstr("--title"));
    EXPECT_THAT(taken.err, Not(HasSubstr("needs a value")));
    // The arguments are well formed but none.index was not written, so this is a failed run and
    // not a refused command line. What must be missing is the README; the folder itself is not
    // checked.
    ToolRun run = runTool({"pack", "--dictd", (folder_ / "none.index").string(), "--out",
                           (folder_ / "pack").string(), "--languages", "eng"});
    EXPECT_EQ(run.status, 1);
    EXPECT_FALSE(std::filesystem::exists(folder_ / "pack" / "README.txt"));
}

TEST_F(PackCommandTest, HelpShowsHowToMakeAPackOfOnesOwnDictionary) {
    ToolRun run = runTool({"pack", "--help"});
    // Help that was asked for is a success and goes to the normal output, and --help is enough
    // without SOURCE, --out or --languages.
    ASSERT_EQ(run.status, 0);
    EXPECT_THAT(run.out, StartsWith("usage: wordquill-words pack SOURCE --out DIR --languages"));
    EXPECT_THAT(run.out,
                HasSubstr("wordquill-words pack --dictd my-dict.index --languages eng,deu"));
    EXPECT_THAT(run.out, HasSubstr("  pol  Polish\n"));
    EXPECT_THAT(run.out, HasSubstr("Put\nWordquill.exe (from the program's own ZIP, "
                                   "Wordquill-1.0-win32.zip) beside\nDIR/words"));
    EXPECT_THAT(runTool({"--help"}).out, HasSubstr("  pack    make a dictionary pack"));
}

}  // namespace
