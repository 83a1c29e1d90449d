// Wordquill.exe as a process of its own under bad conditions: word files that
// are missing, empty, garbage, huge or held open by another program, and a
// word box driven harder than a person could. Every run ends either with the
// program answering lookups or with its "Importing Words Failed" report and
// exit code 0, and no run writes anything (checked by WatchedRun).
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "res/resource_ids.h"
#include "store/word_file.h"
#include "tests/support/file_bytes.h"
#include "tests/windows/generated_words.h"
#include "tests/windows/list_box_words.h"
#include "tests/windows/program_harness.h"
#include "tests/windows/test_folder.h"
#include "tests/windows/watched_run.h"

namespace {

using testing::Contains;
using Items = std::vector<std::string>;

// Any fixed seed does; a failure then repeats exactly.
constexpr std::uint32_t kSeed = 6;

std::string wordFile(const std::string& folder, char letter) {
    return folder + "\\words\\" + letter + ".txt";
}

// Opens a word file for reading and writing, as an editor that has it open
// would, sharing it only as shareMode allows; the test closes it after the run.
void holdOpen(const std::string& path, DWORD shareMode, std::vector<HANDLE>& held) {
    HANDLE file = CreateFileA(path.c_str(), GENERIC_READ | GENERIC_WRITE, shareMode, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE) << path;
    held.push_back(file);
}

// What one case lays out in the program's folder before the run. words is
// what the program must then show, for the cases in which it loads.
struct BadFolder {
    const char* name;
    void (*arrange)(const std::string& folder, Dictionary& words, std::vector<HANDLE>& held);
};

void PrintTo(const BadFolder& folder, std::ostream* out) {
    *out << folder.name;
}

std::string caseName(const testing::TestParamInfo<BadFolder>& info) {
    return info.param.name;
}

// A small dictionary for the cases that need whole word files.
void writeSmallDictionary(const std::string& folder, Dictionary& words) {
    words = generateDictionary(kSeed, 1000);
    writeWords(folder, words);
}

// A run in the folder that one case laid out.
class BadFolderRun : public WatchedRun, public testing::WithParamInterface<BadFolder> {
  protected:
    void arrangeAndStart() {
        GetParam().arrange(folder_, words_, heldFiles_);
        ASSERT_FALSE(HasFatalFailure());
        start();
    }

