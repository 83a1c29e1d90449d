#include "store/import_words.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/core/entry_printer.h"

namespace fs = std::filesystem;

namespace {

// Runs each test in a fresh, empty folder with an empty store, the way the
// program starts: importWords reads words/ from the current directory.
class ImportWords : public testing::Test {
  protected:
    void SetUp() override {
        home_ = fs::current_path();
        folder_ = fs::temp_directory_path() /
                  ("wordquill-import-" +
                   std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        fs::current_path(folder_);
        wordStore = WordStore{};
    }
    void TearDown() override {
        fs::current_path(home_);
        fs::remove_all(folder_);
        wordStore = WordStore{};
    }

    static void writeFile(const std::string& name, const std::string& bytes) {
        fs::create_directories("words");
        std::ofstream("words/" + name, std::ios::binary) << bytes;
    }
    // Every letter file holds one record, "<letter>word#<letter> meaning#".
    static void writeAllLetters() {
        for (char c = 'a'; c <= 'z'; ++c) {
            writeFile(std::string(1, c) + ".txt",
                      std::string(1, c) + "word#" + std::string(1, c) + " meaning#");
        }
    }

    fs::path home_;
    fs::path folder_;
};

TEST_F(ImportWords, ReadsAllTwentySixFilesInFileOrder) {
    writeAllLetters();
    writeFile("b.txt", "bz#last first#ba#\r\nsecond#ba#dup#");
    ASSERT_TRUE(importWords());
    for (int i = 0; i < kLetterCount; ++i) {
        if (i == 1) continue;
        char c = static_cast<char>('a' + i);
        ASSERT_EQ(wordStore[i].size(), 1u) << c;
        EXPECT_EQ(wordStore[i][0],
                  (Entry{std::string(1, c) + "word", std::string(1, c) + " meaning"}));
    }
    EXPECT_EQ(wordStore[1],
              (LetterList{{"bz", "last first"}, {"ba", "\r\nsecond"}, {"ba", "dup"}}));
}

TEST_F(ImportWords, EmptyFileGivesEmptyListAndGoesOn) {
    writeAllLetters();
    writeFile("q.txt", "");
    ASSERT_TRUE(importWords());
    EXPECT_TRUE(wordStore['q' - 'a'].empty());
    EXPECT_EQ(wordStore['r' - 'a'].size(), 1u);
    EXPECT_EQ(wordStore['z' - 'a'].size(), 1u);
}

TEST_F(ImportWords, MissingFileStopsTheLoadThere) {
    writeAllLetters();
    fs::remove("words/m.txt");
    EXPECT_FALSE(importWords());
    for (int i = 0; i < kLetterCount; ++i) {
        EXPECT_EQ(wordStore[i].size(), i < 'm' - 'a' ? 1u : 0u) << static_cast<char>('a' + i);
    }
}

TEST_F(ImportWords, DirectoryInPlaceOfAFileFails) {
    writeAllLetters();
    fs::remove("words/k.txt");
    fs::create_directory("words/k.txt");
    EXPECT_FALSE(importWords());
    EXPECT_EQ(wordStore['j' - 'a'].size(), 1u);
    EXPECT_TRUE(wordStore['k' - 'a'].empty());
}

TEST_F(ImportWords, NoWordsFolderFailsWithAnEmptyStore) {
    EXPECT_FALSE(importWords());
    for (const LetterList& list : wordStore) EXPECT_TRUE(list.empty());
}

TEST_F(ImportWords, NamesAreRelativeToTheCurrentDirectory) {
    writeAllLetters();
    fs::create_directory("elsewhere");
    fs::current_path("elsewhere");
    EXPECT_FALSE(importWords());
}

}  // namespace
