// A build stopped while it writes its folder (a signal, Ctrl+C) leaves the
// folder as it was and nothing of its own; one that is killed leaves its own
// folder, which the next build removes, undoing a swap cut short first; and
// a folder of that name that no build made, or a list of moves that no build
// wrote, is left alone.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "tests/tools/build_expectations.h"
#include "tests/tools/tool_process.h"
#include "tests/tools/tool_test_support.h"

namespace fs = std::filesystem;

namespace {

using testing::HasSubstr;
using testing::StartsWith;

// Builds of two lists into folder/words: an old one that is there, and a new
// one each test builds in its own way.
class BuildWords : public ToolTest {
  protected:
    void SetUp() override {
        ToolTest::SetUp();
        writeBytes(folder_ / "old.tsv", "apple\tan old fruit\nmango\tan old mango\nzebra\told\n");
        writeBytes(folder_ / "new.tsv", "apple\ta new fruit\nzoo\tnew animals\n");
        out_ = (folder_ / "words").string();
    }

    void buildOld() {
        ToolRun run = runTool({"build", "--tsv", (folder_ / "old.tsv").string(), "--out", out_});
        ASSERT_EQ(run.status, 0) << run.err;
        writeBytes(folder_ / "words" / "notes.txt", "the user's own notes");
    }

    std::vector<std::string> newBuild() const {
        return {"build", "--tsv", (folder_ / "new.tsv").string(), "--out", out_};
    }

    // Everything but the scratch files of the runs.
    std::map<std::string, std::string> listing() const {
        std::map<std::string, std::string> files = listFolder(folder_);
        for (auto file = files.begin(); file != files.end();)
            file = file->first.compare(0, 4, "runs") == 0 ? files.erase(file) : std::next(file);
        return files;
    }

