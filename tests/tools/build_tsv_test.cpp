#include <gtest/gtest.h>

#include "tests/tools/build_expectations.h"
#include "tests/tools/tool_test_support.h"

namespace {

using BuildTsv = ToolTest;

// A hand-written list in UTF-8 with everything the tool has to straighten out.
const char kWordList[] =
    "\xEF\xBB\xBF"                          // byte-order mark
    "apple\tfirst apple\\nsecond line\r\n"  // CR LF line end
    "Apple\tan Apple # with a hash\n"       // upper case: merged with apple
    "apple\tfirst apple\\nsecond line\n"    // the same meaning again: dropped
    "9lives\tstarts with a digit\n"         // no word file
    "\n"                                    // empty line
    "  new   york \tcity\\tand\\\\state\n"  // white space, escapes
    "na\xC3\xAFve\tinnocent\n"              // bytes above 0x7F order first
    "naive\tplain\n"
    "noe\xCC\x88l\tcombining mark\n"  // U+0308 is not in 1252
    "no\xC3\xABl\tchristmas\n"
    "no\tnegative\n"
    "zebra\tstriped \xCE\xA9 horse\n"  // Omega is not in 1252
    "\xCE\xA9mega\tbegins with a character 1252 lacks\n"
    "c#\tlanguage";  // "#" in a word, no final line end

TEST_F(BuildTsv, WritesEveryWordFindableWithItsMeaning) {
    writeBytes(folder_ / "list.tsv", kWordList);
    ToolRun run = runTool(
        {"build", "--tsv", (folder_ / "list.tsv").string(), "--out", (folder_ / "words").string()});
    ASSERT_EQ(run.status, 0) << run.err;

    EXPECT_NE(run.out.find("read 13 entries"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("wrote 9 words"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("merged 2 entries"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("skipped 2 headwords that do not begin with a to z, such as "
                           "\"9lives\", \"?mega\""),
              std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("replaced 2 \"#\""), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("wrote 3 characters as \"?\" that code page 1252 cannot hold"),
              std::string::npos)
        << run.out;

    expectBuiltWords(folder_ / "words",
                     {{"apple", "first apple\r\nsecond line\r\n\r\nan Apple No. with a hash"},
                      {"new york", "city\tand\\state"},
                      {"na\xEFve", "innocent"},
                      {"naive", "plain"},
                      {"noe?l", "combining mark"},
                      {"no\xEBl", "christmas"},
                      {"no", "negative"},
                      {"zebra", "striped ? horse"},
                      {"cNo.", "language"}});
}

TEST_F(BuildTsv, KeepsTheBytesWithCodePageUtf8) {
    writeBytes(folder_ / "list.tsv", "caf\xC3\xA9\tcoffee \xE2\x82\xAC\nbad\t\xFF byte\n");
    ToolRun run = runTool({"build", "--tsv", (folder_ / "list.tsv").string(), "--out",
                           (folder_ / "words").string(), "--codepage", "utf-8"});
    ASSERT_EQ(run.status, 0) << run.err;
    expectBuiltWords(folder_ / "words",
                     {{"caf\xC3\xA9", "coffee \xE2\x82\xAC"}, {"bad", "\xFF byte"}});
}

TEST_F(BuildTsv, ConvertsIntoTheCodePageAsked) {
    writeBytes(folder_ / "list.tsv", "\xD0\xB6\xD0\xB0\tcyrillic\nzhe\t\xD0\x96\n");
    ToolRun run = runTool({"build", "--tsv", (folder_ / "list.tsv").string(), "--out",
                           (folder_ / "words").string(), "--codepage=1251"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("skipped 1 headwords"), std::string::npos) << run.out;
    expectBuiltWords(folder_ / "words", {{"zhe", "\xC6"}});
}

}  // namespace
