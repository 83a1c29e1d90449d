#include "tests/tools/hostile_build.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace fs = std::filesystem;

namespace {

using testing::HasSubstr;
using testing::StartsWith;

void writeKnownHome(const fs::path& home) {
    writeBytes(home / "words" / "a.txt", "apple#a fruit#aster#a flower#");
    writeBytes(home / "words" / "q.txt", "quill#a pen made from a feather#");
    writeBytes(home / "words" / "my notes.txt", "words to look up: quire, quoin\n");
    writeBytes(home / "words" / "old" / "z.txt", "zebra#a striped horse#");
    writeBytes(home / "my list.tsv", "quire\ttwenty-four sheets\n");
}

// A message is one line of text that a terminal shows as it is.
bool isOnePrintableLine(const std::string& text) {
    return !text.empty() && text.back() == '\n' &&
           std::none_of(text.begin(), text.end() - 1,
                        [](char c) { return static_cast<unsigned char>(c) < 0x20; });
}

void expectFailure(const HostileSource& source, const ToolRun& run) {
    EXPECT_EQ(run.status, 1) << run.out;
    EXPECT_EQ(run.out, "");
    EXPECT_THAT(run.err, StartsWith("wordquill-words build: "));
    EXPECT_TRUE(isOnePrintableLine(run.err)) << testing::PrintToString(run.err);
    for (const std::string& words : source.expected) EXPECT_THAT(run.err, HasSubstr(words));
}

void expectBuild(const HostileSource& source, const ToolRun& run, const fs::path& home) {
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    for (const std::string& line : source.expected) EXPECT_THAT(run.out, HasSubstr(line));
    expectBuiltWords(home / "words", source.words);
}

}  // namespace

std::vector<HostileSource> hostileSourcesThat(bool build) {
    std::vector<HostileSource> chosen;
    for (const HostileSource& source : hostileSources()) {
        if (source.words.empty() != build) chosen.push_back(source);
    }
    return chosen;
}

void expectSoundBuild(const HostileSource& source, const fs::path& folder, const ToolRunner& run) {
    std::vector<std::string> args = {"build"};
    for (const std::string& arg : source.write(folder / "source")) args.push_back(arg);
    ASSERT_FALSE(testing::Test::HasFailure());
    const fs::path home = folder / "home";
    writeKnownHome(home);
    const std::map<std::string, std::string> before = listFolder(home);
    args.push_back("--out");
    args.push_back((home / "words").string());

    const ToolRun result = run(args);

    std::map<std::string, std::string> after = listFolder(home);
    if (source.words.empty()) {
        expectFailure(source, result);
        EXPECT_TRUE(after == before) << "before:\n"
                                     << describeListing(before) << "after:\n"
                                     << describeListing(after);
        return;
    }
    expectBuild(source, result, home);
    for (const char* kept : {"my list.tsv", "words/my notes.txt", "words/old", "words/old/z.txt"})
        EXPECT_EQ(after[kept], before.at(kept)) << kept;
}
