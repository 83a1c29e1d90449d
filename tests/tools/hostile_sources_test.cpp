#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#ifdef __linux__
#include <sys/inotify.h>
#include <unistd.h>
#endif
#ifndef _WIN32
#include <sys/stat.h>
#endif

#include "sources/regular_file.h"
#include "sources/source.h"
#include "sources/source_limits.h"
#include "tests/tools/hostile_build.h"
#include "tests/tools/tool_process.h"
#include "tests/tools/tool_test_support.h"

// Names the case in gtest's messages instead of dumping its bytes.
void PrintTo(const HostileSource& source, std::ostream* out) {
    *out << source.name;
}

namespace fs = std::filesystem;

namespace {

std::string caseName(const testing::TestParamInfo<HostileSource>& info) {
    return info.param.name;
}

class HostileBuild : public ToolTest, public testing::WithParamInterface<HostileSource> {};

// Whatever the source claims or inflates to, or whatever stands in the
// place of its files, the build stops with one printable line saying which
// file has which problem, exit status 1, and leaves --out as it was; and
// whatever meets the output folder, the build ends with one line saying why,
// and leaves --out and the folder it is in as they were.
TEST_P(HostileBuild, EndsWithOneMessageAndStatusOneAndLeavesOutAsItWas) {
    expectSoundBuild(GetParam(), folder_, runTool);
}

INSTANTIATE_TEST_SUITE_P(Sources, HostileBuild, testing::ValuesIn(hostileSourcesThat(false)),
                         caseName);

using HostileBuildBuilds = HostileBuild;

// A source that only looks odd builds: its words are written, the report
// says how it was read, and the user's own files stay as they were.
TEST_P(HostileBuildBuilds, WritesItsWordsAndKeepsTheUsersFiles) {
    expectSoundBuild(GetParam(), folder_, runTool);
}

INSTANTIATE_TEST_SUITE_P(Sources, HostileBuildBuilds, testing::ValuesIn(hostileSourcesThat(true)),
                         caseName);

using HostileProgram = HostileBuild;

// The program users get (under Wine wordquill-words.exe), as a process of its
// own, ends as the tool in-process does on the sources a user meets most:
// Notepad's UTF-16 lists, and what is no file where a file should be.
TEST_P(HostileProgram, EndsAsTheToolInProcessDoes) {
    expectSoundBuild(GetParam(), folder_, [&](const std::vector<std::string>& args) {
        return runToolProcess(args, folder_ / "runs");
    });
}

INSTANTIATE_TEST_SUITE_P(Sources, HostileProgram, testing::ValuesIn(hostileSourcesForTheProgram()),
                         caseName);

using testing::HasSubstr;

// Millions of empty entries take memory too: the bound on all entries counts
// each entry's own SourceEntry besides its text, so that no more entries are
// read than their SourceEntry objects alone fit into it.
TEST(SourceBudget, CountsEachEntrysOwnMemoryBesidesItsText) {
    const std::size_t mostThatFit = kMaxSourceEntryBytes / sizeof(SourceEntry);
    SourceBudget budget;
    std::string problem;
    std::size_t spent = 0;
    while (spent <= mostThatFit && spendEntry(budget, 1, problem)) ++spent;
    EXPECT_LE(spent, mostThatFit);
    EXPECT_GT(spent, mostThatFit / 2);
    EXPECT_THAT(problem, HasSubstr("its entries take more than 512 MiB"));
}

// What is at a bound is within it: an entry of exactly the most text, and
// entries that take exactly the most all together (31 of the most text, then
// one of the rest); a byte more passes each.
TEST(SourceBudget, TakesWhatIsAtEachBound) {
    SourceBudget budget;
    std::string problem;
    EXPECT_TRUE(spendEntry(budget, kMaxEntryBytes, problem)) << problem;
    EXPECT_FALSE(spendEntry(budget, kMaxEntryBytes + 1, problem));
    EXPECT_THAT(problem, HasSubstr("an entry of more than 16 MiB"));
    for (int i = 1; i < 31; ++i)
        ASSERT_TRUE(spendEntry(budget, kMaxEntryBytes, problem)) << problem;
    const std::size_t rest = kMaxSourceEntryBytes - 31 * (kMaxEntryBytes + kEntryCost) - kEntryCost;
    EXPECT_TRUE(spendEntry(budget, rest, problem)) << problem;
    EXPECT_EQ(budget.entryBytes, kMaxSourceEntryBytes);
    problem.clear();
    EXPECT_FALSE(spendMoreText(budget, 1, rest + 1, problem));
    EXPECT_THAT(problem, HasSubstr("its entries take more than 512 MiB"));
}

using RegularFile = ToolTest;

// A file of exactly the most bytes it may hold is read; one of a byte more is
// not read at all.
TEST_F(RegularFile, IsReadUpToItsBound) {
    writeBytes(folder_ / "list.tsv", "apple\tfruit\n");
    std::string bytes;
    std::uintmax_t size = 0;
    std::string problem;
    EXPECT_TRUE(readRegularFile(folder_ / "list.tsv", 12, bytes, size, problem)) << problem;
    EXPECT_EQ(bytes, "apple\tfruit\n");
    bytes.clear();
    EXPECT_FALSE(readRegularFile(folder_ / "list.tsv", 11, bytes, size, problem));
    EXPECT_EQ(size, 12u);
    EXPECT_EQ(problem, "holds 12 bytes, more than 11");
    EXPECT_EQ(bytes, "");
}

// What the tool reads back of its own (what a stopped build left) is never
// a link: a file of its own is never one. A source may be.
TEST_F(RegularFile, OfTheToolsOwnIsNoLink) {
    writeBytes(folder_ / "list.tsv", "apple\tfruit\n");
    std::error_code code;
    fs::create_symlink("list.tsv", folder_ / "link.tsv", code);
    if (code) GTEST_SKIP() << "no link to a file here: " << code.message();
    std::string bytes;
    std::uintmax_t size = 0;
    std::string problem;
    EXPECT_TRUE(readOwnFile(folder_ / "list.tsv", 100, bytes, size, problem)) << problem;
    EXPECT_EQ(bytes, "apple\tfruit\n");
    bytes.clear();
    EXPECT_FALSE(readOwnFile(folder_ / "link.tsv", 100, bytes, size, problem));
    EXPECT_EQ(problem, "is a link, not a file");
    EXPECT_EQ(bytes, "");
    EXPECT_TRUE(readRegularFile(folder_ / "link.tsv", 100, bytes, size, problem)) << problem;
    EXPECT_EQ(bytes, "apple\tfruit\n");
}

#ifdef __linux__
// What is no file is told by its name before it is opened, so that nothing
// waiting on it (a program that writes into a FIFO once a reader opens it)
// sees it opened: the system tells each opening to a watch on it.
TEST_F(RegularFile, ThatIsNoFileIsNeverOpened) {
    const struct {
        const char* name;
        void (*make)(const fs::path& path);
        const char* problem;
    } cases[] = {
        {"fifo.tsv", [](const fs::path& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); },
         "is a FIFO (a named pipe), not a file"},
        {"folder.tsv", [](const fs::path& path) { fs::create_directory(path); },
         "is a folder, not a file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path path = folder_ / c.name;
        c.make(path);
        int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        ASSERT_GE(watch, 0);
        ASSERT_GE(inotify_add_watch(watch, path.c_str(), IN_OPEN), 0);
        std::string bytes;
        std::uintmax_t size = 0;
        std::string problem;
        EXPECT_FALSE(readRegularFile(path, 100, bytes, size, problem));
        EXPECT_EQ(problem, c.problem);
        char events[4096];
        EXPECT_LT(read(watch, events, sizeof events), 0) << "it was opened";
        close(watch);
    }
}
#endif

#ifndef _WIN32
// What stands under a name is told in the one wording, whether the system
// tells it by the name's mode (the reader, the lock) or through
// std::filesystem (the pronunciation key): "is a FIFO (a named pipe), not a
// file", "it is a FIFO (a named pipe)".
TEST_F(RegularFile, WhatStandsUnderANameIsToldOneWay) {
    const struct {
        const char* name;
        void (*make)(const fs::path& path);
        const char* kind;
    } cases[] = {
        {"fifo", [](const fs::path& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); },
         "a FIFO (a named pipe)"},
        {"folder", [](const fs::path& path) { fs::create_directory(path); }, "a folder"},
        {"link", [](const fs::path& path) { fs::create_symlink("nowhere", path); }, "a link"},
        {"/dev/null", nullptr, "a device"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path path = c.make == nullptr ? fs::path(c.name) : folder_ / c.name;
        if (c.make != nullptr) c.make(path);
        struct stat status;
        ASSERT_EQ(lstat(path.c_str(), &status), 0);
        EXPECT_EQ(fileKindText(fileKindOfMode(status.st_mode)), c.kind);
        EXPECT_EQ(fileKindText(fileKindOf(fs::symlink_status(path).type())), c.kind);
        std::string bytes;
        std::uintmax_t size = 0;
        std::string problem;
        EXPECT_FALSE(readOwnFile(path, 100, bytes, size, problem));
        EXPECT_EQ(problem, std::string("is ") + c.kind + ", not a file");
    }
    // A regular file is none of them.
    writeBytes(folder_ / "list.tsv", "apple\tfruit\n");
    EXPECT_EQ(fileKindOf(fs::symlink_status(folder_ / "list.tsv").type()), FileKind::kRegular);
    EXPECT_EQ(notAFile(FileKind::kOther), "is not a file");
}
#endif

}  // namespace
