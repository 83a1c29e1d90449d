#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#ifdef __linux__
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>
#endif

#include "output/pause_point.h"
#include "output/word_file_bytes.h"
#include "output/word_folder.h"
#include "output/work_folder.h"
#include "tests/tools/build_expectations.h"
#include "tests/tools/dictd_fixture.h"
#include "tests/tools/tool_process.h"
#include "tests/tools/tool_test_support.h"

namespace fs = std::filesystem;

namespace {

using testing::HasSubstr;

// A plain dictd dictionary, folder/new.index and new.dict: its info, then one
// word.
void writeNewDictd(const fs::path& folder) {
    writeDictd(folder / "new",
               {{"00-database-info", "Test info.\n"}, {"quill", "quill\n  a pen\n"}}, false);
}

// Builds a words folder the way a user has one: a build from an older list,
// a file of the user's own and a folder of the user's own.
void makeOldWords(const fs::path& folder) {
    writeBytes(folder / "old.tsv", "apple\tan old fruit\nmango\tan old mango\nzebra\told\n");
    ToolRun run = runTool(
        {"build", "--tsv", (folder / "old.tsv").string(), "--out", (folder / "words").string()});
    ASSERT_EQ(run.status, 0) << run.err;
    writeBytes(folder / "words" / "notes.txt", "the user's own notes");
    writeBytes(folder / "words" / "mine" / "keep.txt", "kept");
}

// Writes letters and extras into dir as a build does (build_command.cpp):
// openOutFolder, writeOutFolder and closeOutFolder, what the last could not
// remove at the end of the message.
bool writeAsABuild(const WordStore& letters, const std::vector<TextFile>& extras,
                   const fs::path& dir, std::string& error) {
    OutFolder folder;
    if (!openOutFolder(dir, "wordquill-words build: ", folder, error)) return false;
    bool done = writeOutFolder(folder, letters, extras, error);
    const std::string left = closeOutFolder(folder);
    if (!done) error += left;
    return done;
}

// A build that gets as far as writing and then meets a name in the words
// folder that is a folder: the words folder must stay as it was.
struct FailedBuildCase {
    const char* name;
    const char* folderInWords;  // the name that is a folder there
    bool needsRealWordNet;
    std::vector<std::string> (*source)(const fs::path& folder);
};

void PrintTo(const FailedBuildCase& c, std::ostream* out) {
    *out << c.name;
}

class FailedBuild : public ToolTest, public testing::WithParamInterface<FailedBuildCase> {};

TEST_P(FailedBuild, LeavesTheWordsFolderAsItWas) {
    const FailedBuildCase& c = GetParam();
    if (c.needsRealWordNet && !haveRealWordNet()) GTEST_SKIP() << "wordnet-base is not installed";
    makeOldWords(folder_);
    fs::remove(folder_ / "words" / c.folderInWords);
    writeBytes(folder_ / "words" / c.folderInWords / "inside.txt", "in the way");
    std::vector<std::string> args = c.source(folder_);
    args.insert(args.begin(), "build");
    args.insert(args.end(), {"--out", (folder_ / "words").string()});
    const FolderBefore before = folderBefore(folder_);

    ToolRun run = runTool(args);
    // Every file in the words folder as it was, and nothing new beside it.
    EXPECT_TRUE(failedLeavingAsItWas(run, folder_ / "words",
                                     {std::string(c.folderInWords) + ": is a folder"}, before));
}

INSTANTIATE_TEST_SUITE_P(
    Sources, FailedBuild,
    testing::Values(
        // The old tool had written a.txt to l.txt when it met m.txt.
        FailedBuildCase{"WordListWithAWordFileNameThatIsAFolder", "m.txt", false,
                        [](const fs::path& folder) {
                            writeBytes(folder / "new.tsv", "apple\ta new fruit\nzoo\tanimals\n");
                            return std::vector<std::string>{"--tsv", (folder / "new.tsv").string()};
                        }},
        // The old tool had written all 26 word files when it met INFO.txt.
        FailedBuildCase{
            "DictdWithItsInfoFileNameAFolder", "INFO.txt", false,
            [](const fs::path& folder) {
                writeNewDictd(folder);
                return std::vector<std::string>{"--dictd", (folder / "new.index").string()};
            }},
        FailedBuildCase{"WordNetWithItsLicenseFileNameAFolder", "LICENSE.txt", true,
                        [](const fs::path&) {
                            return std::vector<std::string>{"--wordnet", kRealWordNet};
                        }}));

using OutputFolder = ToolTest;

TEST_F(OutputFolder, ABuildReplacesTheFilesItWritesAndKeepsTheOthers) {
    makeOldWords(folder_);
    writeBytes(folder_ / "words" / "INFO.txt", "an older dictionary's info");
    // Folders that look like the tool's own but are the user's: neither is
    // used nor removed.
    writeBytes(folder_ / "words.wordquill-new" / "user.txt", "user");
    writeBytes(folder_ / "words.wordquill-old" / "user.txt", "user");
    writeNewDictd(folder_);
    std::map<std::string, std::string> before = listFolder(folder_);

    ToolRun run = runTool({"build", "--dictd", (folder_ / "new.index").string(), "--out",
                           (folder_ / "words").string()});
    ASSERT_EQ(run.status, 0) << run.err;
    // Only the new words: the old ones went with the files they were in.
    expectBuiltWords(folder_ / "words", {{"quill", "quill\r\n  a pen"}});
    EXPECT_EQ(readBytes(folder_ / "words" / "INFO.txt"), "Test info.");

    // The same files and folders as before, the word files and the info
    // changed, the user's own untouched.
    std::map<std::string, std::string> after = listFolder(folder_);
    for (auto& [name, bytes] : before) {
        ASSERT_EQ(after.count(name), 1u) << name;
        bool rewritten =
            name == "words/INFO.txt" || (name.size() == 11 && name.compare(0, 6, "words/") == 0 &&
                                         name.compare(7, 4, ".txt") == 0);
        if (!rewritten) {
            EXPECT_EQ(after[name], bytes) << name;
        }
    }
    EXPECT_EQ(after.size(), before.size());
    EXPECT_NE(after["words/a.txt"], before["words/a.txt"]);
}

TEST_F(OutputFolder, ABuildCreatesANestedFolderThatIsNotThere) {
    writeBytes(folder_ / "new.tsv", "apple\tfruit\n");
    fs::path words = folder_ / "one" / "two" / "words";
    ToolRun run =
        runTool({"build", "--tsv", (folder_ / "new.tsv").string(), "--out", words.string() + "/"});
    ASSERT_EQ(run.status, 0) << run.err;
    expectBuiltWords(words, {{"apple", "fruit"}});
    std::vector<std::string> names;
    for (auto& [name, bytes] : listFolder(folder_)) {
        if (name.compare(0, 14, "one/two/words/") != 0) names.push_back(name);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"new.tsv", "one", "one/two", "one/two/words"}));
    EXPECT_EQ(listFolder(words).size(), 26u);
}

