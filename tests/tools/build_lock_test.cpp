// One build at a time in a folder: a second build into a folder that a
// build is writing fails at once, and the lock goes with the build that
// held it, however it ends.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#ifndef _WIN32
#include <sys/stat.h>
#include <sys/sysmacros.h>
#endif

#include "output/folder_lock.h"
#include "tests/tools/build_expectations.h"
#include "tests/tools/tool_process.h"
#include "tests/tools/tool_test_support.h"

namespace fs = std::filesystem;

namespace {

using testing::HasSubstr;
using testing::StartsWith;

using BuildLock = ToolTest;

// Two locks of one folder in one process are two builds all the same.
TEST_F(BuildLock, IsHeldByOneAtATimeAndGoesWithNothingLeft) {
    fs::create_directories(folder_ / "words");
    FolderLock first;
    FolderLock second;
    std::string error;
    ASSERT_TRUE(lockFolder(folder_ / "words", first, error)) << error;
    EXPECT_FALSE(lockFolder(folder_ / "words", second, error));
    EXPECT_THAT(error, HasSubstr("words: another build is writing into this folder now"));
    unlockFolder(first);
    EXPECT_TRUE(listFolder(folder_ / "words").empty());
    ASSERT_TRUE(lockFolder(folder_ / "words", second, error)) << error;
    unlockFolder(second);
    EXPECT_TRUE(listFolder(folder_ / "words").empty());
}

// Left by a build that was killed (natively; on Windows the system removes
// it with the process) or by a crash: taken, and removed at the end. Empty,
// it is what a build killed before it wrote its line leaves, and a file of
// that name and no bytes holds nothing to keep.
TEST_F(BuildLock, ALockFileLeftBehindIsTakenAndRemoved) {
    writeBytes(folder_ / "new.tsv", "apple\ta new fruit\n");
    for (const char* line : {"wordquill-words build's lock (process 1)\n", ""}) {
        writeBytes(folder_ / "words" / kLockFileName, line);
        ToolRun run = runTool({"build", "--tsv", (folder_ / "new.tsv").string(), "--out",
                               (folder_ / "words").string()});
        ASSERT_EQ(run.status, 0) << run.err;
        expectBuiltWords(folder_ / "words", {{"apple", "a new fruit"}});
        EXPECT_FALSE(fs::exists(folder_ / "words" / kLockFileName));
    }
}

// What stands under the lock's name that no build made, in the words folder.
struct ForeignLockCase {
    const char* name;
    void (*make)(const fs::path& lock);
    const char* why;  // what the message says it is
};

void PrintTo(const ForeignLockCase& c, std::ostream* out) {
    *out << c.name;
}

class ForeignLock : public ToolTest, public testing::WithParamInterface<ForeignLockCase> {};

// Whatever it is, it stays as it is, and so does what it may lead to: the
// build neither writes into it nor removes it.
TEST_P(ForeignLock, IsLeftAlone) {
    fs::create_directories(folder_ / "words");
    GetParam().make(folder_ / "words" / kLockFileName);
    if (testing::Test::IsSkipped()) return;
    writeBytes(folder_ / "new.tsv", "apple\ta new fruit\n");
    const FolderBefore before = folderBefore(folder_);
    ToolRun run = runTool(
        {"build", "--tsv", (folder_ / "new.tsv").string(), "--out", (folder_ / "words").string()});
    EXPECT_TRUE(failedSaying(run, {std::string(kLockFileName) +
                                   ": is there, but it is no lock of a build of wordquill-words (" +
                                   GetParam().why + "); it is left alone"}));
    EXPECT_TRUE(isAsItWas(before));
}

const ForeignLockCase kForeignLocks[] = {
    {"AFileThatIsSomeoneElses",
     [](const fs::path& lock) { writeBytes(lock, "my own lock, of my own program\n"); },
     "it holds no build's line"},
    {"AFolder", [](const fs::path& lock) { writeBytes(lock / "mine.txt", "the user's"); },
     "it is a folder"},
    // Another name of a file outside the words folder, empty or a lock's
    // line: taken, the build would write into that file.
    {"AHardLinkToAnEmptyFileOutside",
     [](const fs::path& lock) {
         const fs::path outside = lock.parent_path().parent_path() / "elsewhere" / "empty.txt";
         writeBytes(outside, "");
         fs::create_hard_link(outside, lock);
     },
     "it is one of several names of one file"},
    {"AHardLinkToALockLineOutside",
     [](const fs::path& lock) {
         const fs::path outside = lock.parent_path().parent_path() / "elsewhere" / "lock.txt";
         writeBytes(outside, "wordquill-words build's lock (process 1)\n");
         fs::create_hard_link(outside, lock);
     },
     "it is one of several names of one file"},
#ifndef _WIN32
    // Followed, it would make a file where it leads.
    {"ALinkToAFileThatIsNotThere",
     [](const fs::path& lock) {
         fs::create_directories(lock.parent_path().parent_path() / "elsewhere");
         fs::create_symlink("../elsewhere/lock", lock);
     },
     "it is a link"},
    {"AFifo", [](const fs::path& lock) { ASSERT_EQ(mkfifo(lock.c_str(), 0600), 0); },
     "it is a FIFO (a named pipe)"},
    // A node of /dev/null's device, which reads as empty and cannot be
    // truncated: it must not be taken, nor removed as a lock that failed.
    {"ADeviceNode",
     [](const fs::path& lock) {
         if (mknod(lock.c_str(), S_IFCHR | 0600, makedev(1, 3)) != 0)
             GTEST_SKIP() << "no device node can be made here (it takes root)";
     },
     "it is a device"},
#endif
};

INSTANTIATE_TEST_SUITE_P(Locks, ForeignLock, testing::ValuesIn(kForeignLocks),
                         [](const testing::TestParamInfo<ForeignLockCase>& info) {
                             return std::string(info.param.name);
                         });

// A second build, as a process of its own, while the first waits at one of
// its points; the first then goes on and ends as if alone.
class SecondBuild : public ToolTest, public testing::WithParamInterface<const char*> {};

TEST_P(SecondBuild, FailsAtOnceAndTheFirstEndsWhole) {
    writeBytes(folder_ / "words" / "notes.txt", "the user's own notes");
    writeBytes(folder_ / "words" / "a.txt", "apple#an old fruit#");
    writeBytes(folder_ / "first.tsv", "apple\tthe first's fruit\nzoo\tthe first's animals\n");
    writeBytes(folder_ / "second.tsv", "apple\tthe second's fruit\n");
    const std::string out = (folder_ / "words").string();
    ToolProcess first;
    ASSERT_TRUE(startTool(first, {"build", "--tsv", (folder_ / "first.tsv").string(), "--out", out},
                          folder_ / "runs", GetParam()));

    ToolRun second = runToolProcess(
        {"build", "--tsv", (folder_ / "second.tsv").string(), "--out", out}, folder_ / "runs");
    EXPECT_EQ(second.status, 1);
    EXPECT_EQ(second.out, "");
    EXPECT_THAT(second.err, StartsWith("wordquill-words build: "));
    EXPECT_THAT(second.err, HasSubstr("words: another build is writing into this folder now"));
    EXPECT_EQ(std::count(second.err.begin(), second.err.end(), '\n'), 1) << second.err;

    resumeTool(first);
    ToolRun firstRun = waitForTool(first);
    ASSERT_EQ(firstRun.status, 0) << firstRun.err;
    expectBuiltWords(out, {{"apple", "the first's fruit"}, {"zoo", "the first's animals"}});
    EXPECT_EQ(readBytes(folder_ / "words" / "notes.txt"), "the user's own notes");
    EXPECT_EQ(listFolder(out).size(), 27u);  // nothing of either build's own
}

INSTANTIATE_TEST_SUITE_P(Points, SecondBuild, testing::Values("writing", "moving"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param);
                         });

}  // namespace
