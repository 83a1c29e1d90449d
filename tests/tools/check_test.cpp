#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/tools/tool_test_support.h"

namespace fs = std::filesystem;

namespace {

using testing::HasSubstr;

// One word file with a fault (or none); the other 25 files are empty.
struct CheckCase {
    const char* name;
    char letter;
    std::string bytes;
    int status;
    std::string report;  // a line the report must hold
};

void PrintTo(const CheckCase& c, std::ostream* out) {
    *out << c.name;
}

// An empty word file in words for every letter but except.
void writeEmptyWordFiles(const fs::path& words, char except = 0) {
    for (char letter = 'a'; letter <= 'z'; ++letter) {
        if (letter != except) writeBytes(words / (std::string(1, letter) + ".txt"), "");
    }
}

class Check : public ToolTest, public testing::WithParamInterface<CheckCase> {};

TEST_P(Check, NamesEachProblem) {
    const CheckCase& c = GetParam();
    writeEmptyWordFiles(folder_ / "words");
    writeBytes(folder_ / "words" / (std::string(1, c.letter) + ".txt"), c.bytes);

    ToolRun run = runTool({"check", (folder_ / "words").string()});
    EXPECT_EQ(run.status, c.status) << run.out;
    EXPECT_THAT(run.out, HasSubstr(c.report));
    std::string verdict = c.status == 0 ? "check: ok" : "check: FAILED: 1 of 26 files";
    EXPECT_THAT(run.out, HasSubstr(verdict));
}

INSTANTIATE_TEST_SUITE_P(
    Table, Check,
    testing::Values(
        CheckCase{"InOrder", 'b', "ba#1#bat#2#bat#3#bath#4#", 0, "b.txt: 4 entries, ok"},
        // Bytes above 0x7F order first: the search's signed order.
        CheckCase{"SignedOrder", 'n', "na\xEFve#1#naive#2#no\xEBl#3#no#4#", 0,
                  "n.txt: 4 entries, ok"},
        CheckCase{"Misordered", 'b', "bat#1#bed#2#bad#3#bee#4#", 1,
                  "  order breaks at record 3: \"bad\" after \"bed\" (record 2)"},
        CheckCase{"UnsignedOrder", 'n', "naive#1#na\xEFve#2#", 1,
                  "  order breaks at record 2: \"na\\xEFve\" after \"naive\" (record 1)"},
        CheckCase{"WrongLetter", 'c', "cat#1#dog#2#", 1,
                  "  record 2: \"dog\" does not begin with c"},
        CheckCase{"UpperCase", 'c', "Cat#1#", 1, "  record 1: \"Cat\" does not begin with c"},
        CheckCase{"LineBreakBetweenRecords", 'e', "egg#1#\r\nend#2#", 1,
                  "  record 2: \"\\r\\nend\" does not begin with e"},
        CheckCase{"UnclosedLastRecord", 'd', "dog#1#dot#no end", 1,
                  "  incomplete tail: the last record (10 bytes) has no closing \"#\""},
        CheckCase{"BytesAfterLastRecord", 'e', "egg#1#\r\n", 1,
                  "  incomplete tail: 2 bytes after the last record's closing \"#\" are not "
                  "a record"}),
    [](const testing::TestParamInfo<CheckCase>& info) { return info.param.name; });

// The program cannot read m.txt when it is missing or a directory stands
// under its name.
TEST_F(ToolTest, CheckFailsWhenAFileCannotBeRead) {
    for (bool directory : {false, true}) {
        SCOPED_TRACE(directory ? "a directory" : "missing");
        fs::remove_all(folder_ / "words");
        writeEmptyWordFiles(folder_ / "words", 'm');
        if (directory) fs::create_directories(folder_ / "words" / "m.txt");
        ToolRun run = runTool({"check", (folder_ / "words").string()});
        EXPECT_EQ(run.status, 1);
        EXPECT_THAT(run.out,
                    HasSubstr("m.txt: cannot be read: the program stops with \"Importing Words "
                              "Failed\""));
        EXPECT_THAT(run.out, HasSubstr("n.txt: 0 entries, ok"));
    }
}

}  // namespace
