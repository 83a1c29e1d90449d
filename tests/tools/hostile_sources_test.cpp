#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "tests/tools/hostile_sources.h"
#include "tests/tools/tool_test_support.h"

namespace fs = std::filesystem;

// Names the case in gtest's messages instead of dumping its bytes.
void PrintTo(const HostileSource& source, std::ostream* out) {
    *out << source.name;
}

namespace {

// Every file and folder under folder, by its path there, with its bytes; a
// file too large to be one of the known ones by its size alone, so that a
// build that wrote hundreds of megabytes fails the test without printing them.
std::map<std::string, std::string> listFiles(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        std::string& about = files[fs::relative(entry.path(), folder).generic_string()];
        if (entry.is_directory())
            about = "(a folder)";
        else if (entry.file_size() > 4096)
            about = "(" + std::to_string(entry.file_size()) + " bytes)";
        else
            about = readBytes(entry.path());
    }
    return files;
}

// An --out folder that already holds word files and a user's own files.
void writeKnownOut(const fs::path& out) {
    writeBytes(out / "a.txt", "apple#a fruit#aster#a flower#");
    writeBytes(out / "q.txt", "quill#a pen made from a feather#");
    writeBytes(out / "my notes.txt", "words to look up: quire, quoin\n");
    writeBytes(out / "old" / "z.txt", "zebra#a striped horse#");
}

class HostileBuild : public ToolTest, public testing::WithParamInterface<HostileSource> {};

// Whatever the source claims or inflates to, the build stops at a bound with
// one line saying which file passed which bound, exit status 1, and leaves
// --out as it was.
TEST_P(HostileBuild, EndsWithOneMessageAndStatusOneAndLeavesOutAsItWas) {
    const HostileSource& source = GetParam();
    std::vector<std::string> args = {"build"};
    for (const std::string& arg : source.write(folder_ / "source")) args.push_back(arg);
    ASSERT_FALSE(HasFatalFailure());
    const fs::path out = folder_ / "words";
    writeKnownOut(out);
    const std::map<std::string, std::string> before = listFiles(out);
    args.push_back("--out");
    args.push_back(out.string());

    ToolRun run = runTool(args);

    EXPECT_EQ(run.status, 1) << run.out;
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err.rfind("wordquill-words build: ", 0), 0u) << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    for (const std::string& words : source.expected)
        EXPECT_NE(run.err.find(words), std::string::npos) << "expected: " << words << "\n"
                                                          << run.err;
    EXPECT_EQ(listFiles(out), before);
}

INSTANTIATE_TEST_SUITE_P(Sources, HostileBuild, testing::ValuesIn(hostileSources()),
                         [](const testing::TestParamInfo<HostileSource>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
