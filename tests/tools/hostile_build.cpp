/*
 * Picks cases out of the hostile table and puts one through a build. The case's files and the
 * folder around OUT are laid out first, that folder is recorded, the build runs, and the record is
 * compared with what is there afterwards. The case's expected status decides which checks apply.
 */
#include "tests/tools/hostile_build.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace fs = std::filesystem;

namespace {

using testing::HasSubstr;
using testing::StartsWith;

void expectBuild(const HostileSource& source, const ToolRun& run, const fs::path& out) {
    // Ends this helper only: the caller still compares the user's files after a failed build.
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    for (const std::string& line : source.expected) EXPECT_THAT(run.out, HasSubstr(line));
    expectBuiltWords(out, source.words);
}

}  // namespace

std::vector<HostileSource> hostileSourcesThat(bool build) {
    std::vector<HostileSource> chosen;
    for (const HostileSource& source : hostileSources()) {
        if ((source.status == 0) == build) chosen.push_back(source);
    }
    return chosen;
}

std::vector<HostileSource> hostileSourcesForTheProgram() {
    std::vector<HostileSource> chosen;
    for (const HostileSource& source : hostileSources()) {
        if (source.asProgramToo) chosen.push_back(source);
    }
    return chosen;
}

void expectSoundBuild(const HostileSource& source, const fs::path& folder, const ToolRunner& run) {
    std::vector<std::string> args = {"build"};
    for (const std::string& arg : source.write(folder / "source")) args.push_back(arg);
    // source.write reports a broken fixture through EXPECT, which does not stop the test, so it
    // stops here.
    ASSERT_FALSE(testing::Test::HasFailure());
    const fs::path parent = folder / "parent";
    std::string out = (parent / "words").string();
    if (source.out != nullptr) {
        fs::create_directories(parent);
        out = source.out(parent);
        if (out.empty()) GTEST_SKIP() << "this system cannot make the case";
    } else {
        writeKnownWords(out);
        writeBytes(parent / "my list.tsv", "quire\ttwenty-four sheets\n");
    }
    // Taken after source.write, which may itself put a key into parent.
    const FolderBefore before = folderBefore(parent);
    // OUT stays the last argument, since outOf and runBesideABuildTwoAbove find it there.
    args.push_back("--out");
    args.push_back(out);

    const ToolRun result = source.run != nullptr ? source.run(args, folder) : run(args);

    if (source.status != 0) {
        // A message is one line of text that a terminal shows as it is.
        EXPECT_TRUE(failedSaying(result, source.expected, source.status));
        EXPECT_THAT(result.err, StartsWith("wordquill-words build: "));
        EXPECT_TRUE(isAsItWas(before));
        return;
    }
    std::map<std::string, std::string> after = listFolder(parent);
    expectBuild(source, result, out);
    // A case that builds must leave source.out null: at() throws unless writeKnownWords laid these
    // out.
    for (const char* kept : {"my list.tsv", "words/my notes.txt", "words/old", "words/old/z.txt"})
        EXPECT_EQ(after[kept], before.listing.at(kept)) << kept;
}
