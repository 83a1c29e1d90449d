// Files and folders named beyond ASCII: a source and an --out folder named
// in Polish, Russian, Greek and Japanese letters build into a folder of
// exactly that name, and every report and message names them as they are.
// Under Wine the Windows build runs these tests under the locale of each of
// those code pages too (tests/tools/CMakeLists.txt), where the ANSI code
// page holds some of the letters and never the Japanese ones: the tool in
// this process, and wordquill-words.exe started with its command line in
// UTF-16, as Explorer and a console start it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "tests/tools/dictd_fixture.h"
#include "tests/tools/tool_process.h"
#include "tests/tools/tool_test_support.h"
#include "text/utf8.h"

#ifdef _WIN32
#include <windows.h>

#include "tests/support/windows_text.h"
#endif

namespace fs = std::filesystem;

namespace {

using testing::HasSubstr;
using Names = std::set<std::string>;

const std::string kName = kNameBeyondAscii;
// "słownik 日", a folder the build makes on the way to --out.
const std::string kParent = "s\xC5\x82ownik \xE6\x97\xA5";

// A word list with a Polish meaning: "ł" is 0xB3 in code page 1250.
const char kList[] = "apple\tjab\xC5\x82ko\nzebra\ta striped horse\n";
const char kAppleFile[] = "apple#jab\xB3ko#";

// The tool in this process, or as the program users get.
struct Runner {
    const char* name;
    bool asProcess;
};

void PrintTo(const Runner& runner, std::ostream* out) {
    *out << runner.name;
}

// What the system names the entries of dir, in UTF-8 (the C++ library's own
// conversion, not the tool's).
Names namesIn(const fs::path& dir) {
    Names names;
    std::error_code code;
    for (const fs::directory_entry& entry : fs::directory_iterator(dir, code))
        names.insert(entry.path().filename().u8string());
    return names;
}

class NamesBeyondAscii : public ToolTest, public testing::WithParamInterface<Runner> {
  protected:
    void SetUp() override {
        ToolTest::SetUp();
#ifdef _WIN32
        // The locale each CTest test of these asks Wine for.
        if (const unsigned page = codePageOfTheRun()) {
            ASSERT_EQ(GetACP(), page);
        }
#endif
        runs_ = folder_ / "runs";
        fs::create_directory(runs_);
    }

    ToolRun tool(const std::vector<std::string>& args) {
        return GetParam().asProcess ? runToolProcess(args, runs_) : runTool(args);
    }

