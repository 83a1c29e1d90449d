#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include "store/load_limits.h"
#include "tests/tools/tool_test_support.h"
#include "text/long_lines.h"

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

// bytes bytes of text in lines of lineBytes, each but the last ending in CR LF.
std::string linesOf(std::size_t lineBytes, std::size_t bytes) {
    std::string text;
    while (text.size() < bytes) {
        text += std::string(lineBytes, 'x');
        if (text.size() + 2 < bytes) text += "\r\n";
    }
    text.resize(bytes, 'x');
    return text;
}

class Check : public ToolTest, public testing::WithParamInterface<CheckCase> {};

// At the bounds, or with its lines ended by CR LF, a meaning is not told of;
// a lone line feed ends no line in the meaning box.
TEST_F(ToolTest, CheckTellsOfNoMeaningAtTheBoundsOfWhatIsSlowToShow) {
    writeEmptyWordFiles(folder_ / "words", 'l');
    std::string atBounds = "la#" + std::string(kSlowLineBytes, 'x') + "#lb#" +
                           linesOf(kSlowLineBytes, kSlowMeaningBytes) + "#lc#" +
                           std::string(2000, 'x') + "\r\n" + std::string(2000, 'x') + "#";
    writeBytes(folder_ / "words" / "l.txt",
               atBounds + "ld#" + std::string(1000, 'x') + "\n" + std::string(1048, 'x') + "#");
    ToolRun run = runTool({"check", (folder_ / "words").string()});
    EXPECT_EQ(run.status, 0) << run.out;
    EXPECT_THAT(run.out, HasSubstr("l.txt: 4 entries, ok\n  record 4: the meaning of \"ld\" has a "
                                   "line of 2049 bytes: the program is busy"));
    EXPECT_EQ(run.out.find("busy"), run.out.rfind("busy")) << run.out;
    EXPECT_THAT(run.out, HasSubstr("check: ok: 4 words"));
}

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
                  "a record"},
        // The list box shows a word only up to a NUL.
        CheckCase{"NulInAWord", 'n', std::string("na#1#nu\0ll#2#", 13), 1,
                  "  record 2: \"nu\\x00ll\" holds a NUL byte: the list box shows it cut short, "
                  "as \"nu\""},
        // And the meaning box a meaning.
        CheckCase{"NulInAMeaning", 'n', std::string("na#1#null#a\0b#", 14), 1,
                  "  record 2: the meaning of \"null\" holds a NUL byte: the meaning box shows it "
                  "cut short there"},
        // Meanings slow to show are told of, and pass.
        CheckCase{"ALineSlowToWrap", 'l', "la#1#long#" + std::string(2049, 'x') + "#", 0,
                  "  record 2: the meaning of \"long\" has a line of 2049 bytes: the program is "
                  "busy for a while after it is selected, most under Wine"},
        CheckCase{"AMeaningSlowToLayOut", 'l', "large#" + linesOf(64, kSlowMeaningBytes + 1) + "#",
                  0,
                  "  record 1: the meaning of \"large\" holds 65537 bytes: the program is busy "
                  "for a while"},
        CheckCase{"ALongLineAtTheBoundOfAMeaning", 'l',
                  "large#" + std::string(kSlowMeaningBytes, 'x') + "#", 0,
                  "  record 1: the meaning of \"large\" has a line of 65536 bytes: the program is "
                  "busy"},
        CheckCase{"Both", 'l', "large#" + std::string(kSlowMeaningBytes + 1, 'x') + "#", 0,
                  "  record 1: the meaning of \"large\" has a line of 65537 bytes and holds "
                  "65537 bytes: the program is busy"}),
    [](const testing::TestParamInfo<CheckCase>& info) { return info.param.name; });

// What stands under the name m.txt, and what check says of it.
struct UnloadableCase {
    const char* name;
    void (*make)(const fs::path& file);
    std::string report;
};

void PrintTo(const UnloadableCase& c, std::ostream* out) {
    *out << c.name;
}

const UnloadableCase kUnloadable[] = {
    {"Missing", [](const fs::path&) {}, "m.txt: cannot be opened for reading: "},
    {"Folder", [](const fs::path& file) { fs::create_directories(file); },
     "m.txt: is a folder, not a file: the program stops with \"Importing Words Failed\""},
#ifndef _WIN32
    // Reading either would wait for ever or never end.
    {"Fifo", [](const fs::path& file) { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); },
     "m.txt: is a FIFO (a named pipe), not a file: the program stops with \"Importing Words "
     "Failed\""},
    {"Device", [](const fs::path& file) { fs::create_symlink("/dev/zero", file); },
     "m.txt: is a device, not a file: the program may stop with \"Importing Words Failed\""},
#endif
    // The program reads a file whole: these are not read at all. The sizes
    // are sparse files, which take no disk.
    {"OneByteMoreThanTheProgramIsSureToLoad",
     [](const fs::path& file) {
         writeSparse(file, "m#a word file that goes on#", kMostWordFileBytes + 1);
     },
     "m.txt: holds 536870913 bytes, more than the 512 MiB the program is sure to load: the "
     "program may stop with \"Importing Words Failed\""},
    {"FiveGigabytes",
     [](const fs::path& file) {
         writeSparse(file, "m#a word file that goes on#", std::uintmax_t{5} << 30);
     },
     "m.txt: holds 5368709120 bytes, more than the 512 MiB"},
    // Tiny entries cost the program far more than their bytes.
    {"MoreEntriesThanTheFolderMayCost",
     [](const fs::path& file) {
         const std::uint64_t entries = kMostWordFolderCost / (2 + kProgramEntryCost) + 1;
         std::string bytes;
         for (std::uint64_t i = 0; i < entries; ++i) bytes += "m#x#";
         writeBytes(file, bytes);
     },
     "m.txt: its 8259553 entries cost the program more than the 1 GiB it is sure to load for all "
     "26 files"},
};

