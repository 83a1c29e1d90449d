#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "sources/source.h"
#include "sources/source_limits.h"
#include "tests/tools/hostile_build.h"
#include "tests/tools/tool_process.h"
#include "tests/tools/tool_test_support.h"

// Names the case in gtest's messages instead of dumping its bytes.
void PrintTo(const HostileSource& source, std::ostream* out) {
    *out << source.name;
}

namespace {

std::string caseName(const testing::TestParamInfo<HostileSource>& info) {
    return info.param.name;
}

class HostileBuild : public ToolTest, public testing::WithParamInterface<HostileSource> {};

// Whatever the source claims or inflates to, or whatever stands in the
// place of its files, the build stops with one printable line saying which
// file has which problem, exit status 1, and leaves --out as it was; and
// whatever meets the output folder, the build ends with one line saying why,
// and leaves --out and the folder it is in as they were.
TEST_P(HostileBuild, EndsWithOneMessageAndStatusOneAndLeavesOutAsItWas) {
    expectSoundBuild(GetParam(), folder_, runTool);
}

INSTANTIATE_TEST_SUITE_P(Sources, HostileBuild, testing::ValuesIn(hostileSourcesThat(false)),
                         caseName);

using HostileBuildBuilds = HostileBuild;

// A source that only looks odd builds: its words are written, the report
// says how it was read, and the user's own files stay as they were.
TEST_P(HostileBuildBuilds, WritesItsWordsAndKeepsTheUsersFiles) {
    expectSoundBuild(GetParam(), folder_, runTool);
}

INSTANTIATE_TEST_SUITE_P(Sources, HostileBuildBuilds, testing::ValuesIn(hostileSourcesThat(true)),
                         caseName);

using HostileProgram = HostileBuild;

// The program users get (under Wine wordquill-words.exe), as a process of its
// own, ends as the tool in-process does on the sources a user meets most:
// Notepad's UTF-16 lists, and what is no file where a file should be.
TEST_P(HostileProgram, EndsAsTheToolInProcessDoes) {
    expectSoundBuild(GetParam(), folder_, [&](const std::vector<std::string>& args) {
        return runToolProcess(args, folder_ / "runs");
    });
}

INSTANTIATE_TEST_SUITE_P(Sources, HostileProgram, testing::ValuesIn(hostileSourcesForTheProgram()),
                         caseName);

using testing::HasSubstr;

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
