/*
 * Runs the build command on small dictd databases and holds its messages and files against lists
 * written by hand. The tool tests go the same way: writeDictd lays the index and its text in
 * folder_, runTool builds from the index into words, the exit status and messages are checked, and
 * after a successful build expectBuiltWords reads the words back. The definition tables are shared
 * between tests, so an entry added to one shifts the counts and word lists of each test that uses
 * it. The number decoder is tested directly, without the tool.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "sources/dictd.h"
#include "tests/tools/build_expectations.h"
#include "tests/tools/dictd_fixture.h"
#include "tests/tools/tool_test_support.h"

namespace {

using testing::HasSubstr;

// Nine definitions that end as four words: the three 00-database entries are no headwords, 3-D is
// skipped, and Quill and quill become one word.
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

// The parameter goes to writeDictd as its last argument; true makes it write the text compressed,
// as a .dict.dz file.
class BuildDictd : public ToolTest, public testing::WithParamInterface<bool> {};

TEST_P(BuildDictd, WritesEveryWordFindableWithItsMeaning) {
    writeDictd(folder_ / "test", kDefinitions, GetParam());
    ToolRun run = runTool({"build", "--dictd", (folder_ / "test.index").string(), "--out",
                           (folder_ / "words").string()});
    // Stops the test here on a failed build, with the tool's own error text, before the checks
    // below look for files that were not written.
    ASSERT_EQ(run.status, 0) << run.err;
    // The six are 3-D, caf\xC3\xA9, Quill, quill, vellum and zebra: an entry counts as read even
    // when it is skipped afterwards.
    EXPECT_THAT(run.out, HasSubstr("read 6 entries"));
    EXPECT_THAT(run.out,
                HasSubstr("skipped 1 headwords that do not begin with a to z, such as \"3-d\""));
    // "#" ends the fields in a words file, so the one in Quill's meaning has to be written as
    // "No.".
    EXPECT_THAT(run.out, HasSubstr("replaced 1 \"#\""));

    // The database is UTF-8 and the output code page 1252, so C3 A9 comes out as the single byte
    // E9. Line ends become CR LF, and empty lines around a meaning go, but the indent of vellum's
    // first line stays. The two meanings of quill stand in index order with an empty line between.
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

// Runs both TEST_P tests of the suite, the one defined further down too, since GoogleTest expands
// them only at start-up.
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
    // Each byte used in these definitions has a character in Windows-1252, so none needs the
    // question mark.
    EXPECT_THAT(run.out, HasSubstr("wrote 0 bytes as \"?\""));
    // Of the three entries for run, the second differs from the first only in the key's capital;
    // its meaning is the same text and is dropped, while the noun's is kept.
    EXPECT_THAT(run.out, HasSubstr("left out 1 meanings that one of them already had"));
    // Seven entries give five words. The headword must begin with a to z, so 'Elite is expected as
    // elite and \xFC as a plain u in uber, while their meanings keep the source's spelling.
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
    // Words are filed by first letter: facade in f.txt, euro in e.txt.
    std::string facade = readBytes(folder_ / "utf8" / "f.txt");
    EXPECT_THAT(facade, HasSubstr("Fa\xC3\xA7"
                                  "ade"));
    // Byte 92 is the right single quote U+2019 in Windows-1252, hence E2 80 99 in UTF-8; read as
    // Latin-1 it would be a control character.
    EXPECT_THAT(facade, HasSubstr("market\xE2\x80\x99s"));
    EXPECT_THAT(readBytes(folder_ / "utf8" / "e.txt"),
                HasSubstr("costs \xE2\x82\xAC 5; \xC5\xB8 is a letter"));
}

// FreeDict's index drops the punctuation of its keys, and a few are empty;
// the first line of each definition spells the headword.
const std::vector<Definition> kFreeDictDefinitions = {
    {"00-database-utf8", "\n"},
    {"aboutface",
     "about-face /\xC9\x90"
     "b\xCB\x8C"
     "a\xCA\x8At f\xCB\x88"
     "e\xC9\xAAs/ <v>\n"
     " kehrtmachen\n"},
    {"adams apple",
     "Adam's apple /\xCB\x88"
     "ad\xC9\x99m/\nAdamsapfel\n"},
    {"", "dollar sign /d\xCB\x88\xC9\x92l\xC9\x99/ ($)\nDollar-Zeichen\n"},
    // Other ways in that the dictionary means stay as they are.
    {"crept", "creep /k\xC9\xB9\xCB\x88i\xCB\x90p/ (crept /k/ <>) <v>\nkriechen\n"},
    {"ngo", "Non-Governmental Organization /n/ (NGO /\xC9\x99/)\nnichtstaatliche Organisation\n"},
    {" and a half",
     "\xE2\x80\xA6 and a half /and/\n\xE2\x80\xA6"
     "einhalb\n"},
    // A key that is its headword already.
    {"house", "house /ha\xCA\x8As/ <n>\nHaus\n"},
};

// The meanings of the two keys that drop the headword's punctuation, filed
// under the headword or the key.
const char* const kAboutFaceMeaning =
    "about-face /\xC9\x90"
    "b\xCB\x8C"
    "a\xCA\x8At f\xCB\x88"
    "e\xC9\xAAs/ <v>\r\n"
    " kehrtmachen";
const char* const kAdamsAppleMeaning =
    "Adam's apple /\xCB\x88"
    "ad\xC9\x99m/\r\nAdamsapfel";

// The entries expected under their index key in both tests below, with the leading space of " and
// a half" gone. The texts are UTF-8, because those tests build with --codepage utf-8.
const std::vector<ExpectedWord> kFreeDictWordsAsKeys = {
    {"crept", "creep /k\xC9\xB9\xCB\x88i\xCB\x90p/ (crept /k/ <>) <v>\r\nkriechen"},
    {"ngo", "Non-Governmental Organization /n/ (NGO /\xC9\x99/)\r\nnichtstaatliche Organisation"},
    {"and a half",
     "\xE2\x80\xA6 and a half /and/\r\n\xE2\x80\xA6"
     "einhalb"},
    {"house", "house /ha\xCA\x8As/ <n>\r\nHaus"},
};

TEST_F(ToolTest, FilesADictdEntryUnderItsHeadwordWhereTheKeyLacksItsPunctuation) {
    writeDictd(folder_ / "eng-deu", kFreeDictDefinitions, true);
    ToolRun run = runTool({"build", "--dictd", (folder_ / "eng-deu.index").string(), "--out",
                           (folder_ / "words").string(), "--codepage", "utf-8"});
    ASSERT_EQ(run.status, 0) << run.err;
    // The three are aboutface, adams apple and the empty key. The definitions of crept and ngo
    // open with another word altogether, so those keys stay.
    EXPECT_THAT(run.out, HasSubstr("filed 3 entries under the headword their definition opens "
                                   "with, as it spells it, not under their index key, which is "
                                   "that headword without its punctuation or empty, such as "
                                   "\"aboutface\" as \"about-face\"\n"));
    // The empty key is not lost here: its entry takes "dollar sign" from the definition.
    EXPECT_THAT(run.out, HasSubstr("skipped 0 headwords"));
    std::vector<ExpectedWord> words = kFreeDictWordsAsKeys;
    words.push_back({"about-face", kAboutFaceMeaning});
    words.push_back({"adam's apple", kAdamsAppleMeaning});
    words.push_back(
        {"dollar sign", "dollar sign /d\xCB\x88\xC9\x92l\xC9\x99/ ($)\r\nDollar-Zeichen"});
    expectBuiltWords(folder_ / "words", words);
}

// A definition may hold control bytes: the meaning box would show one with a
// NUL cut short there, so each becomes a space.
TEST_F(ToolTest, WritesAControlByteOfADefinitionAsASpace) {
    // The length of 15 is given because a plain literal would end at the NUL. If the text changes,
    // the length must change with it.
    writeDictd(folder_ / "controls",
               {{"00-database-utf8", "\n"}, {"zero", std::string("ze\0ro\x1B one\ttab\n", 15)}},
               false);
    ToolRun run = runTool({"build", "--dictd", (folder_ / "controls.index").string(), "--out",
                           (folder_ / "words").string()});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_THAT(run.out, HasSubstr("replaced 2 control bytes in meanings by spaces"));
    // NUL and the escape byte each turn into a space, so two spaces stand before "one", the second
    // being the source's own. The tab is kept.
    expectBuiltWords(folder_ / "words", {{"zero", "ze ro  one\ttab"}});
}

// An index that keeps punctuation in its keys, as GCIDE's does, means every
// key as it is.
TEST_F(ToolTest, KeepsEveryKeyOfAnIndexThatKeepsPunctuation) {
    std::vector<Definition> definitions = kFreeDictDefinitions;
    // This one hyphenated key is all that differs from the table of the earlier test, and it turns
    // the whole build to filing by key.
    definitions.push_back({"co-opt", "co-opt\nkooptieren\n"});
    writeDictd(folder_ / "keys", definitions, false);
    ToolRun run = runTool({"build", "--dictd", (folder_ / "keys.index").string(), "--out",
                           (folder_ / "words").string(), "--codepage", "utf-8"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_THAT(
        run.out,
        HasSubstr("filed every entry under its index key: the keys keep their punctuation"));
    // With keys taken as they are, the entry without one has no headword, so eight entries give
    // seven words and dollar sign is missing from the list below.
    EXPECT_THAT(run.out, HasSubstr("  1 is empty"));
    std::vector<ExpectedWord> words = kFreeDictWordsAsKeys;
    words.push_back({"aboutface", kAboutFaceMeaning});
    words.push_back({"adams apple", kAdamsAppleMeaning});
    words.push_back({"co-opt", "co-opt\r\nkooptieren"});
    expectBuiltWords(folder_ / "words", words);
}

// A download cut short: the gzip stream ends before its end, which zlib
// alone reads as a shorter file.
TEST_F(ToolTest, ADictzipFileCutShortIsAnError) {
    writeDictd(folder_ / "test", kDefinitions, true);
    std::string whole = readBytes(folder_ / "test.dict.dz");
    // A gzip stream closes with eight bytes of checksum and length, so taking 12 off removes those
    // and the last four bytes of compressed data as well.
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
    // Digits run from A as 0 to / as 63, the highest place first: "BA" is 1 * 64 + 0 = 64, and
    // "zz" is 51 * 64 + 51 = 51 * 65. Padding, spaces and empty text are refused, and so are
    // fourteen digits, whose 84 bits do not fit in 64.
    const Case cases[] = {{"A", true, 0},   {"B", true, 1},        {"/", true, 63},
                          {"BA", true, 64}, {"zz", true, 51 * 65}, {"", false, 0},
                          {"A=", false, 0}, {"AB CD", false, 0},   {"//////////////", false, 0}};
    for (const Case& c : cases) {
        // Starts at a value no case expects, so a decoder that returned true without setting the
        // number would fail even for "A".
        unsigned long long number = 12345;
        EXPECT_EQ(decodeDictdNumber(c.text, number), c.valid) << c.text;
        // For refused text only the return value is checked; what number then holds is left open.
        if (c.valid) {
            EXPECT_EQ(number, c.number) << c.text;
        }
    }
}

}  // namespace
