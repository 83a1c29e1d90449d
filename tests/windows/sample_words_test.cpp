// The small hand-written dictionary in res/sample-words must load, and each
// of its lists must be in the order the search relies on.
#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <string>

#include "store/byte_order.h"
#include "store/entry.h"
#include "store/import_words.h"
#include "tests/support/own_folder.h"
#include "tests/windows/test_folder.h"

namespace {

TEST(SampleWords, LoadsWholeAndSorted) {
    std::string folder = makeOwnFolder().string();
    std::filesystem::copy(hostPath(WORDQUILL_SAMPLE_WORDS), folder + "\\words");
    char home[MAX_PATH];
    GetCurrentDirectoryA(MAX_PATH, home);
    ASSERT_TRUE(SetCurrentDirectoryA(folder.c_str()));
    wordStore = WordStore{};
    bool loaded = importWords();
    SetCurrentDirectoryA(home);
    removeOwnFolder(folder);
    ASSERT_TRUE(loaded);

    std::size_t total = 0;
    for (int letter = 0; letter < kLetterCount; ++letter) {
        const LetterList& list = wordStore[letter];
        total += list.size();
        for (std::size_t i = 0; i < list.size(); ++i) {
            SCOPED_TRACE(list[i].word);
            EXPECT_EQ(list[i].word[0], 'a' + letter);
            EXPECT_FALSE(list[i].meaning.empty());
            if (i > 0) {
                EXPECT_FALSE(ordersBefore(list[i].word, list[i - 1].word));
            }
        }
    }
    EXPECT_GE(total, 30u);
    // Its showpiece is the words that begin with "qu".
    EXPECT_GE(wordStore['q' - 'a'].size(), 10u);
}

}  // namespace
