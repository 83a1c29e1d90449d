#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "sources/dictd.h"
#include "tests/tools/build_expectations.h"
#include "tests/tools/dictd_fixture.h"
#include "tests/tools/tool_test_support.h"

namespace {

using testing::HasSubstr;

const std::vector<Definition> kDefinitions = {
    {"00-database-info", "This is a test dictionary.\nFree to copy.\n"},
    {"00-database-short", "Test\n"},
    {"00-database-utf8", "\n"},
    {"3-D", "3-D\n   three dimensions\n"},
    {"caf\xC3\xA9", "caf\xC3\xA9\n   coffee house\n"},
    {"Quill", "Quill \\Quill\\, n.\n   A feather # used as a pen.\n"},
    // An index line may carry more columns after the length.
    {"quill", "quill\n   second entry\n", "\tquill"},
    {"vellum", "\n   vellum\n   fine parchment\n"},  // an indented first line
    {"zebra", "\n\nzebra\r\n  striped\n\n"},
};

class BuildDictd : public ToolTest, public testing::WithParamInterface<bool> {};

TEST_P(BuildDictd, WritesEveryWordFindableWithItsMeaning) {
    writeDictd(folder_ / "test", kDefinitions, GetParam());
    ToolRun run = runTool({"build", "--dictd", (folder_ / "test.index").string(), "--out",
                           (folder_ / "words").string()});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_THAT(run.out, HasSubstr("read 6 entries"));
    EXPECT_THAT(run.out,
                HasSubstr("skipped 1 headwords that do not begin with a to z, such as \"3-d\""));
    EXPECT_THAT(run.out, HasSubstr("replaced 1 \"#\""));

    expectBuiltWords(folder_ / "words",
                     {{"caf\xE9", "caf\xE9\r\n   coffee house"},
                      {"quill",
                       "Quill \\Quill\\, n.\r\n   A feather No. used as a pen.\r\n\r\n"
                       "quill\r\n   second entry"},
                      {"vellum", "   vellum\r\n   fine parchment"},
                      {"zebra", "zebra\r\n  striped"}});
    EXPECT_EQ(readBytes(folder_ / "words" / "INFO.txt"),
              "This is a test dictionary.\r\nFree to copy.");
}

INSTANTIATE_TEST_SUITE_P(CompressedOrPlain, BuildDictd, testing::Bool());

// GCIDE says nothing of its character set and holds Windows-1252 bytes; it
// repeats some definitions under one headword and writes some headwords with
// a leading apostrophe.
const std::vector<Definition> kEightBitDefinitions = {
    {"00-database-info", "Caf\xE9 dictionary.\n"},
    {"facade",
     "Fa\xE7"
     "ade \\Fa*\xE7"
     "ade\\, n.\n   The market\x92s front.\n"},
    {"run", "Run \\Run\\, v. i.\n   1. To move.\n\n   2. To flow.\n"},
    {"Run", "Run \\Run\\, v. i.\n   1. To move.\n\n   2. To flow.\n"},
    {"run", "Run \\Run\\, n.\n   A going.\n"},
    {"'Elite", "'Elite \\['E]`lite\"\\, n.\n   A choice body.\n"},
    {"\xFC"
     "ber",
     "\xDC"
     "ber\n   over\n"},
    // The first and the last of the bytes 0x80 to 0x9F: the euro and Y with diaeresis.
    {"euro", "Euro\n   costs \x80 5; \x9F is a letter\n"},
};

TEST_P(BuildDictd, ReadsADatabaseThatIsNotUtf8AsWindows1252) {
    writeDictd(folder_ / "gcide", kEightBitDefinitions, GetParam());
    ToolRun run = runTool({"build", "--dictd", (folder_ / "gcide.index").string(), "--out",
                           (folder_ / "words").string()});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_THAT(run.out,
                HasSubstr("read it as Windows-1252 text: it has no 00-database-utf8 entry"));
    EXPECT_THAT(run.out, HasSubstr("wrote 0 bytes as \"?\""));
    EXPECT_THAT(run.out, HasSubstr("left out 1 meanings that one of them already had"));
    expectBuiltWords(folder_ / "words",
                     {{"facade",
                       "Fa\xE7"
                       "ade \\Fa*\xE7"
                       "ade\\, n.\r\n   The market\x92s front."},
                      {"run",
                       "Run \\Run\\, v. i.\r\n   1. To move.\r\n\r\n   2. To flow.\r\n\r\n"
                       "Run \\Run\\, n.\r\n   A going."},
                      {"elite", "'Elite \\['E]`lite\"\\, n.\r\n   A choice body."},
                      {"uber",
                       "\xDC"
                       "ber\r\n   over"},
                      {"euro", "Euro\r\n   costs \x80 5; \x9F is a letter"}});
    EXPECT_EQ(readBytes(folder_ / "words" / "INFO.txt"), "Caf\xE9 dictionary.");

    // In UTF-8 the same bytes come out as the characters they stand for.
    ToolRun utf8 = runTool({"build", "--dictd", (folder_ / "gcide.index").string(), "--out",
                            (folder_ / "utf8").string(), "--codepage", "utf-8"});
    ASSERT_EQ(utf8.status, 0) << utf8.err;
    std::string facade = readBytes(folder_ / "utf8" / "f.txt");
    EXPECT_THAT(facade, HasSubstr("Fa\xC3\xA7"
                                  "ade"));
    EXPECT_THAT(facade, HasSubstr("market\xE2\x80\x99s"));
    EXPECT_THAT(readBytes(folder_ / "utf8" / "e.txt"),
                HasSubstr("costs \xE2\x82\xAC 5; \xC5\xB8 is a letter"));
}

// A download cut short: the gzip stream ends before its end, which zlib
// alone reads as a shorter file.
TEST_F(ToolTest, ADictzipFileCutShortIsAnError) {
    writeDictd(folder_ / "test", kDefinitions, true);
    std::string whole = readBytes(folder_ / "test.dict.dz");
    writeBytes(folder_ / "test.dict.dz", whole.substr(0, whole.size() - 12));
    ToolRun run = runTool({"build", "--dictd", (folder_ / "test.index").string(), "--out",
                           (folder_ / "words").string()});
    EXPECT_EQ(run.status, 1) << run.out;
    EXPECT_THAT(run.err, HasSubstr("test.dict.dz: cannot be read"));
}

TEST(DictdNumber, DecodesDictdsBase64) {
    struct Case {
        const char* text;
        bool valid;
        unsigned long long number;
    };
    const Case cases[] = {{"A", true, 0},   {"B", true, 1},        {"/", true, 63},
                          {"BA", true, 64}, {"zz", true, 51 * 65}, {"", false, 0},
                          {"A=", false, 0}, {"AB CD", false, 0},   {"//////////////", false, 0}};
    for (const Case& c : cases) {
        unsigned long long number = 12345;
        EXPECT_EQ(decodeDictdNumber(c.text, number), c.valid) << c.text;
        if (c.valid) {
            EXPECT_EQ(number, c.number) << c.text;
        }
    }
}

}  // namespace