    Dictionary words_;
};

// ---------------------------------------------------------------------------
// Folders from which the load must fail.

class FailingLoad : public BadFolderRun {};

TEST_P(FailingLoad, ReportsImportingWordsFailedAndEndsWithZero) {
    ASSERT_NO_FATAL_FAILURE(arrangeAndStart());
    expectImportFailureReported();
}

const BadFolder kFailingFolders[] = {
    {"NoWordsFolder", [](const std::string&, Dictionary&, std::vector<HANDLE>&) {}},
    {"MissingM",
     [](const std::string& folder, Dictionary& words, std::vector<HANDLE>&) {
         writeSmallDictionary(folder, words);
         DeleteFileA(wordFile(folder, 'm').c_str());
     }},
    {"FolderNamedK",
     [](const std::string& folder, Dictionary& words, std::vector<HANDLE>&) {
         writeSmallDictionary(folder, words);
         DeleteFileA(wordFile(folder, 'k').c_str());
         CreateDirectoryA(wordFile(folder, 'k').c_str(), nullptr);
     }},
    // Checked with a probe under Wine: a handle without FILE_SHARE_READ makes
    // every later open for reading fail with ERROR_SHARING_VIOLATION.
    {"MHeldWithoutSharing",
     [](const std::string& folder, Dictionary& words, std::vector<HANDLE>& held) {
         writeSmallDictionary(folder, words);
         holdOpen(wordFile(folder, 'm'), 0, held);
     }},
    {"MHeldSharingOnlyWriting",
     [](const std::string& folder, Dictionary& words, std::vector<HANDLE>& held) {
         writeSmallDictionary(folder, words);
         holdOpen(wordFile(folder, 'm'), FILE_SHARE_WRITE, held);
     }},
};

INSTANTIATE_TEST_SUITE_P(Folders, FailingLoad, testing::ValuesIn(kFailingFolders), caseName);

// ---------------------------------------------------------------------------
// Folders that load, odd as they are: the program must answer as usual.

// Texts that cover every letter: alone, with a second letter, and with the
// first three letters of the middle word of its list; and some that begin
// with no letter a to z.
std::vector<std::string> textsCoveringEveryLetter(const Dictionary& words) {
    std::vector<std::string> texts = {"Zebra", "9", " a", "\xE9t\xE9"};
    for (char letter = 'a'; letter <= 'z'; ++letter) {
        texts.push_back(std::string(1, letter));
        texts.push_back(std::string(1, letter) + "e");
        auto found = words.find(letter);
        if (found != words.end() && !found->second.empty()) {
            texts.push_back(found->second[found->second.size() / 2].word.substr(0, 3));
        }
    }
    return texts;
}

class LoadingRun : public BadFolderRun {};

TEST_P(LoadingRun, AnswersEveryLetter) {
    ASSERT_NO_FATAL_FAILURE(arrangeAndStart());
    HWND window = shownMainWindow();
    ASSERT_NE(window, nullptr);
    for (const std::string& text : textsCoveringEveryLetter(words_)) {
        expectListFor(window, words_, text);
    }
    closeAndExpectExitZero(window);
}

const BadFolder kLoadingFolders[] = {
    {"AllFilesEmpty",
     [](const std::string& folder, Dictionary& words, std::vector<HANDLE>&) {
         words.clear();
         writeWords(folder, words);
     }},
    {"SomeFilesEmpty",
     [](const std::string& folder, Dictionary& words, std::vector<HANDLE>&) {
         words = generateDictionary(kSeed, 1000);
         for (char letter : {'a', 'm', 'z'}) words[letter].clear();
         writeWords(folder, words);
     }},
    // The program opens its files without denying others anything, so an
    // editor that lets others read does not stop the load.
    {"MHeldSharingReading",
     [](const std::string& folder, Dictionary& words, std::vector<HANDLE>& held) {
         writeSmallDictionary(folder, words);
         holdOpen(wordFile(folder, 'm'), FILE_SHARE_READ, held);
     }},
    {"MHeldSharingReadingAndWriting",
     [](const std::string& folder, Dictionary& words, std::vector<HANDLE>& held) {
         writeSmallDictionary(folder, words);
         holdOpen(wordFile(folder, 'm'), FILE_SHARE_READ | FILE_SHARE_WRITE, held);
     }},
};

INSTANTIATE_TEST_SUITE_P(Folders, LoadingRun, testing::ValuesIn(kLoadingFolders), caseName);

// ---------------------------------------------------------------------------
// Word files of garbage and of great size.

using HostileFiles = WatchedRun;

// The search takes the first byte as the letter that chose the list and
// compares the words from their second byte on.
bool agreesAfterTheFirstByte(const std::string& word, const std::string& text) {
    return word.size() >= text.size() && word.compare(1, text.size() - 1, text, 1) == 0;
}

// What a search for text may show in a list that is out of order: it may
// miss what is there and show "No Result", but what it shows is one whole run
// of neighbouring entries that agree with text from the second byte on.
std::vector<Items> possibleLists(const LetterList& list, const std::string& text) {
    std::vector<Items> lists = {{"No Result"}};
    for (std::size_t first = 0; first < list.size();) {
        std::size_t end = first;
        while (end < list.size() && agreesAfterTheFirstByte(list[end].word, text)) ++end;
        if (end > first) {
            lists.push_back(listBoxWords(LetterList(list.begin() + first, list.begin() + end)));
        }
        first = std::max(end, first + 1);
    }
    return lists;
}

// Random bytes make records of random words and meanings, out of order and
// mostly not beginning with their letter. They load all the same: the list
// of the letter holds them all, and a search in it shows a run of them that
// agrees with the text, or "No Result".
TEST_F(HostileFiles, LoadsAFileOfRandomBytesAndStillAnswers) {
    Dictionary words = generateDictionary(kSeed, 1000);
    writeWords(folder_, words);
    std::mt19937 random(kSeed);
    std::string bytes(64 * 1024, '\0');
    for (char& byte : bytes) byte = static_cast<char>(random() & 0xFF);
    writeBytes(wordFile(folder_, 'r'), bytes);
    LetterList garbage;
    ASSERT_TRUE(parseWordFile(bytes.data(), bytes.size(), garbage));
    ASSERT_GT(garbage.size(), 100u) << "the bytes should make many records";
    words['r'] = garbage;

    // Texts that agree with some of the garbage words (a text holds no zero
    // byte), and some that need not.
    std::vector<std::string> texts = {"ra", "rZ", "r\xFF\xFF"};
    for (const Entry& entry : garbage) {
        std::string text = "r" + entry.word.substr(1, 2);
        if (text.size() == 3 && text.find('\0') == std::string::npos) texts.push_back(text);
        if (texts.size() == 12) break;
    }

    start();
    HWND window = shownMainWindow();
    ASSERT_NE(window, nullptr);
    expectListFor(window, words, "r");
    for (const std::string& text : texts) {
        typeWord(window, text);
        std::vector<Items> possible = possibleLists(garbage, text);
        Items shown = listBoxItems(GetDlgItem(window, IDC_WORD_LIST));
        EXPECT_THAT(possible, Contains(shown)) << "not a run that agrees with the text";
    }
    for (const char* text : {"a", "se", "q"}) expectListFor(window, words, text);
    closeAndExpectExitZero(window);
}

// The letter b + five letters, counted up in steps of 40 so that the words
// spread over the whole range and stay in order: 50 MB of records of about
// 200 bytes stay below 26 to the fifth power over 40.
std::string hugeListWord(int number) {
    std::string word = "b";
    int value = number * 40;
    std::string letters(5, 'a');
    for (int k = 4; k >= 0; --k) {
        letters[static_cast<std::size_t>(k)] = static_cast<char>('a' + value % 26);
        value /= 26;
    }
    return word + letters;
}

// One word file of 50 MB, made here: it loads, and lookups in it answer.
TEST_F(HostileFiles, LoadsA50MegabyteFileAndStillAnswers) {
    Dictionary words = generateDictionary(kSeed, 500);
    LetterList& huge = words['b'];
    huge.clear();
    std::string bytes;
    const std::size_t kSize = 50u << 20;
    bytes.reserve(kSize + 512);
    const std::string filler(180, '.');
    for (int number = 0; bytes.size() < kSize; ++number) {
        huge.push_back({hugeListWord(number), "entry " + std::to_string(number) + " " + filler});
        appendRecord(huge.back(), bytes);
    }
    ASSERT_TRUE(std::is_sorted(huge.begin(), huge.end(),
                               [](const Entry& a, const Entry& b) { return a.word < b.word; }));
    writeWords(folder_, words);
    writeBytes(wordFile(folder_, 'b'), bytes);
    bytes = std::string();

    start();
    HWND window = shownMainWindow();
    ASSERT_NE(window, nullptr) << "the main window did not come";
    // The whole letter, and a sixth of it, by count: reading every item back
    // would take minutes.
    typeWord(window, "b");
    EXPECT_EQ(listCount(window), static_cast<int>(huge.size()));
    typeWord(window, "bq");
    EXPECT_EQ(listCount(window), static_cast<int>(expectedEntries(words, "bq").size()));
    const Entry& middle = huge[huge.size() / 2];
    for (const std::string& text : {middle.word.substr(0, 4), middle.word, middle.word + "a",
                                    std::string("bzzzzzz"), std::string("qu")}) {
        expectListFor(window, words, text);
    }
    typeWord(window, middle.word);
    EXPECT_EQ(selectAndReadMeaning(window, 0), middle.meaning);
    closeAndExpectExitZero(window);
}

// ---------------------------------------------------------------------------
// A word box driven by another program.

using HostileInput = WatchedRun;

// Far beyond what the word box lets a person type: the whole text is searched.
TEST_F(HostileInput, SearchesAWordBoxTextOf100000BytesSetByAnotherProgram) {
    Dictionary words = generateDictionary(kSeed, 1000);
    const std::string longWord = "l" + std::string(100000, 'o');
    LetterList& list = words['l'];
    list.push_back({longWord, "the longest word"});
    std::stable_sort(list.begin(), list.end(),
                     [](const Entry& a, const Entry& b) { return a.word < b.word; });
    writeWords(folder_, words);

    std::mt19937 random(kSeed);
    std::string randomLetters = "s";
    while (randomLetters.size() < 100000) randomLetters += static_cast<char>('a' + random() % 26);
    const std::string texts[] = {
        longWord.substr(0, 100000),       // the long word alone
        longWord.substr(0, 99999) + "x",  // differs in its last byte
        std::string(100000, 'Q'),         // no letter a to z first
        randomLetters,                    // matches nothing
    };

    start();
    HWND window = shownMainWindow();
    ASSERT_NE(window, nullptr);
    for (const std::string& text : texts) {
        expectListFor(window, words, text);
        EXPECT_EQ(windowText(GetDlgItem(window, IDC_WORD)).size(), 100000u);
    }
    expectListFor(window, words, "lo");
    typeWord(window, texts[0]);
    EXPECT_EQ(selectAndReadMeaning(window, 0), "the longest word");
    expectListFor(window, words, "se");
    closeAndExpectExitZero(window);
}

// The next key: a backspace half the time; otherwise, mostly, a letter that
// keeps the text the beginning of some word, so that the lists do not all
// end in "No Result"; else any letter a to z.
char nextKey(std::mt19937& random, const Dictionary& words, const std::string& text) {
    if (random() % 2 == 0) return '\b';
    auto found = text.empty() ? words.end() : words.find(text[0]);
    if (found != words.end() && random() % 10 < 7) {
        std::vector<char> goOn;
        for (const Entry& entry : found->second) {
            if (entry.word.size() > text.size() && entry.word.compare(0, text.size(), text) == 0) {
                goOn.push_back(entry.word[text.size()]);
            }
        }
        if (!goOn.empty()) return goOn[random() % goOn.size()];
    }
    return static_cast<char>('a' + random() % 26);
}

// Keystrokes posted as fast as the queue takes them, in batches of 500;
// after each batch the list must match the text the keys left in the box.
TEST_F(HostileInput, Keeps2000RapidKeystrokesAndListsForTheLastText) {
    Dictionary words = generateDictionary(kSeed, 3000);
    writeWords(folder_, words);
    start();
    HWND window = shownMainWindow();
    ASSERT_NE(window, nullptr);
    HWND wordBox = GetDlgItem(window, IDC_WORD);
    HWND meaningBox = GetDlgItem(window, IDC_MEANING);

    std::mt19937 random(kSeed);
    std::string text;
    const int kKeys = 2000;
    const int kBatch = 500;
    for (int batch = 0; batch < kKeys / kBatch; ++batch) {
        setWindowText(meaningBox, "");
        for (int key = 0; key < kBatch; ++key) {
            char typed = nextKey(random, words, text);
            if (typed != '\b') {
                text += typed;
            } else if (!text.empty()) {
                text.pop_back();
            }
            ASSERT_TRUE(PostMessageW(wordBox, WM_CHAR, static_cast<WPARAM>(typed), 1));
        }
        // Posted after the keys, so it arrives after them: one letter typed
        // into the meaning box, which starts no lookup, says they are done.
        ASSERT_TRUE(PostMessageW(meaningBox, WM_CHAR, 'x', 1));
        DWORD start = GetTickCount();
        while (windowText(meaningBox) != "x" && GetTickCount() - start < 60000) Sleep(5);
        ASSERT_EQ(windowText(meaningBox), "x") << "the keys were not all taken";
        SCOPED_TRACE("after " + std::to_string((batch + 1) * kBatch) + " keys");
        EXPECT_EQ(windowText(wordBox), text);
        EXPECT_EQ(listBoxItems(GetDlgItem(window, IDC_WORD_LIST)),
                  listBoxWords(expectedEntries(words, text)))
            << "text: " << text;
    }
    expectListFor(window, words, "se");
    closeAndExpectExitZero(window);
}

// Every item of the longest list, selected in turn, shows its own meaning.
TEST_F(HostileInput, ShowsTheMeaningOfEveryItemOfTheLongestList) {
    Dictionary words = generateDictionary(kSeed, 5000);
    writeWords(folder_, words);
    char letter = largestLetter(words);
    const LetterList& list = words[letter];
    ASSERT_GT(list.size(), 300u);
    start();
    HWND window = shownMainWindow();
    ASSERT_NE(window, nullptr);
    expectListFor(window, words, std::string(1, letter));
    for (std::size_t i = 0; i < list.size(); ++i) {
        ASSERT_EQ(selectAndReadMeaning(window, static_cast<int>(i)), list[i].meaning)
            << "item " << i << ", " << list[i].word;
    }
    expectListFor(window, words, "se");
    closeAndExpectExitZero(window);
}

}  // namespace
