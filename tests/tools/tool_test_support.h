#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "store/entry.h"
#include "tests/support/file_bytes.h"

// What one run of wordquill-words reported.
struct ToolRun {
    int status = -1;
    std::string out;
    std::string err;
};

// Runs the tool in-process, as the command line "wordquill-words args...".
ToolRun runTool(const std::vector<std::string>& args);

// bytes compressed in the gzip format, as NAME.dict.dz and NAME.idx.gz are.
std::string gzipped(const std::string& bytes);

// Everything under dir: each path inside it, with a file's bytes or a mark
// for a folder ("<folder>") and for anything else, such as a FIFO ("<not a
// file>"). Two listings are equal when nothing was added, removed or changed.
std::map<std::string, std::string> listFolder(const std::filesystem::path& dir);

// A folder as it stood before a build: a build that fails or is stopped
// leaves it so, every file with its bytes, nothing removed and nothing added
// (neither the lock .wordquill-lock nor the build's own folder
// .wordquill-build stays). Paths of the listing that begin with a name of
// leftOut, such as the test's own scratch folder of runs, are not held.
struct FolderBefore {
    std::filesystem::path dir;
    std::vector<std::string> leftOut;
    std::map<std::string, std::string> listing;
};
FolderBefore folderBefore(const std::filesystem::path& dir,
                          const std::vector<std::string>& leftOut = {});

// Whether before.dir holds now what it held then; if not, which paths were
// added, removed or changed.
testing::AssertionResult isAsItWas(const FolderBefore& before);

// Whether run is a run that failed with its exit status and one printable
// line of message holding each of says, writing nothing on its output.
testing::AssertionResult failedSaying(const ToolRun& run, const std::vector<std::string>& says,
                                      int status = 1);

// Whether run is a build that failed so, its message ending by saying that
// out (named by its last part, in whatever form the system gives the rest:
// "/tmp/x/words" natively, "Z:\tmp\x\words" under Wine) is left as it
// was, and left before.dir as it was.
testing::AssertionResult failedLeavingAsItWas(const ToolRun& run, const std::filesystem::path& out,
                                              const std::vector<std::string>& says,
                                              const FolderBefore& before, int status = 1);

// Loads parent/words with importWords, the way the program does when started
// in parent, into an emptied wordStore. The current directory is restored.
bool loadWords(const std::filesystem::path& parent);

// The entry that the program's lookup of the typed text word lists under that
// very word, or nullptr.
const Entry* findWord(std::string_view word);

// "słowa-слова-λέξεις-日本", in UTF-8: a name in letters of code pages 1250,
// 1251 and 1253, and Japanese ones, which none of them holds.
constexpr const char* kNameBeyondAscii =
    "s\xC5\x82owa-\xD1\x81\xD0\xBB\xD0\xBE\xD0\xB2\xD0\xB0-"
    "\xCE\xBB\xCE\xAD\xCE\xBE\xCE\xB5\xCE\xB9\xCF\x82-\xE6\x97\xA5\xE6\x9C\xAC";

// The real English dictionary, where Debian's wordnet-base is installed.
constexpr const char* kRealWordNet = "/usr/share/wordnet";
bool haveRealWordNet();

// Builds the real WordNet into folder/words.
ToolRun buildRealWordNet(const std::filesystem::path& folder);

// Each test gets its own empty folder (makeOwnFolder), removed afterwards.
class ToolTest : public testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;
    std::filesystem::path folder_;
};