    std::string out_;
};

// A key that cannot be put in place once the word files are (a folder is
// made at its name while they are moved in): the build says so and that the
// new word files are in place, and the key's part goes.
TEST_F(BuildWords, TellsOfAKeyThatCannotBePutInPlaceOnceTheWordFilesAre) {
    ASSERT_NO_FATAL_FAILURE(buildOld());
    const fs::path key = folder_ / "key.txt";
    std::vector<std::string> args = newBuild();
    args.insert(args.end(), {"--pronunciation-key", key.string()});
    ToolProcess build;
    ASSERT_TRUE(startTool(build, args, folder_ / "runs", "swapped"));
    writeBytes(key / "inside.txt", "a folder of the user's");
    resumeTool(build);
    ToolRun run = waitForTool(build);
    EXPECT_EQ(run.status, 1) << run.out;
    EXPECT_THAT(run.err, HasSubstr("key.txt: cannot be put in place: "));
    EXPECT_THAT(run.err, HasSubstr("; it is left as it was, and "));
    EXPECT_THAT(run.err, HasSubstr("words holds the new word files\n"));
    expectBuiltWords(folder_ / "words", {{"apple", "a new fruit"}, {"zoo", "new animals"}});
    EXPECT_EQ(readBytes(key / "inside.txt"), "a folder of the user's");
    EXPECT_FALSE(fs::exists(folder_ / "key.txt.wordquill-part"));
}

using Stopped = std::tuple<Stop, const char*>;

class StoppedBuild : public BuildWords, public testing::WithParamInterface<Stopped> {};
using StoppedBuildTest = BuildWords;

TEST_P(StoppedBuild, LeavesTheFolderAsItWasAndNothingOfItsOwn) {
    const auto& [stop, point] = GetParam();
    ASSERT_NO_FATAL_FAILURE(buildOld());
    const std::map<std::string, std::string> before = listing();
    ToolProcess build;
    ASSERT_TRUE(startTool(build, newBuild(), folder_ / "runs", point));
    stopTool(build, stop);
    ToolRun run = waitForTool(build);
    EXPECT_EQ(run.status, stop.status) << run.err;
    EXPECT_THAT(run.err, StartsWith("wordquill-words build: stopped; "));
    EXPECT_THAT(run.err, HasSubstr("words is left as it was"));
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_EQ(listing(), before);
}

TEST_P(StoppedBuild, IntoAFolderThatWasNotThereLeavesNone) {
    const auto& [stop, point] = GetParam();
    out_ = (folder_ / "one" / "two" / "words").string();
    const std::map<std::string, std::string> before = listing();
    ToolProcess build;
    ASSERT_TRUE(startTool(build, newBuild(), folder_ / "runs", point));
    stopTool(build, stop);
    ToolRun run = waitForTool(build);
    EXPECT_EQ(run.status, stop.status) << run.err;
    EXPECT_THAT(run.err, HasSubstr("words was not created"));
    EXPECT_EQ(listing(), before);
}

INSTANTIATE_TEST_SUITE_P(StopsAndPoints, StoppedBuild,
                         testing::Combine(testing::ValuesIn(stopsOfThisSystem()),
                                          testing::Values("writing", "moving")),
                         [](const testing::TestParamInfo<Stopped>& info) {
                             return std::string(std::get<0>(info.param).name) + "While" +
                                    (std::string(std::get<1>(info.param)) == "writing" ? "Writing"
                                                                                       : "Moving");
                         });

#ifndef _WIN32
// A stop that comes as the last file is moved in waits for that step, and
// then finds the swap not kept: it undoes it. (Under Wine a test cannot tell
// when Ctrl+C has reached the build, so this is native alone.)
TEST_F(StoppedBuildTest, AsTheLastFileIsMovedInUndoesTheSwap) {
    ASSERT_NO_FATAL_FAILURE(buildOld());
    const std::map<std::string, std::string> before = listing();
    ToolProcess build;
    ASSERT_TRUE(startTool(build, newBuild(), folder_ / "runs", "swapped"));
    stopTool(build, terminateStop());
    resumeTool(build);
    ToolRun run = waitForTool(build);
    EXPECT_EQ(run.status, terminateStop().status) << run.err;
    EXPECT_THAT(run.err, HasSubstr("stopped; "));
    EXPECT_EQ(listing(), before);
}

// nohup starts a program with hang-ups ignored: a build started so goes on
// through one and ends whole, as it would without it.
TEST_F(StoppedBuildTest, ByAHangUpIgnoredWhenItBeganGoesOn) {
    ASSERT_NO_FATAL_FAILURE(buildOld());
    std::vector<std::string> command = {"nohup", toolProgram()};
    for (const std::string& arg : newBuild()) command.push_back(arg);
    const Stop& hangUp = *std::find_if(stopsOfThisSystem().begin(), stopsOfThisSystem().end(),
                                       [](const Stop& stop) { return stop.signal == SIGHUP; });
    ToolProcess build;
    ASSERT_TRUE(startProgram(build, command, folder_ / "runs", "writing"));
    stopTool(build, hangUp);
    resumeTool(build);
    ToolRun run = waitForTool(build);
    ASSERT_EQ(run.status, 0) << run.err;
    expectBuiltWords(out_, {{"apple", "a new fruit"}, {"zoo", "new animals"}});
    EXPECT_EQ(listFolder(out_).size(), 27u);
}
#endif

using KilledBuild = BuildWords;

// Each killed build leaves its own folder; the next removes it, so that they
// never pile up, and its own build is whole.
TEST_F(KilledBuild, WhileWritingLeavesWhatTheNextBuildRemoves) {
    ASSERT_NO_FATAL_FAILURE(buildOld());
    for (int kills = 0; kills < 3; ++kills) {
        ToolProcess build;
        ASSERT_TRUE(startTool(build, newBuild(), folder_ / "runs", "writing"));
        stopTool(build, kKill);
        EXPECT_EQ(waitForTool(build).status, kKill.status);
        EXPECT_TRUE(fs::exists(folder_ / "words" / ".wordquill-build" / "new" / "a.txt"));
    }
    ToolRun run = runTool(newBuild());
    ASSERT_EQ(run.status, 0) << run.err;
    expectBuiltWords(out_, {{"apple", "a new fruit"}, {"zoo", "new animals"}});
    EXPECT_EQ(listFolder(out_).size(), 27u);  // the word files and the notes
    EXPECT_EQ(listing().size(), 3u + 27u);    // the lists, the words folder and its files
}

// Killed with half its files moved in: the next build puts the old ones
// back before it builds, so that the folder is never half one and half the
// other.
TEST_F(KilledBuild, MidSwapIsUndoneByTheNextBuild) {
    ASSERT_NO_FATAL_FAILURE(buildOld());
    const std::map<std::string, std::string> before = listing();
    ToolProcess build;
    ASSERT_TRUE(startTool(build, newBuild(), folder_ / "runs", "moving"));
    stopTool(build, kKill);
    EXPECT_EQ(waitForTool(build).status, kKill.status);
    EXPECT_NE(readBytes(folder_ / "words" / "a.txt"), before.at("words/a.txt"));
    EXPECT_EQ(readBytes(folder_ / "words" / "z.txt"), before.at("words/z.txt"));

    // A build that then fails leaves the old words whole.
    writeBytes(folder_ / "bad.tsv", "apple a fruit\n");
    ToolRun failed = runTool({"build", "--tsv", (folder_ / "bad.tsv").string(), "--out", out_});
    EXPECT_EQ(failed.status, 1);
    std::map<std::string, std::string> after = listing();
    after.erase("bad.tsv");
    EXPECT_EQ(after, before);

    // And one that is killed so and then built again is the new words whole.
    ASSERT_TRUE(startTool(build, newBuild(), folder_ / "runs", "moving"));
    stopTool(build, kKill);
    EXPECT_EQ(waitForTool(build).status, kKill.status);
    ToolRun run = runTool(newBuild());
    ASSERT_EQ(run.status, 0) << run.err;
    expectBuiltWords(out_, {{"apple", "a new fruit"}, {"zoo", "new animals"}});
    EXPECT_EQ(listFolder(out_).size(), 27u);
}

// A list of moves left in the build's own folder that no build wrote: each
// build writes the source and the destination of each move, paths inside
// the words folder each ended by a zero byte. Nothing is moved by it, and the
// folder is left as it is.
struct LeftMoveListCase {
    const char* name;
    // What follows the list's head, given the test's folder.
    std::string (*moves)(const fs::path& folder);
};

void PrintTo(const LeftMoveListCase& c, std::ostream* out) {
    *out << c.name;
}

class LeftMoveList : public BuildWords, public testing::WithParamInterface<LeftMoveListCase> {};

TEST_P(LeftMoveList, ThatNoBuildWroteMovesNothing) {
    ASSERT_NO_FATAL_FAILURE(buildOld());
    const fs::path work = folder_ / "words" / ".wordquill-build";
    writeBytes(work / "wordquill-words.txt", "wordquill-words build's own folder (process 1)\n");
    fs::create_directories(work / "new");
    fs::create_directories(work / "old");
    writeBytes(work / "moves",
               std::string("wordquill-words moves\0", 22) + GetParam().moves(folder_));
    fs::create_directories(folder_ / "elsewhere");
    const std::map<std::string, std::string> before = listing();
    ToolRun run = runTool(newBuild());
    EXPECT_EQ(run.status, 1);
    EXPECT_THAT(run.err, HasSubstr("moves: the list of a stopped build's moves cannot be read; its "
                                   "folder is left as it is"));
    EXPECT_EQ(listing(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Lists, LeftMoveList,
    testing::Values(LeftMoveListCase{"AMoveWithoutItsDestination",
                                     [](const fs::path&) { return std::string("a.txt\0", 6); }},
                    // Undone, it would move the words folder's a.txt out of it.
                    LeftMoveListCase{"AMoveFromOutsideTheFolder",
                                     [](const fs::path& folder) {
                                         return (folder / "elsewhere" / "a.txt").u8string() + '\0' +
                                                "a.txt" + '\0';
                                     }},
                    LeftMoveListCase{
                        "ACutShortPath",
                        [](const fs::path&) { return std::string("a.txt\0old/a.t", 13); }}),
    [](const testing::TestParamInfo<LeftMoveListCase>& info) {
        return std::string(info.param.name);
    });

// What a folder of the name of the build's own that no build marked holds.
struct ForeignFolderCase {
    const char* name;
    std::map<std::string, std::string> files;  // inside .wordquill-build
};

void PrintTo(const ForeignFolderCase& c, std::ostream* out) {
    *out << c.name;
}

class ForeignWorkFolder : public BuildWords,
                          public testing::WithParamInterface<ForeignFolderCase> {};

// The build's own folder is known by its mark: one of that name without it
// is someone else's, and stays; an empty one holds nothing to keep.
TEST_P(ForeignWorkFolder, IsLeftAloneUntilItIsEmpty) {
    ASSERT_NO_FATAL_FAILURE(buildOld());
    const fs::path work = folder_ / "words" / ".wordquill-build";
    for (const auto& [name, bytes] : GetParam().files) writeBytes(work / name, bytes);
    const std::map<std::string, std::string> before = listing();
    ToolRun run = runTool(newBuild());
    EXPECT_EQ(run.status, 1);
    EXPECT_THAT(run.err, HasSubstr(".wordquill-build: is there, but not as a folder of a build of "
                                   "wordquill-words (it has no mark of one); it is left alone"));
    EXPECT_EQ(listing(), before);

    for (const fs::directory_entry& entry : fs::directory_iterator(work)) fs::remove_all(entry);
    run = runTool(newBuild());
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(listFolder(out_).size(), 27u);
}

INSTANTIATE_TEST_SUITE_P(
    Folders, ForeignWorkFolder,
    testing::Values(ForeignFolderCase{"WithoutAMark", {{"new/a.txt", "someone else's"}}},
                    // A file under the mark's name is no mark unless it says it is.
                    ForeignFolderCase{
                        "WithAFileOfTheMarksName",
                        {{"wordquill-words.txt",
                          "my own notes on the words I keep in this folder, of no build"},
                         {"new/a.txt", "someone else's"}}}),
    [](const testing::TestParamInfo<ForeignFolderCase>& info) {
        return std::string(info.param.name);
    });

}  // namespace
