/*
 * Checks both directions of the word file format and the file names. The table feeds parseWordFile
 * whole contents, with odd tails among them, and compares the entries; the single tests cover
 * writing and reading back, appending to a filled list, and stopping at the given length. The
 * contents are built in memory, so no test here opens a file.
 */
#include "store/word_file.h"

#include <gtest/gtest.h>

#include "tests/core/entry_printer.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

struct ParseCase {
    // Also becomes the last part of the test's name, through the function at the end of the table,
    // so it must be unique and hold only letters and digits.
    const char* name;
    std::string bytes;
    std::vector<Entry> entries;
};

void PrintTo(const ParseCase& c, std::ostream* out) {
    *out << c.name << ": " << testing::PrintToString(c.bytes);
}

class ParseWordFile : public testing::TestWithParam<ParseCase> {};

TEST_P(ParseWordFile, GivesTheRecordsInFileOrder) {
    const ParseCase& c = GetParam();
    // A buffer of exactly the content's size, so a read past it shows under ASan.
    std::vector<char> buffer(c.bytes.begin(), c.bytes.end());
    LetterList list;
    // For the empty case data() may be null; with size 0 the parser's loop never starts, so
    // nothing is read through it.
    ASSERT_TRUE(parseWordFile(buffer.data(), buffer.size(), list));
    EXPECT_EQ(list, c.entries);
}

const std::string kHigh = "na\xEFve";

// Contents with a zero byte are built with an explicit length, 7 for "a\0b#m\0#", because a string
// made from the bare literal would end at the first zero.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParseWordFile,
    testing::Values(
        ParseCase{"Empty", "", {}},
        ParseCase{"TwoRecords", "cab#a taxi#cabin#a hut#", {{"cab", "a taxi"}, {"cabin", "a hut"}}},
        ParseCase{"EmptyWord", "#no word#", {{"", "no word"}}},
        ParseCase{"EmptyMeaning", "bare##", {{"bare", ""}}},
        ParseCase{"OnlyTwoHashes", "##", {{"", ""}}},
        ParseCase{"LineBreakStartsNextWord", "a#x#\r\nb#y#", {{"a", "x"}, {"\r\nb", "y"}}},
        ParseCase{"MeaningKeepsBreaksAndSpaces", "w#  one\r\ntwo\n #", {{"w", "  one\r\ntwo\n "}}},
        ParseCase{"MeaningKeepsItsLastLineBreak",
                  "w#one\r\n#x#two\r\n#",
                  {{"w", "one\r\n"}, {"x", "two\r\n"}}},
        ParseCase{"HighBytesUnchanged", kHigh + "#caf\xE9\xFF\x80#", {{kHigh, "caf\xE9\xFF\x80"}}},
        ParseCase{
            "DuplicatesAndDisorderKept", "b#2#a#1#b#3#", {{"b", "2"}, {"a", "1"}, {"b", "3"}}},
        ParseCase{"ZeroByteIsJustAByte",
                  std::string("a\0b#m\0#", 7),
                  {{std::string("a\0b", 3), std::string("m\0", 2)}}},
        // Tails that are not a complete record.
        ParseCase{"TruncatedLastRecordKept", "a#x#b#half", {{"a", "x"}, {"b", "half"}}},
        ParseCase{"TruncatedAfterFirstHash", "a#x#b#", {{"a", "x"}, {"b", ""}}},
        ParseCase{"TrailingLineBreakDropped", "a#x#\r\n", {{"a", "x"}}},
        ParseCase{"NoHashAtAll", "just some words\n", {}}),
    [](const testing::TestParamInfo<ParseCase>& info) { return std::string(info.param.name); });

TEST(AppendRecord, ReadsBackAsTheSameEntries) {
    // Covers two empty fields, line breaks at the edges of fields and bytes above 0x7F. No field
    // holds a '#', which the format could not give back.
    LetterList entries{{"", ""}, {"\r\nword", " two\r\nlines "}, {"caf\xE9", "\xFF"}};
    std::string bytes;
    for (const Entry& entry : entries) appendRecord(entry, bytes);
    // The bytes are compared as well as the entries, since a writer and a reader that shared a
    // mistake could still agree with each other.
    EXPECT_EQ(bytes, "##\r\nword# two\r\nlines #caf\xE9#\xFF#");
    LetterList parsed;
    ASSERT_TRUE(parseWordFile(bytes.data(), bytes.size(), parsed));
    EXPECT_EQ(parsed, entries);
}

TEST(ParseWordFileAppend, AddsToWhatTheListHolds) {
    // The entry already there must stay in front, which would fail if the parser cleared or
    // replaced the list.
    LetterList list{{"first", "kept"}};
    std::string bytes = "second#new#";
    ASSERT_TRUE(parseWordFile(bytes.data(), bytes.size(), list));
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].word, "first");
    EXPECT_EQ(list[1].word, "second");
}

TEST(ParseWordFileBounds, StopsAtTheGivenLength) {
    // Only the first record lies inside the length given; the rest must not be seen.
    std::string bytes = "a#x#b#y#";
    LetterList list;
    // Four bytes are "a#x#", one closed record. Three bytes, below, are "a#x": the meaning lacks
    // its '#' and ends at the given length, although the string goes on.
    ASSERT_TRUE(parseWordFile(bytes.data(), 4, list));
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].meaning, "x");
    // parseWordFile appends, so without this the second call would leave two entries.
    list.clear();
    ASSERT_TRUE(parseWordFile(bytes.data(), 3, list));
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].word, "a");
    EXPECT_EQ(list[0].meaning, "x");
}

// The word file of each letter list, as the program opens it in words/ and
// the tool writes it: the letter, then ".txt", ended by a NUL.
TEST(WordFileName, IsEachListsLetterThenTxt) {
    const char letters[] = "abcdefghijklmnopqrstuvwxyz";
    // sizeof counts the closing NUL of the literal, hence the - 1.
    static_assert(sizeof letters - 1 == kLetterCount, "a name for each letter list");
    for (int index = 0; index < kLetterCount; ++index) {
        const WordFileName name = wordFileName(index);
        // Compares all six bytes, the NUL included, so a name without its end would fail here
        // before strlen runs over it.
        EXPECT_EQ(std::string(name.text, sizeof name.text),
                  std::string(1, letters[index]) + std::string(".txt\0", 5))
            << index;
        EXPECT_EQ(std::strlen(name.text), 5u) << index;
    }
}

}  // namespace
