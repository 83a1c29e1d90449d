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

class HostileBuild : public ToolTest, public testing::WithParamInterface<HostileSource> {};

// Whatever the source claims or inflates to, the build stops at a bound with
// one line saying which file passed which bound, exit status 1, and leaves
// --out as it was; and whatever meets the output folder, the build ends with
// one line saying why, and leaves --out and the folder it is in as they were.
TEST_P(HostileBuild, EndsWithOneMessageAndStatusOneAndLeavesOutAsItWas) {
    const HostileSource& source = GetParam();
    std::vector<std::string> args = {"build"};
    for (const std::string& arg : source.write(folder_ / "source")) args.push_back(arg);
    ASSERT_FALSE(HasFatalFailure());
    const fs::path parent = folder_ / "parent";
    std::string out = (parent / "words").string();
    if (source.out != nullptr) {
        fs::create_directories(parent);
        out = source.out(parent);
        if (out.empty()) GTEST_SKIP() << "this system cannot make the case";
    } else {
        writeKnownWords(out);
    }
    const std::map<std::string, std::string> before = listFolder(parent);
    args.push_back("--out");
    args.push_back(out);

    ToolRun run = source.run != nullptr ? source.run(args, folder_) : runTool(args);

    EXPECT_EQ(run.status, source.status) << run.out;
    EXPECT_EQ(run.out, "");
    EXPECT_THAT(run.err, StartsWith("wordquill-words build: "));
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    for (const std::string& words : source.expected) EXPECT_THAT(run.err, HasSubstr(words));
    const std::map<std::string, std::string> after = listFolder(parent);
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