TEST_F(OutputFolder, AnOutThatIsAFileIsLeftAsItWas) {
    writeBytes(folder_ / "new.tsv", "apple\tfruit\n");
    writeBytes(folder_ / "words", "a file, not a folder");
    const FolderBefore before = folderBefore(folder_);
    ToolRun run = runTool(
        {"build", "--tsv", (folder_ / "new.tsv").string(), "--out", (folder_ / "words").string()});
    EXPECT_TRUE(failedSaying(run, {"words: is a file, not a folder; it is left as it was"}));
    EXPECT_TRUE(isAsItWas(before));
}

#ifndef _WIN32
// A source whose words do not fit in memory ends the build with a message,
// and --out is left as it was: the tool as a process, within 256 MiB of
// address space, given 160 MiB of entries. (AddressSanitizer's shadow memory
// takes more address space than that bound leaves.)
TEST_F(OutputFolder, ASourceTooLargeForMemoryLeavesOutAsItWas) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer cannot run within a bound on address space";
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    GTEST_SKIP() << "AddressSanitizer cannot run within a bound on address space";
#endif
#endif
    std::string list;
    const std::string meaning(std::size_t{10} << 20, 'm');
    for (int i = 0; i < 16; ++i) list += "word" + std::to_string(i) + "\t" + meaning + "\n";
    writeBytes(folder_ / "big.tsv", list);
    list.clear();
    writeBytes(folder_ / "words" / "a.txt", "the last build's words");
    const std::map<std::string, std::string> before = listFolder(folder_ / "words");
    ToolRun run = runProgram(
        {"prlimit", "--as=" + std::to_string(std::size_t{256} << 20), toolProgram(), "build",
         "--tsv", (folder_ / "big.tsv").string(), "--out", (folder_ / "words").string()},
        folder_ / "runs");
    EXPECT_EQ(run.status, 1) << run.err;
    EXPECT_THAT(run.err, HasSubstr("out of memory: the source's words do not fit in this "
                                   "computer's memory; "));
    EXPECT_THAT(run.err, HasSubstr("words is left as it was"));
    EXPECT_EQ(listFolder(folder_ / "words"), before);
}
#endif

