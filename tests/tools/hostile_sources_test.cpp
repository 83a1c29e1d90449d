#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "sources/source.h"
#include "sources/source_limits.h"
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
    const std::map<std::string, std::string> before = listFolder(out);
    args.push_back("--out");
    args.push_back(out.string());

    ToolRun run = runTool(args);

    EXPECT_EQ(run.status, 1) << run.out;
    EXPECT_EQ(run.out, "");
    EXPECT_THAT(run.err, StartsWith("wordquill-words build: "));
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    for (const std::string& words : source.expected) EXPECT_THAT(run.err, HasSubstr(words));
    const std::map<std::string, std::string> after = listFolder(out);
    EXPECT_TRUE(after == before) << "before:\n"
                                 << describeListing(before) << "after:\n"
                                 << describeListing(after);
}

INSTANTIATE_TEST_SUITE_P(Sources, HostileBuild, testing::ValuesIn(hostileSources()),
                         [](const testing::TestParamInfo<HostileSource>& info) {
                             return std::string(info.param.name);
                         });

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

}  // namespace
