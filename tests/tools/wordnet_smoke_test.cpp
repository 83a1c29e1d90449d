#include <gtest/gtest.h>

#include "tests/tools/tool_test_support.h"

namespace fs = std::filesystem;

namespace {

// The real English dictionary, where Debian's wordnet-base is installed.
const char kWordNet[] = "/usr/share/wordnet";

using WordNetSmoke = ToolTest;

TEST_F(WordNetSmoke, BuildsTheRealDictionaryAndFindsKnownWords) {
    std::error_code code;
    if (!fs::is_regular_file(fs::path(kWordNet) / "index.noun", code))
        GTEST_SKIP() << "no WordNet database in " << kWordNet;
    ToolRun build =
        runTool({"build", "--wordnet", kWordNet, "--out", (folder_ / "words").string()});
    ASSERT_EQ(build.status, 0) << build.err;
    ToolRun check = runTool({"check", (folder_ / "words").string()});
    ASSERT_EQ(check.status, 0) << check.out;
    EXPECT_NE(check.out.find("check: ok"), std::string::npos) << check.out;

    ASSERT_TRUE(loadWords(folder_));
    std::size_t words = 0;
    for (const LetterList& list : wordStore) words += list.size();
    EXPECT_GT(words, 140000u);
    for (const char* word : {"dictionary", "quill", "new york", "zebra", "a"}) {
        const Entry* found = findWord(word);
        ASSERT_NE(found, nullptr) << word;
        EXPECT_EQ(found->meaning.rfind("1. (", 0), 0u) << word << ": " << found->meaning;
    }
    EXPECT_NE(findWord("quill")->meaning.find("pen made from a bird's feather"), std::string::npos);
    // The license travels with the word files.
    EXPECT_NE(readBytes(folder_ / "words" / "LICENSE.txt").find("Princeton University"),
              std::string::npos);
}

}  // namespace