// The files a source was read from are never written over, whatever their
// names: a build refuses a folder where a file it would replace is one of
// them, and builds beside one it would not replace.
TEST_F(OutputFolder, ABuildNeverWritesOverItsSource) {
    makeOldWords(folder_);
    const fs::path words = folder_ / "words";
    writeBytes(words / "a.txt", "apple\ta list the user keeps as a.txt\n");
    fs::remove(words / "q.txt");
    fs::create_hard_link(folder_ / "old.tsv", words / "q.txt");
    const FolderBefore before = folderBefore(folder_);
    for (const fs::path& list : {words / "a.txt", folder_ / "old.tsv"}) {
        ToolRun run = runTool({"build", "--tsv", list.string(), "--out", words.string()});
        EXPECT_TRUE(failedLeavingAsItWas(
            run, words,
            {list.string() + ": is a file of the source and also the file ",
             "; a build does not give one file two roles: build into another folder; "},
            before));
    }

    fs::rename(words / "a.txt", words / "list.tsv");
    fs::remove(words / "q.txt");
    ToolRun run =
        runTool({"build", "--tsv", (words / "list.tsv").string(), "--out", words.string()});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(readBytes(words / "a.txt"), "apple#a list the user keeps as a.txt#");
    EXPECT_EQ(readBytes(words / "list.tsv"), "apple\ta list the user keeps as a.txt\n");
}

// A file that cannot be written once the new folder is half full: an extra
// written twice, which the second time is there already (a build writes
// only files it makes).
TEST_F(OutputFolder, AWriteThatFailsHalfWayLeavesNoTrace) {
    WordStore letters;
    letters[0] = {{"apple", "fruit"}};
    std::vector<TextFile> extras = {{"INFO.txt", "info"}, {"INFO.txt", "lost"}};
    std::string error;

    // Into a folder that is not there, with parents that are not there.
    EXPECT_FALSE(writeAsABuild(letters, extras, folder_ / "one" / "two" / "words", error));
    EXPECT_THAT(error, HasSubstr("INFO.txt: cannot be written"));
    EXPECT_THAT(error, HasSubstr("was not created"));
    EXPECT_TRUE(listFolder(folder_).empty());

    // Into a folder that is there.
    makeOldWords(folder_);
    const FolderBefore before = folderBefore(folder_);
    error.clear();
    EXPECT_FALSE(writeAsABuild(letters, extras, folder_ / "words", error));
    EXPECT_THAT(error, HasSubstr("INFO.txt: cannot be written"));
    EXPECT_THAT(error, HasSubstr("is left as it was"));
    EXPECT_TRUE(isAsItWas(before));
}

// A file a build writes is one it makes: a name that is there, a file or a
// link, fails the write and stays as it was, and so does what a link leads
// to, there or not.
TEST_F(OutputFolder, AFileIsWrittenOnlyWhereNothingIsThere) {
    writeBytes(folder_ / "a.txt", "the user's");
    writeBytes(folder_ / "elsewhere" / "b.txt", "the user's too");
    std::error_code code;
    fs::create_symlink("elsewhere/b.txt", folder_ / "b.txt", code);
    fs::create_symlink("elsewhere/c.txt", folder_ / "c.txt", code);
    const FolderBefore before = folderBefore(folder_);
    for (const char* name : {"a.txt", "b.txt", "c.txt"}) {
        if (!fs::exists(fs::symlink_status(folder_ / name))) continue;  // no links here
        std::string error;
        EXPECT_FALSE(writeNewFile(folder_ / name, "written", error)) << name;
        EXPECT_THAT(error, HasSubstr(std::string(name) + ": cannot be written: "));
    }
    EXPECT_TRUE(isAsItWas(before));
    EXPECT_FALSE(fs::exists(folder_ / "elsewhere" / "c.txt"));
    std::string error;
    ASSERT_TRUE(writeNewFile(folder_ / "d.txt", "written", error)) << error;
    EXPECT_EQ(readBytes(folder_ / "d.txt"), "written");
}

