#include "store/import_words.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "tests/core/entry_printer.h"
#include "tests/support/file_bytes.h"
#include "tests/support/own_folder.h"

namespace fs = std::filesystem;

namespace {

// Runs each test in a fresh, empty folder with an empty store, the way the
// program starts: importWords reads words/ from the current directory.
class ImportWords : public testing::Test {
  protected:
    void SetUp() override {
        home_ = fs::current_path();
        folder_ = makeOwnFolder();
        fs::current_path(folder_);
        wordStore = WordStore{};
    }
    void TearDown() override {
        fs::current_path(home_);
        removeOwnFolder(folder_);
        wordStore = WordStore{};
    }

    static void writeFile(const std::string& name, const std::string& bytes) {
        writeBytes(fs::path("words") / name, bytes);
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
        if (i == letterIndex('b')) continue;
        char c = letterAt(i);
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
    EXPECT_TRUE(wordStore[letterIndex('q')].empty());
    EXPECT_EQ(wordStore[letterIndex('r')].size(), 1u);
    EXPECT_EQ(wordStore[letterIndex('z')].size(), 1u);
}

TEST_F(ImportWords, MissingFileStopsTheLoadThere) {
    writeAllLetters();
    fs::remove("words/m.txt");
    EXPECT_FALSE(importWords());
    for (int i = 0; i < kLetterCount; ++i) {
        EXPECT_EQ(wordStore[i].size(), i < letterIndex('m') ? 1u : 0u) << letterAt(i);
    }
}

// Systems differ on a directory: some refuse to open it, some open it and
// cannot tell its size (Linux's tmpfs), some tell a size (ext4 one of 2^63 - 1,
// XFS a small one) and only fail the read. Each place is a file system to try.
TEST_F(ImportWords, DirectoryInPlaceOfAFileFails) {
    std::vector<fs::path> places = {folder_};
    std::error_code error;
    if (fs::is_directory("/dev/shm", error)) places.push_back("/dev/shm");
    for (const fs::path& place : places) {
        SCOPED_TRACE(place.string());
        fs::path here =
            place / (folder_.filename().string() + "-" +
                     std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
        fs::remove_all(here);
        fs::create_directories(here);
        fs::current_path(here);
        wordStore = WordStore{};
        writeAllLetters();
        fs::remove("words/k.txt");
        fs::create_directory("words/k.txt");
        EXPECT_FALSE(importWords());
        EXPECT_EQ(wordStore[letterIndex('j')].size(), 1u);
        EXPECT_TRUE(wordStore[letterIndex('k')].empty());
        LetterList list;
        EXPECT_FALSE(readWordFile("words/k.txt", list));
        EXPECT_TRUE(list.empty());
        fs::current_path(folder_);
        fs::remove_all(here);
    }
}

// Every byte of the file is read: the last record lacks its closing "#", so
// a read one byte short would cut its meaning.
TEST_F(ImportWords, ReadsTheLastByteOfAnUnclosedLastRecord) {
    writeAllLetters();
    writeFile("t.txt", "tea#a drink#tool#a thing to work with");
    ASSERT_TRUE(importWords());
    EXPECT_EQ(wordStore[letterIndex('t')],
              (LetterList{{"tea", "a drink"}, {"tool", "a thing to work with"}}));
    LetterList list;
    ASSERT_TRUE(readWordFile("words/t.txt", list));
    EXPECT_EQ(list, wordStore[letterIndex('t')]);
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
