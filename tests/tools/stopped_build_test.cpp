// A build stopped while it writes its folder (a signal, Ctrl+C) leaves the
// folder as it was and nothing of its own; one that is killed leaves its own
// folder, which the next build removes, undoing a swap cut short first; and
// a folder of that name that no build made, or a list of moves that no build
// wrote, is left alone.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/stat.h>
#endif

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
    FolderBefore asItIs() const { return folderBefore(folder_, {"runs"}); }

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
    const FolderBefore before = asItIs();
    ToolProcess build;
    ASSERT_TRUE(startTool(build, newBuild(), folder_ / "runs", point));
    stopTool(build, stop);
    ToolRun run = waitForTool(build);
    EXPECT_TRUE(failedLeavingAsItWas(run, out_, {}, before, stop.status));
    EXPECT_THAT(run.err, StartsWith("wordquill-words build: stopped; "));
}

TEST_P(StoppedBuild, IntoAFolderThatWasNotThereLeavesNone) {
    const auto& [stop, point] = GetParam();
    out_ = (folder_ / "one" / "two" / "words").string();
    const FolderBefore before = asItIs();
    ToolProcess build;
    ASSERT_TRUE(startTool(build, newBuild(), folder_ / "runs", point));
    stopTool(build, stop);
    EXPECT_TRUE(failedSaying(waitForTool(build), {"words was not created"}, stop.status));
    EXPECT_TRUE(isAsItWas(before));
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
class LastMoveStop : public BuildWords, public testing::WithParamInterface<Stop> {};

TEST_P(LastMoveStop, AsTheLastFileIsMovedInUndoesTheSwap) {
    const Stop& stop = GetParam();
    ASSERT_NO_FATAL_FAILURE(buildOld());
    const FolderBefore before = asItIs();
    ToolProcess build;
    ASSERT_TRUE(startTool(build, newBuild(), folder_ / "runs", "swapped"));
    stopTool(build, stop);
    resumeTool(build);
    EXPECT_TRUE(failedLeavingAsItWas(waitForTool(build), out_, {"stopped; "}, before, stop.status));
}

INSTANTIATE_TEST_SUITE_P(Stops, LastMoveStop, testing::ValuesIn(stopsOfThisSystem()),
                         [](const testing::TestParamInfo<Stop>& info) {
                             return std::string(info.param.name);
                         });

// nohup starts a program with hang-ups ignored: a build started so goes on
// through one and ends whole, as it would without it.
TEST_F(StoppedBuildTest, ByAHangUpIgnoredWhenItBeganGoesOn) {
    ASSERT_NO_FATAL_FAILURE(buildOld());
    std::vector<std::string> command = {"nohup", pausingToolProgram()};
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

class IgnoredStop : public BuildWords, public testing::WithParamInterface<Stop> {};

// A stop ignored when the build began (nohup's hang-up, the interrupt a
// shell leaves ignored in a job it starts in the background) that comes as
// the last file is moved in waits there, blocked, as any stop would: it is
// still no stop, and the swap is kept.
TEST_P(IgnoredStop, AsTheLastFileIsMovedInIsNoStop) {
    ASSERT_NO_FATAL_FAILURE(buildOld());
    const Stop& stop = GetParam();
    std::vector<std::string> command = {
        "sh", "-c", "trap '' " + std::to_string(stop.signal) + "; exec \"$0\" \"$@\"",
        pausingToolProgram()};
    for (const std::string& arg : newBuild()) command.push_back(arg);
    ToolProcess build;
    ASSERT_TRUE(startProgram(build, command, folder_ / "runs", "swapped"));
    stopTool(build, stop);
    resumeTool(build);
    ToolRun run = waitForTool(build);
    ASSERT_EQ(run.status, 0) << run.err;
    expectBuiltWords(out_, {{"apple", "a new fruit"}, {"zoo", "new animals"}});
    EXPECT_EQ(listFolder(out_).size(), 27u);
}

INSTANTIATE_TEST_SUITE_P(Stops, IgnoredStop, testing::ValuesIn(stopsOfThisSystem()),
                         [](const testing::TestParamInfo<Stop>& info) {
                             return std::string(info.param.name);
                         });
#endif

// The pauses are the tests' build's alone: the tool users get neither waits
// nor writes the file the variable names (here one of the user's own).
TEST_F(StoppedBuildTest, TheToolUsersGetHasNoPause) {
    ASSERT_NO_FATAL_FAILURE(buildOld());
    const fs::path file = folder_ / "mine.txt";
    writeBytes(file, "the user's own");
    for (const char* point : {"writing", "moving", "swapped"}) {
        const std::string setting = std::string(point) + ":" + file.u8string();
#ifdef _WIN32
        SetEnvironmentVariableA(kPauseVariable, setting.c_str());
#else
        setenv(kPauseVariable, setting.c_str(), 1);
#endif
        ToolRun run = runToolProcess(newBuild(), folder_ / "runs");
#ifdef _WIN32
        SetEnvironmentVariableA(kPauseVariable, nullptr);
#else
        unsetenv(kPauseVariable);
#endif
        EXPECT_EQ(run.status, 0) << point << ": " << run.err;
        EXPECT_EQ(readBytes(file), "the user's own") << point;
    }
    expectBuiltWords(out_, {{"apple", "a new fruit"}, {"zoo", "new animals"}});
}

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
    EXPECT_EQ(listFolder(out_).size(), 27u);       // the word files and the notes
    EXPECT_EQ(asItIs().listing.size(), 3u + 27u);  // the lists, the words folder and its files
}

// Killed with half its files moved in: the next build puts the old ones
// back before it builds, so that the folder is never half one and half the
// other.
TEST_F(KilledBuild, MidSwapIsUndoneByTheNextBuild) {
    ASSERT_NO_FATAL_FAILURE(buildOld());
    FolderBefore before = asItIs();
    ToolProcess build;
    ASSERT_TRUE(startTool(build, newBuild(), folder_ / "runs", "moving"));
    stopTool(build, kKill);
    EXPECT_EQ(waitForTool(build).status, kKill.status);
    EXPECT_NE(readBytes(folder_ / "words" / "a.txt"), before.listing.at("words/a.txt"));
    EXPECT_EQ(readBytes(folder_ / "words" / "z.txt"), before.listing.at("words/z.txt"));

    // A build that then fails leaves the old words whole.
    writeBytes(folder_ / "bad.tsv", "apple a fruit\n");
    before.leftOut.push_back("bad.tsv");
    ToolRun failed = runTool({"build", "--tsv", (folder_ / "bad.tsv").string(), "--out", out_});
    EXPECT_EQ(failed.status, 1);
    EXPECT_TRUE(isAsItWas(before));

    // And one that is killed so and then built again is the new words whole.
    ASSERT_TRUE(startTool(build, newBuild(), folder_ / "runs", "moving"));
    stopTool(build, kKill);
    EXPECT_EQ(waitForTool(build).status, kKill.status);
    ToolRun run = runTool(newBuild());
    ASSERT_EQ(run.status, 0) << run.err;
    expectBuiltWords(out_, {{"apple", "a new fruit"}, {"zoo", "new animals"}});
    EXPECT_EQ(listFolder(out_).size(), 27u);
}

// What a build that was killed leaves in its own folder, and what one that
// no build left would make the next build do: a build's own folder holds
// its mark, new/ and old/ with nothing but the files a build writes (the
// word files and the notices), and while it moves them in, the list of
// their names, each ended by a zero byte. Anything else (a list naming a
// path, a link, a FIFO or a device, a file of someone else's) makes the next
// build leave the folder and everything around it untouched, and fail with
// one line, since following it could move or remove files outside the words
// folder.
constexpr char kRefused[] =
    ".wordquill-build: is there, but not as a folder of a build of wordquill-words (";
constexpr char kLeftAlone[] = "; it is left alone: move it away to build into ";

// The folder a build leaves when it is killed, with the list of moves.
void writeMarkedWorkFolder(const fs::path& work, const std::string& moves) {
    writeBytes(work / "wordquill-words.txt", "wordquill-words build's own folder (process 1)\n");
    fs::create_directories(work / "new");
    fs::create_directories(work / "old");
    writeBytes(work / "moves", std::string("wordquill-words moves\0", 22) + moves);
}

// Builds the old words, writes a file of the user's beside the words folder,
// makes what stands in the build's own folder and builds the new words with
// run: the build refuses it with one line saying why, and leaves the folder
// and everything around it as they were.
class ForeignBuildFolder : public BuildWords {
  protected:
    void expectRefused(const std::function<void(const fs::path& work)>& make,
                       const std::function<ToolRun(const std::vector<std::string>&)>& run,
                       const char* why) {
        ASSERT_NO_FATAL_FAILURE(buildOld());
        writeBytes(folder_ / "elsewhere" / "precious.txt", "the user's, beside the words folder");
        make(folder_ / "words" / ".wordquill-build");
        if (testing::Test::IsSkipped() || testing::Test::HasFatalFailure()) return;
        const FolderBefore before = asItIs();
        EXPECT_TRUE(failedSaying(run(newBuild()), {kRefused + std::string(why), kLeftAlone}));
        EXPECT_TRUE(isAsItWas(before));
    }
};

// The list of a build of an earlier kind, which named a source and a
// destination for each move, paths inside the words folder; a file beside
// the words folder that such a list could reach.
std::string pair(const std::string& source, const std::string& destination) {
    return source + '\0' + destination + '\0';
}

struct LeftMoveListCase {
    const char* name;
    // What follows the list's head, given the test's folder.
    std::string (*moves)(const fs::path& folder);
    const char* why;  // what the message says of it
};

void PrintTo(const LeftMoveListCase& c, std::ostream* out) {
    *out << c.name;
}

class LeftMoveList : public ForeignBuildFolder,
                     public testing::WithParamInterface<LeftMoveListCase> {};

TEST_P(LeftMoveList, ThatNoBuildWroteMovesNothing) {
    expectRefused(
        [&](const fs::path& work) {
            writeMarkedWorkFolder(work, GetParam().moves(folder_));
#ifndef _WIN32
            fs::create_directory_symlink("../elsewhere", folder_ / "words" / "link");
#endif
        },
        runTool, GetParam().why);
}

INSTANTIATE_TEST_SUITE_P(
    Lists, LeftMoveList,
    testing::Values(
        LeftMoveListCase{
            "AListOfPathsOfAnEarlierBuild",
            [](const fs::path&) { return pair("a.txt", ".wordquill-build/old/a.txt"); },
            "its moves names \".wordquill-build/old/a.txt\""},
        // Undone, it would move the words folder's a.txt out of it.
        LeftMoveListCase{"AMoveFromOutsideTheFolder",
                         [](const fs::path& folder) {
                             return pair((folder / "elsewhere" / "a.txt").u8string(), "a.txt");
                         },
                         "its moves names \""},
        LeftMoveListCase{"ACutShortPath",
                         [](const fs::path&) { return std::string("a.txt\0old/a.t", 13); },
                         "its moves is no list of a build's"},
        LeftMoveListCase{"ACutShortName",
                         [](const fs::path&) { return std::string("a.txt\0b.t", 9); },
                         "its moves is no list of a build's"},
        // Each would move precious.txt into new/, which the next build
        // then removes, or the words folder's a.txt out to where it was.
        LeftMoveListCase{"AMoveUpOutOfTheFolder",
                         [](const fs::path&) {
                             return pair(".wordquill-build/new/p.txt", "../elsewhere/precious.txt");
                         },
                         "its moves names \".wordquill-build/new/p.txt\""},
        LeftMoveListCase{"AMoveBackOutOfTheFolder",
                         [](const fs::path&) { return pair("../elsewhere/precious.txt", "a.txt"); },
                         "its moves names \"../elsewhere/precious.txt\""},
        LeftMoveListCase{
            "AMoveThroughALinkInTheFolder",
            [](const fs::path&) { return pair(".wordquill-build/new/p.txt", "link/precious.txt"); },
            "its moves names \".wordquill-build/new/p.txt\""},
        // Root-relative on Windows ("\tmp\..." on the drive of the words
        // folder): not absolute there, and once taken as relative to the
        // words folder, a path into the whole drive.
        LeftMoveListCase{"AMoveToARootRelativePath",
                         [](const fs::path& folder) {
                             const fs::path outside = folder / "elsewhere" / "precious.txt";
                             return pair(
                                 ".wordquill-build/new/p.txt",
                                 (outside.root_directory() / outside.relative_path()).u8string());
                         },
                         "its moves names \".wordquill-build/new/p.txt\""},
        LeftMoveListCase{"ADriveRelativePath",
                         [](const fs::path&) { return pair("Z:precious.txt", "a.txt"); },
                         "its moves names \"Z:precious.txt\""},
        // A name of the build's own files, in a path.
        LeftMoveListCase{"ANameOfItsFilesInAFolder",
                         [](const fs::path&) { return std::string("new/a.txt\0", 10); },
                         "its moves names \"new/a.txt\""}),
    [](const testing::TestParamInfo<LeftMoveListCase>& info) {
        return std::string(info.param.name);
    });

// Killed as it writes the list of its moves: the list is not in place, no
// file is moved, and the next build clears what it left and builds whole.
TEST_F(KilledBuild, WhileWritingItsListOfMovesLeavesWhatTheNextBuildClears) {
    ASSERT_NO_FATAL_FAILURE(buildOld());
    const std::map<std::string, std::string> before = asItIs().listing;
    ToolProcess build;
    ASSERT_TRUE(startTool(build, newBuild(), folder_ / "runs", "listing"));
    stopTool(build, kKill);
    EXPECT_EQ(waitForTool(build).status, kKill.status);
    const fs::path work = folder_ / "words" / ".wordquill-build";
    EXPECT_TRUE(fs::exists(work / "moves.part"));
    EXPECT_FALSE(fs::exists(work / "moves"));
    std::map<std::string, std::string> after = asItIs().listing;
    for (auto file = after.begin(); file != after.end();)
        file = file->first.find(".wordquill-") != std::string::npos ? after.erase(file)
                                                                    : std::next(file);
    EXPECT_EQ(after, before);  // the old words, untouched

    ToolRun run = runTool(newBuild());
    ASSERT_EQ(run.status, 0) << run.err;
    expectBuiltWords(out_, {{"apple", "a new fruit"}, {"zoo", "new animals"}});
    EXPECT_EQ(listFolder(out_).size(), 27u);  // the word files and the notes
}

// Until the next build undoes a swap cut short, check fails the folder and
// says why; a killed build's folder with whole files beside it is told, and
// the verdict is the files'.
TEST_F(KilledBuild, MidSwapFailsTheCheckUntilTheNextBuild) {
    ASSERT_NO_FATAL_FAILURE(buildOld());
    ToolProcess build;
    ASSERT_TRUE(startTool(build, newBuild(), folder_ / "runs", "moving"));
    stopTool(build, kKill);
    EXPECT_EQ(waitForTool(build).status, kKill.status);
    ToolRun check = runTool({"check", out_});
    EXPECT_EQ(check.status, 1);
    EXPECT_THAT(check.out, HasSubstr(".wordquill-build: a build into " + out_ +
                                     " was killed while it moved its files in"));
    EXPECT_THAT(check.out, HasSubstr("check: FAILED: the files are half of one build and half "
                                     "of another until the next build\n"));

    ASSERT_TRUE(startTool(build, newBuild(), folder_ / "runs", "writing"));
    stopTool(build, kKill);
    EXPECT_EQ(waitForTool(build).status, kKill.status);
    check = runTool({"check", out_});
    EXPECT_EQ(check.status, 0) << check.out;
    EXPECT_THAT(check.out, HasSubstr(".wordquill-build: left by a build that was killed; the "
                                     "files are whole, and the next build into " +
                                     out_ + " removes it\n"));
    EXPECT_THAT(check.out, HasSubstr("check: ok: 3 words"));
}

// What stands in a build's own folder that no build put there, given the
// test's folder and the marked work folder: a process of its own, since on
// a build that follows it such a folder blocks or takes all memory.
struct OddWorkFolderCase {
    const char* name;
    void (*make)(const fs::path& folder, const fs::path& work);
    const char* why;  // what the message says of it
};

void PrintTo(const OddWorkFolderCase& c, std::ostream* out) {
    *out << c.name;
}

class OddWorkFolder : public ForeignBuildFolder,
                      public testing::WithParamInterface<OddWorkFolderCase> {};

TEST_P(OddWorkFolder, IsLeftAloneAndTheBuildFailsAtOnce) {
    expectRefused(
        [&](const fs::path& work) {
            writeBytes(folder_ / "elsewhere" / "a.txt",
                       "the user's a.txt, beside the words folder");
            GetParam().make(folder_, work);
        },
        [&](const std::vector<std::string>& args) {
            return runToolProcess(args, folder_ / "runs");
        },
        GetParam().why);
}

// A link where the build's folder or one of its own is, or GTEST_SKIP when
// this system cannot make one.
void makeFolderLink(const fs::path& target, const fs::path& link) {
#ifdef _WIN32
    // The C++ library of MinGW makes no links; Windows makes them so. Wine
    // says it made one and makes nothing.
    CreateSymbolicLinkW(link.c_str(), target.c_str(), SYMBOLIC_LINK_FLAG_DIRECTORY);
    DWORD attributes = GetFileAttributesW(link.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0)
        GTEST_SKIP() << "no link to a folder here";
#else
    std::error_code code;
    fs::create_directory_symlink(target, link, code);
    if (code) GTEST_SKIP() << "no link to a folder here: " << code.message();
#endif
}

const OddWorkFolderCase kOddWorkFolders[] = {
    {"ThatIsALinkToAFolderElsewhere",
     [](const fs::path& folder, const fs::path& work) {
         writeMarkedWorkFolder(folder / "elsewhere" / "work", pair("a.txt", "old/a.txt"));
         makeFolderLink(folder / "elsewhere" / "work", work);
     },
     "it is a link"},
    // Undone through the link, a list would move a.txt out of the words
    // folder; cleared, the link's target would be emptied.
    {"WhoseNewIsALinkElsewhere",
     [](const fs::path& folder, const fs::path& work) {
         writeMarkedWorkFolder(work, pair(".wordquill-build/new/a.txt", "a.txt"));
         fs::remove(work / "new");
         makeFolderLink(folder / "elsewhere", work / "new");
     },
     "its new is a link"},
    {"WhoseOldIsALinkElsewhere",
     [](const fs::path& folder, const fs::path& work) {
         writeMarkedWorkFolder(work, "");
         fs::remove(work / "moves");
         fs::remove(work / "old");
         makeFolderLink(folder / "elsewhere", work / "old");
     },
     "its old is a link"},
    {"WhoseMovesIsAFolder",
     [](const fs::path&, const fs::path& work) {
         writeMarkedWorkFolder(work, "");
         fs::remove(work / "moves");
         writeBytes(work / "moves" / "a.txt", "in a folder");
     },
     "its moves is a folder"},
    // Read whole, a list of a hundred million empty names.
    {"WhoseMovesIsAHundredMegabytesOfZeros",
     [](const fs::path&, const fs::path& work) {
         writeMarkedWorkFolder(work, "");
         writeSparse(work / "moves", "", 100'000'000);
     },
     "its moves holds 100000000 bytes, more than 4096"},
    // A file of someone else's, such as the very source of a build, and a
    // folder, in the build's own folders: clearing them would remove them.
    {"WithAFileOfSomeoneElsesInOld",
     [](const fs::path&, const fs::path& work) {
         writeMarkedWorkFolder(work, "");
         fs::remove(work / "moves");
         writeBytes(work / "new" / "a.txt", "apple#a fruit#");
         writeBytes(work / "old" / "my list.tsv", "apple\tmy own fruit\n");
     },
     "its old holds \"my list.tsv\", which no build writes"},
    {"WithAFolderInNew",
     [](const fs::path&, const fs::path& work) {
         writeMarkedWorkFolder(work, "");
         fs::remove(work / "moves");
         writeBytes(work / "new" / "a.txt" / "mine.txt", "the user's");
     },
     "its new/a.txt is a folder"},
    {"WithAFileOfSomeoneElsesInIt",
     [](const fs::path&, const fs::path& work) {
         writeMarkedWorkFolder(work, "");
         fs::remove(work / "moves");
         writeBytes(work / "new" / "b.txt", "banana#a fruit#");
         writeBytes(work / "notes.txt", "the user's");
     },
     "it holds \"notes.txt\", which no build makes there"},
    // Undone, it would move the user's folder m.txt into new/, where no
    // build removes it.
    {"WhoseMovesWouldMoveAFolderOfTheUsers",
     [](const fs::path& folder, const fs::path& work) {
         writeMarkedWorkFolder(work, std::string("m.txt\0", 6));
         fs::remove(folder / "words" / "m.txt");
         writeBytes(folder / "words" / "m.txt" / "mine.txt", "the user's");
     },
     "its moves would move the folder "},
#ifndef _WIN32
    {"WhoseMovesIsAFifo",
     [](const fs::path&, const fs::path& work) {
         writeMarkedWorkFolder(work, "");
         fs::remove(work / "moves");
         ASSERT_EQ(mkfifo((work / "moves").c_str(), 0600), 0);
     },
     "its moves is neither a file nor a folder"},
    {"WhoseMovesIsALinkToDevZero",
     [](const fs::path&, const fs::path& work) {
         writeMarkedWorkFolder(work, "");
         fs::remove(work / "moves");
         fs::create_symlink("/dev/zero", work / "moves");
     },
     "its moves is a link"},
    {"WhoseMarkIsALinkToAMarkElsewhere",
     [](const fs::path& folder, const fs::path& work) {
         writeMarkedWorkFolder(work, pair("a.txt", "../elsewhere/a.txt"));
         fs::rename(work / "wordquill-words.txt", folder / "elsewhere" / "mark.txt");
         fs::create_symlink("../../elsewhere/mark.txt", work / "wordquill-words.txt");
     },
     "it has no mark of one"},
#endif
};

INSTANTIATE_TEST_SUITE_P(Folders, OddWorkFolder, testing::ValuesIn(kOddWorkFolders),
                         [](const testing::TestParamInfo<OddWorkFolderCase>& info) {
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
    const FolderBefore before = asItIs();
    ToolRun run = runTool(newBuild());
    EXPECT_TRUE(failedSaying(run, {".wordquill-build: is there, but not as a folder of a build of "
                                   "wordquill-words (it has no mark of one); it is left alone"}));
    EXPECT_TRUE(isAsItWas(before));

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