// A build writes the word files and the notices and nothing else: a file of
// another name, or a path, is refused before anything is written.
TEST_F(OutputFolder, WritesNoFileOfANameOtherThanItsOwn) {
    WordStore letters;
    letters[0] = {{"apple", "fruit"}};
    makeOldWords(folder_);
    const FolderBefore before = folderBefore(folder_);
    for (const char* name : {"notes.txt", "../x.txt", "old/z.txt", "A.TXT", "aa.txt"}) {
        std::string error;
        EXPECT_FALSE(writeAsABuild(letters, {{name, "text"}}, folder_ / "words", error));
        EXPECT_THAT(error, HasSubstr(": is not a word file or a notice, the files a build writes"));
        EXPECT_THAT(error, HasSubstr("is left as it was"));
        EXPECT_TRUE(isAsItWas(before));
    }
    // Into a folder that is not there: it is not made.
    std::string error;
    EXPECT_FALSE(writeAsABuild(letters, {{"my notes.txt", "text"}}, folder_ / "to", error));
    EXPECT_THAT(error, HasSubstr(": is not a word file or a notice, the files a build writes"));
    EXPECT_TRUE(isAsItWas(before));
}

#ifdef __linux__
// The folder append-only (chattr +a) while it is: names can be added to it,
// none removed or moved away.
class AppendOnly {
  public:
    explicit AppendOnly(const fs::path& folder) : folder_(folder) { set(true); }
    ~AppendOnly() {
        if (made_) set(false);
    }
    bool made() const { return made_; }

  private:
    void set(bool on) {
        int descriptor = open(folder_.c_str(), O_RDONLY | O_DIRECTORY);
        if (descriptor < 0) return;
        int flags = 0;
        if (ioctl(descriptor, FS_IOC_GETFLAGS, &flags) == 0) {
            flags = on ? flags | FS_APPEND_FL : flags & ~FS_APPEND_FL;
            made_ = ioctl(descriptor, FS_IOC_SETFLAGS, &flags) == 0 && on;
        }
        close(descriptor);
    }
    fs::path folder_;
    bool made_ = false;
};

// The build can make its lock and its own folder there, but neither move a
// word file away nor remove what it made: its message says so, instead of
// saying that the folder is as it was.
TEST_F(OutputFolder, ABuildThatCannotRemoveWhatItMadeSaysSo) {
    makeOldWords(folder_);
    writeNewDictd(folder_);
    ToolRun run;
    {
        AppendOnly appendOnly(folder_ / "words");
        if (!appendOnly.made()) GTEST_SKIP() << "no append-only folder here (chattr +a)";
        run = runTool({"build", "--dictd", (folder_ / "new.index").string(), "--out",
                       (folder_ / "words").string()});
    }
    EXPECT_EQ(run.status, 1);
    EXPECT_THAT(run.err, HasSubstr("a.txt: cannot be moved to"));
    EXPECT_THAT(run.err, HasSubstr("; but what the build made there cannot be removed: " +
                                   (folder_ / "words" / ".wordquill-build").string() + " ("));
    EXPECT_THAT(run.err,
                HasSubstr(" and " + (folder_ / "words" / ".wordquill-lock").string() + " ("));
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    // And the next build, the folder as it was, clears them.
    run = runTool({"build", "--dictd", (folder_ / "new.index").string(), "--out",
                   (folder_ / "words").string()});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_FALSE(fs::exists(folder_ / "words" / ".wordquill-build"));
    EXPECT_FALSE(fs::exists(folder_ / "words" / ".wordquill-lock"));
}
#endif

// A name made a folder while the build writes its files, as a process of its
// own, is found before they are moved in: the build fails, and the folder,
// the user's, stays where it is with all it holds.
TEST_F(OutputFolder, AFolderMadeInTheWayWhileTheBuildWritesIsFoundBeforeTheMove) {
    makeOldWords(folder_);
    writeNewDictd(folder_);
    // As the user leaves the words folder, by the end.
    FolderBefore before = folderBefore(folder_ / "words");
    before.listing["m.txt"] = "<folder>";
    before.listing["m.txt/inside.txt"] = "put here meanwhile";
    ToolProcess build;
    ASSERT_TRUE(startTool(build,
                          {"build", "--dictd", (folder_ / "new.index").string(), "--out",
                           (folder_ / "words").string()},
                          folder_ / "runs", "writing"));
    fs::remove(folder_ / "words" / "m.txt");
    writeBytes(folder_ / "words" / "m.txt" / "inside.txt", "put here meanwhile");
    resumeTool(build);
    EXPECT_TRUE(failedLeavingAsItWas(waitForTool(build), folder_ / "words",
                                     {"m.txt: is a folder, where the file m.txt is to be written"},
                                     before));
}