class CheckUnloadable : public ToolTest, public testing::WithParamInterface<UnloadableCase> {};

// A file the program cannot load fails the check, with a line that says
// why; the other files are checked as ever.
TEST_P(CheckUnloadable, SaysWhyTheProgramCannotLoadTheFile) {
    writeEmptyWordFiles(folder_ / "words", 'm');
    GetParam().make(folder_ / "words" / "m.txt");
    ASSERT_FALSE(HasFatalFailure());
    ToolRun run = runTool({"check", (folder_ / "words").string()});
    EXPECT_EQ(run.status, 1);
    EXPECT_THAT(run.out, HasSubstr("\n" + GetParam().report));
    EXPECT_THAT(run.out, HasSubstr("n.txt: 0 entries, ok"));
    EXPECT_THAT(run.out, HasSubstr("check: FAILED: 1 of 26 files have problems"));
}

INSTANTIATE_TEST_SUITE_P(Files, CheckUnloadable, testing::ValuesIn(kUnloadable),
                         [](const testing::TestParamInfo<UnloadableCase>& info) {
                             return std::string(info.param.name);
                         });

// Entries of one byte, "x##" in x.txt, spread over the 26 files or all in
// z.txt, that cost the program cost to load: the last one's meaning makes up
// the rest.
void writeFolderOfCost(const fs::path& words, std::uint64_t cost, bool oneFile) {
    const std::uint64_t entries = cost / (1 + kProgramEntryCost) - 1;
    std::uint64_t rest = cost - entries * (1 + kProgramEntryCost) - kProgramEntryCost - 1;
    for (int letter = 0; letter < kLetterCount; ++letter) {
        std::string bytes;
        const bool last = letter == kLetterCount - 1;
        std::uint64_t here =
            oneFile ? (last ? entries : 0)
                    : entries / kLetterCount + (letter == 0 ? entries % kLetterCount : 0);
        for (std::uint64_t i = 0; i < here; ++i) (bytes += letterAt(letter)) += "##";
        if (last) bytes += "z#" + std::string(rest, 'z') + "#";
        writeBytes(words / (std::string(1, letterAt(letter)) + ".txt"), bytes);
    }
}

// A folder at the bound, its entries spread over the files or all in one,
// which check weighs before it makes the file's entries; and the lines its
// report has once the folder costs a byte more.
struct FolderAtTheBound {
    const char* name;
    bool oneFile;
    std::vector<std::string> pastTheBound;
};

void PrintTo(const FolderAtTheBound& c, std::ostream* out) {
    *out << c.name;
}

class CheckAtTheBound : public ToolTest, public testing::WithParamInterface<FolderAtTheBound> {};

// The program is sure to load a folder that costs it at most
// kMostWordFolderCost, and not one that costs a byte more.
TEST_P(CheckAtTheBound, HoldsTheFolderToWhatTheProgramIsSureToLoad) {
    writeFolderOfCost(folder_ / "words", kMostWordFolderCost, GetParam().oneFile);
    ToolRun run = runTool({"check", (folder_ / "words").string()});
    EXPECT_EQ(run.status, 0) << run.out;
    EXPECT_THAT(run.out, HasSubstr("check: ok: 8323580 words"));

    writeFolderOfCost(folder_ / "words", kMostWordFolderCost + 1, GetParam().oneFile);
    run = runTool({"check", (folder_ / "words").string()});
    EXPECT_EQ(run.status, 1);
    for (const std::string& line : GetParam().pastTheBound) EXPECT_THAT(run.out, HasSubstr(line));
}

INSTANTIATE_TEST_SUITE_P(
    Folders, CheckAtTheBound,
    testing::Values(
        FolderAtTheBound{
            "SpreadOverTheFiles",
            false,
            {"z.txt: 320138 entries, ok",
             "check: FAILED: the 8323580 entries cost the program 1073741825 bytes to load (their "
             "words and meanings and 128 bytes each), more than the 1 GiB it is sure to load: the "
             "program may stop with \"Importing Words Failed\"\n"}},
        // Told by the file's "#" bytes alone, each entry two of them.
        FolderAtTheBound{"AllInOneFile",
                         true,
                         {"z.txt: its 8323580 entries cost the program more than the 1 GiB it is "
                          "sure to load for all 26 files: the program may stop with \"Importing "
                          "Words Failed\"\n",
                          "check: FAILED: 1 of 26 files have problems"}}),
    [](const testing::TestParamInfo<FolderAtTheBound>& info) {
        return std::string(info.param.name);
    });

// A file of as many bytes as the program is sure to load is read and checked
// as any other: here one record, then zero bytes (a sparse file, which takes
// no disk) that make no record.
TEST_F(ToolTest, CheckReadsAFileOfTheMostBytesTheProgramIsSureToLoad) {
    writeEmptyWordFiles(folder_ / "words", 'm');
    const fs::path file = folder_ / "words" / "m.txt";
    writeSparse(file, "m#a word file that goes on#", kMostWordFileBytes);
    ToolRun run = runTool({"check", (folder_ / "words").string()});
    EXPECT_EQ(run.status, 1);
    EXPECT_THAT(run.out, HasSubstr("\nm.txt: 1 entry\n  incomplete tail: 536870885 bytes after the "
                                   "last record's closing \"#\" are not a record\n"));
}

}  // namespace