    fs::path runs_;  // where the process's output goes
};

TEST_P(NamesBeyondAscii, BuildIntoAFolderOfExactlyThatNameAndTheReportNamesIt) {
    const fs::path source = folder_ / fs::u8path(kName + ".tsv");
    writeBytes(source, kList);
    const fs::path out = folder_ / fs::u8path(kParent) / fs::u8path(kName);
    ToolRun run =
        tool({"build", "--tsv", source.u8string(), "--out", out.u8string(), "--codepage", "1250"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_THAT(run.out,
                HasSubstr("read 2 entries from the word list " + source.u8string() + "\n"));
    EXPECT_THAT(run.out, HasSubstr("wrote 2 words to " + out.u8string() + " (a.txt to z.txt"));
    EXPECT_EQ(run.err, "");
    // Those names and nothing else, such as a name of the ANSI code page's.
    EXPECT_EQ(namesIn(folder_), (Names{kName + ".tsv", kParent, "runs"}));
    EXPECT_EQ(namesIn(folder_ / fs::u8path(kParent)), Names{kName});
    EXPECT_EQ(namesIn(out).size(), 26u);
    EXPECT_EQ(readBytes(out / "a.txt"), kAppleFile);
    EXPECT_EQ(readBytes(out / "z.txt"), "zebra#a striped horse#");

    ToolRun check = tool({"check", out.u8string()});
    EXPECT_EQ(check.status, 0) << check.out << check.err;
    EXPECT_THAT(check.out, HasSubstr("check: ok: 2 words in 26 files"));
}

// A dictd source finds its definitions beside its index by its name.
TEST_P(NamesBeyondAscii, BuildADictdSourceWhoseFilesAreNamedSo) {
    const fs::path base = folder_ / fs::u8path(kName);
    writeDictd(base, {{"apple", "a fruit"}, {"zebra", "a striped horse"}}, true);
    const fs::path index = fs::u8path(base.u8string() + ".index");
    const fs::path out = folder_ / fs::u8path(kName + " words");
    ToolRun run =
        tool({"build", "--dictd", index.u8string(), "--out", out.u8string(), "--codepage=1250"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_THAT(run.out, HasSubstr(" " + index.u8string() + "\n"));
    EXPECT_EQ(readBytes(out / "a.txt"), "apple#a fruit#");
    EXPECT_EQ(namesIn(folder_),
              (Names{kName + ".index", kName + ".dict.dz", kName + " words", "runs"}));
}

// The key to the X-SAMPA is written to a file of exactly its name, and
// WordNet's exception lists are read from a folder named so.
TEST_P(NamesBeyondAscii, WriteTheKeyAndReadTheIrregularFormsNamedSo) {
    const fs::path source = folder_ / "list.tsv";
    writeBytes(source, "go\tp\xC3\xB3j\xC5\x9B\xC4\x87 /\xC9\xA1\xC9\x99\xCA\x8A/\n");
    const fs::path forms = folder_ / fs::u8path(kName);
    writeBytes(forms / "verb.exc", "went go\n");
    const fs::path key = folder_ / fs::u8path(kParent + ".txt");
    const fs::path out = folder_ / "words";
    ToolRun run =
        tool({"build", "--tsv", source.u8string(), "--out", out.u8string(), "--codepage", "1250",
              "--irregular-forms", forms.u8string(), "--pronunciation-key", key.u8string()});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_THAT(run.out, HasSubstr("exception lists in " + forms.u8string() + " an entry"));
    EXPECT_THAT(run.out, HasSubstr("X-SAMPA symbols it wrote to " + key.u8string() + "\n"));
    EXPECT_EQ(readBytes(out / "w.txt"), "went#form of the verb go\r\np\xF3j\x9C\xE6 /g@U/#");
    EXPECT_EQ(namesIn(folder_), (Names{"list.tsv", kName, kParent + ".txt", "words", "runs"}));
    EXPECT_THAT(readBytes(key), HasSubstr("@\t\xC9\x99\tmid central vowel (schwa)\n"));
}

TEST_P(NamesBeyondAscii, MessagesNameAMissingSourceAndFolderAsTheyAre) {
    const fs::path source = folder_ / fs::u8path(kName + ".tsv");
    const fs::path out = folder_ / fs::u8path(kName);
    ToolRun check = tool({"check", out.u8string()});
    EXPECT_EQ(check.status, 1);
    EXPECT_EQ(check.err, "wordquill-words check: " + out.u8string() + " is not a folder\n");

    ToolRun build = tool({"build", "--tsv", source.u8string(), "--out", out.u8string()});
    EXPECT_EQ(build.status, 1);
    EXPECT_THAT(build.err, HasSubstr("wordquill-words build: " + source.u8string() +
                                     ": cannot be opened for reading"));
    // The system's message of it too, on Windows in the user's language.
    EXPECT_TRUE(isValidUtf8(build.err)) << build.err;
    EXPECT_EQ(namesIn(folder_), Names{"runs"});

    // A folder of exception lists that is not there.
    writeBytes(folder_ / "list.tsv", kList);
    const fs::path forms = folder_ / fs::u8path(kParent);
    build = tool({"build", "--tsv", (folder_ / "list.tsv").u8string(), "--out", out.u8string(),
                  "--irregular-forms", forms.u8string()});
    EXPECT_EQ(build.status, 1);
    EXPECT_THAT(build.err, HasSubstr("adv.exc in " + forms.u8string() + "\n"));
    EXPECT_EQ(namesIn(folder_), (Names{"list.tsv", "runs"}));
}

INSTANTIATE_TEST_SUITE_P(Tool, NamesBeyondAscii,
                         testing::Values(Runner{"InProcess", false}, Runner{"AsAProcess", true}),
                         [](const testing::TestParamInfo<Runner>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