// The words a replacing build writes: a few, and 24 empty word files.
WordStore replacingWords() {
    WordStore letters;
    letters[0] = {{"apple", "new a"}};
    letters[1] = {{"bee", "new b"}};
    letters[25] = {{"zoo", "new z"}};
    return letters;
}

TEST_F(OutputFolder, ABuildMovesTheNewFilesInAndDropsTheOldOnes) {
    writeBytes(folder_ / "to" / "a.txt", "old a");
    writeBytes(folder_ / "to" / "other.txt", "other");
    const WordStore letters = replacingWords();
    std::string error;
    ASSERT_TRUE(writeAsABuild(letters, {{"INFO.txt", "new info"}}, folder_ / "to", error)) << error;
    // The new files in, the old a.txt gone with the build's own folder, the
    // other file kept.
    std::map<std::string, std::string> expected = {
        {"to", "<folder>"}, {"to/INFO.txt", "new info"}, {"to/other.txt", "other"}};
    for (int letter = 0; letter < kLetterCount; ++letter)
        expected[std::string("to/") + wordFileName(letter).text] = wordFileBytes(letters[letter]);
    EXPECT_EQ(listFolder(folder_), expected);
}

// A build that fails while it moves its files in: what it had moved goes
// back, and the folder is left as it was.
struct FailedMoveCase {
    const char* name;
    std::map<std::string, std::string> files;  // the test's folder: to/, the build's --out
    const char* goneWhileMoving;  // a file removed from the build's new/ once half are moved in
    const char* error;            // the file and the problem the error names
};

void PrintTo(const FailedMoveCase& c, std::ostream* out) {
    *out << c.name;
}

// What the pause at "moving" removes: the build is in-process, so the pause
// is a plain function, and the file a global it reads.
fs::path fileGoneWhileMoving;

void removeWhileMoving(const char* point) {
    if (std::string(point) == "moving") fs::remove(fileGoneWhileMoving);
}

class FailedMove : public ToolTest, public testing::WithParamInterface<FailedMoveCase> {
  protected:
    void TearDown() override {
        setPause(nullptr);
        ToolTest::TearDown();
    }
};

TEST_P(FailedMove, LeavesTheFolderAsItWas) {
    const FailedMoveCase& c = GetParam();
    for (const auto& [name, bytes] : c.files) writeBytes(folder_ / name, bytes);
    const FolderBefore before = folderBefore(folder_);
    if (c.goneWhileMoving != nullptr) {
        fileGoneWhileMoving = workFolderIn(folder_ / "to").fresh / c.goneWhileMoving;
        setPause(removeWhileMoving);
    }
    std::string error;
    EXPECT_FALSE(writeAsABuild(replacingWords(), {}, folder_ / "to", error));
    EXPECT_THAT(error, HasSubstr(c.error));
    EXPECT_THAT(error, HasSubstr("is left as it was"));
    EXPECT_TRUE(isAsItWas(before));
}

const FailedMoveCase kFailedMoves[] = {
    // z.txt, the last to move, is gone from the new files: by then a.txt and
    // the next are moved in, old a.txt and old z.txt moved out, and all of it
    // has to go back.
    {"AMoveThatFailsHalfWayIsUndone",
     {{"to/a.txt", "old a"}, {"to/z.txt", "old z"}, {"to/other.txt", "other"}},
     "z.txt",
     "z.txt: cannot be moved to"},
    {"NothingIsMovedWhenANameIsAFolder",
     {{"to/a.txt", "old a"}, {"to/b.txt/inside.txt", "in the way"}},
     nullptr,
     "b.txt: is a folder"},
};

INSTANTIATE_TEST_SUITE_P(Cases, FailedMove, testing::ValuesIn(kFailedMoves),
                         [](const testing::TestParamInfo<FailedMoveCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
