/*
 * Tests a built folder through the tool's check command, then loads it into the shared wordStore
 * and looks up each word.
 */
#include "tests/tools/build_expectations.h"

#include <gtest/gtest.h>

#include "tests/core/entry_printer.h"
#include "tests/tools/tool_test_support.h"

void expectBuiltWords(const std::filesystem::path& words,
                      const std::vector<ExpectedWord>& expected) {
    // A file is required for every letter, even one without words.
    for (char c = 'a'; c <= 'z'; ++c) {
        EXPECT_TRUE(std::filesystem::is_regular_file(words / (std::string(1, c) + ".txt"))) << c;
    }
    ToolRun check = runTool({"check", words.string()});
    EXPECT_EQ(check.status, 0) << check.out << check.err;

    // loadWords takes the folder that holds the words folder.
    ASSERT_TRUE(loadWords(words.parent_path()));
    std::size_t total = 0;
    for (const LetterList& list : wordStore) total += list.size();
    // Lookups alone would miss surplus words.
    EXPECT_EQ(total, expected.size());
    for (const ExpectedWord& word : expected) {
        const Entry* found = findWord(word.word);
        ASSERT_NE(found, nullptr) << testing::PrintToString(word.word);
        EXPECT_EQ(found->meaning, word.meaning) << testing::PrintToString(word.word);
    }
}
