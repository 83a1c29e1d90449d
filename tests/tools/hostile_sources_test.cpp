#include <gmock/gmock.h>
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

using testing::HasSubstr;
using testing::StartsWith;

// A user's folder: the --out folder, which already holds word files and a
// user's own files, and beside it a file of the user's.
void writeKnownHome(const fs::path& home) {
    writeBytes(home / "words" / "a.txt", "apple#a fruit#aster#a flower#");
    writeBytes(home / "words" / "q.txt", "quill#a pen made from a feather#");
    writeBytes(home / "words" / "my notes.txt", "words to look up: quire, quoin\n");
    writeBytes(home / "words" / "old" / "z.txt", "zebra#a striped horse#");
    writeBytes(home / "my list.tsv", "quire\ttwenty-four sheets\n");
}

// The sources of the table that must fail, or build.
std::vector<HostileSource> sourcesThat(bool build) {
    std::vector<HostileSource> chosen;
    for (const HostileSource& source : hostileSources()) {
        if (source.words.empty() != build) chosen.push_back(source);
    }
    return chosen;
}

std::string caseName(const testing::TestParamInfo<HostileSource>& info) {
    return info.param.name;
}

class HostileSourceRun : public ToolTest, public testing::WithParamInterface<HostileSource> {
  protected:
    fs::path home() const { return folder_ / "home"; }

    // Writes the source and the user's folder, and builds the source into it.
    ToolRun build() {
        std::vector<std::string> args = {"build"};
        for (const std::string& arg : GetParam().write(folder_ / "source")) args.push_back(arg);
        EXPECT_FALSE(HasFailure());
        writeKnownHome(home());
        before_ = listFolder(home());
        args.push_back("--out");
        args.push_back((home() / "words").string());
        return runTool(args);
    }

    std::map<std::string, std::string> before_;
};

using HostileBuild = HostileSourceRun;

// A message is one line of text a terminal shows as it is.
bool isOnePrintableLine(const std::string& text) {
    return !text.empty() && text.back() == '\n' &&
           std::none_of(text.begin(), text.end() - 1,
                        [](char c) { return static_cast<unsigned char>(c) < 0x20; });
}

// Whatever the source claims or inflates to, or whatever stands in the
// place of its files, the build stops with one printable line saying which
// file has which problem, exit status 1, and leaves --out and the folder it
// stands in as they were.
TEST_P(HostileBuild, EndsWithOneMessageAndStatusOneAndLeavesOutAsItWas) {
    const ToolRun run = build();

    EXPECT_EQ(run.status, 1) << run.out;
    EXPECT_EQ(run.out, "");
    EXPECT_THAT(run.err, StartsWith("wordquill-words build: "));
    EXPECT_TRUE(isOnePrintableLine(run.err)) << testing::PrintToString(run.err);
    for (const std::string& words : GetParam().expected) EXPECT_THAT(run.err, HasSubstr(words));
    const std::map<std::string, std::string> after = listFolder(home());
    EXPECT_TRUE(after == before_) << "before:\n"
                                  << describeListing(before_) << "after:\n"
                                  << describeListing(after);
}

INSTANTIATE_TEST_SUITE_P(Sources, HostileBuild, testing::ValuesIn(sourcesThat(false)), caseName);

using HostileBuildBuilds = HostileSourceRun;

// A source that only looks odd builds: its words are written, the report
// says how it was read, and the user's own files stay as they were.
TEST_P(HostileBuildBuilds, WritesItsWordsAndKeepsTheUsersFiles) {
    const ToolRun run = build();

    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    for (const std::string& line : GetParam().expected) EXPECT_THAT(run.out, HasSubstr(line));
    expectBuiltWords(home() / "words", GetParam().words);
    std::map<std::string, std::string> after = listFolder(home());
    for (const char* kept : {"my list.tsv", "words/my notes.txt", "words/old", "words/old/z.txt"})
        EXPECT_EQ(after[kept], before_[kept]) << kept;
}

INSTANTIATE_TEST_SUITE_P(Sources, HostileBuildBuilds, testing::ValuesIn(sourcesThat(true)),
                         caseName);

}  // namespace
