// Typing on the keyboard into the running Wordquill.exe. A key reaches the
// word box as a key-down and a key-up message, as the system posts them to
// the window with the focus; only the program's own message loop turns them
// into the characters that the edit control takes. The word box and the list
// must then show what the keys typed. CTest runs these under the locales of
// code page 1250 and of UTF-8 too, where letters beyond ASCII are typed in
// other bytes.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "res/resource_ids.h"
#include "store/byte_order.h"
#include "tests/support/windows_text.h"
#include "tests/windows/program_harness.h"
#include "tests/windows/test_folder.h"
#include "tests/windows/watched_run.h"

namespace {

using Items = std::vector<std::string>;

// Posts the two messages of one press of the key, with its scan code and
// the flags of a first press and its release.
void pressKey(HWND window, WORD virtualKey) {
    WORD scanCode = static_cast<WORD>(MapVirtualKeyA(virtualKey, MAPVK_VK_TO_VSC));
    PostMessageA(window, WM_KEYDOWN, virtualKey, MAKELPARAM(1, scanCode));
    PostMessageA(window, WM_KEYUP, virtualKey, MAKELPARAM(1, scanCode | KF_REPEAT | KF_UP));
}

// Types one character: a to z by its key, any other as the system posts a
// character that SendInput sends with KEYEVENTF_UNICODE, the key VK_PACKET
// with the character in the high word. (SendInput itself would type into the
// desktop's foreground window, which tests running at the same time share.)
void typeCharacter(HWND window, wchar_t character) {
    if (character >= L'a' && character <= L'z') {
        pressKey(window, static_cast<WORD>(character - L'a' + 'A'));
        return;
    }
    PostMessageW(window, WM_KEYDOWN, VK_PACKET, MAKELPARAM(1, character));
    PostMessageW(window, WM_KEYUP, VK_PACKET, MAKELPARAM(1, character) | (KF_REPEAT | KF_UP) << 16);
}

// Keys are translated and their characters handled after whatever else is
// queued, so the test waits until the box holds the text.
bool waitForText(HWND box, const std::string& text) {
    return waitUntil([&] { return windowText(box) == text; }, 10000);
}

using Keyboard = WatchedRun;

TEST_F(Keyboard, KeysPressedInTheWordBoxTypeAndListTheirWords) {
    writeWords(folder_, {{'q',
                          {{"quack", "the sound of a duck"},
                           {"queen", "a female ruler"},
                           {"quill", "a pen made from a feather"},
                           {"quilt", "a warm bed cover"}}}});
    start();
    HWND window = shownMainWindow();
    ASSERT_NE(window, nullptr);
    HWND wordBox = GetDlgItem(window, IDC_WORD);
    HWND list = GetDlgItem(window, IDC_WORD_LIST);

    struct Keys {
        std::vector<WORD> keys;
        std::string text;  // in the word box after them
        Items items;
    };
    const Keys typing[] = {
        {{'Q'}, "q", {"quack", "queen", "quill", "quilt"}},
        {{'U', 'I', 'L'}, "quil", {"quill", "quilt"}},
        {{VK_BACK, VK_BACK}, "qu", {"quack", "queen", "quill", "quilt"}},
        {{'E', 'E', 'N', 'S'}, "queens", {"No Result"}},
        {{VK_BACK, VK_BACK, VK_BACK, VK_BACK, VK_BACK, VK_BACK}, "", {}},
    };
    for (const Keys& step : typing) {
        for (WORD key : step.keys) pressKey(wordBox, key);
        ASSERT_TRUE(waitForText(wordBox, step.text))
            << "after the keys for \"" << step.text << "\" the word box holds \""
            << windowText(wordBox) << "\"";
        EXPECT_EQ(listBoxItems(list), step.items) << "typed: " << step.text;
    }
    closeAndExpectExitZero(window);
}

// Words whose second letter is beyond ASCII, each with a word that shares
// its first two letters (or none) and one that shares only its first.
struct BeyondAscii {
    std::wstring word;
    std::wstring sameTwo;
    std::wstring sameFirst;
};
const BeyondAscii beyondAscii[] = {
    {L"g\u0105szcz", L"g\u0105bka", L"gaj"},      // gąszcz, gąbka: 1250
    {L"d\u00E9j\u00E0", L"d\u00E9mon", L"dame"},  // déjà, démon: 1252
    {L"t\u30B7\u30E3\u30C4", L"", L"tea"},        // tシャツ: three bytes of UTF-8
};

// The run's ANSI code page's bytes of words, in the dictionary's order.
std::vector<std::string> inOrder(const std::vector<std::wstring>& words) {
    std::vector<std::string> bytes;
    for (const std::wstring& word : words) {
        if (!word.empty()) bytes.push_back(codePageOfWide(CP_ACP, word));
    }
    std::sort(bytes.begin(), bytes.end(), ordersBefore);
    return bytes;
}

// A letter beyond ASCII typed into the word box arrives as itself, in every
// code page that holds it, UTF-8 included: the box shows it, the search
// finds the words that have it and its meaning opens.
TEST_F(Keyboard, LettersBeyondAsciiTypeAndFindTheirWords) {
    if (const unsigned page = codePageOfTheRun()) {
        ASSERT_EQ(GetACP(), page);
    }
    // A double-byte code page keeps the ANSI loop, in which Wine breaks a
    // typed character of two bytes as it breaks one of UTF-8; no pack of one
    // has a word beyond ASCII to type.
    CPINFO codePage{};
    ASSERT_TRUE(GetCPInfo(CP_ACP, &codePage));
    if (GetACP() != CP_UTF8 && codePage.MaxCharSize > 1)
        GTEST_SKIP() << "code page " << GetACP() << " has characters of two bytes";
    std::vector<const BeyondAscii*> held;
    std::map<char, LetterList> letters;
    for (const BeyondAscii& words : beyondAscii) {
        std::string bytes;
        if (!encodeWhole(GetACP(), words.word + words.sameTwo, bytes)) continue;
        held.push_back(&words);
        LetterList& list = letters[static_cast<char>(words.word[0])];
        for (const std::string& word : inOrder({words.word, words.sameTwo, words.sameFirst})) {
            list.push_back({word, "the meaning of " + word});
        }
    }
    ASSERT_FALSE(held.empty()) << "code page " << GetACP() << " holds none of the words";
    writeWords(folder_, letters);
    start();
    HWND window = shownMainWindow();
    ASSERT_NE(window, nullptr);
    HWND wordBox = GetDlgItem(window, IDC_WORD);
    HWND list = GetDlgItem(window, IDC_WORD_LIST);

    for (const BeyondAscii* words : held) {
        const std::string word = codePageOfWide(CP_ACP, words->word);
        const std::vector<Items> listed = {
            inOrder({words->word, words->sameTwo, words->sameFirst}),
            inOrder({words->word, words->sameTwo}),
        };
        // Read through the wide messages: a letter that the loop garbled
        // shows as U+FFFD or as other letters, not as bytes that happen to
        // read back the same.
        for (std::size_t typed = 1; typed <= words->word.size(); ++typed) {
            typeCharacter(wordBox, words->word[typed - 1]);
            const std::wstring text = words->word.substr(0, typed);
            ASSERT_TRUE(waitUntil([&] { return wideWindowText(wordBox) == text; }, 10000))
                << "after typing \"" << codePageOfWide(CP_UTF8, text) << "\" the word box holds \""
                << codePageOfWide(CP_UTF8, wideWindowText(wordBox)) << "\"";
            Items want = typed <= listed.size() ? listed[typed - 1] : Items{word};
            EXPECT_EQ(listBoxItems(list), want) << "typed: " << codePageOfWide(CP_UTF8, text);
        }
        ASSERT_EQ(listBoxItems(list), Items{word});
        EXPECT_EQ(selectAndReadMeaning(window, 0), "the meaning of " + word);

        for (std::size_t i = 0; i < words->word.size(); ++i) pressKey(wordBox, VK_BACK);
        ASSERT_TRUE(waitForText(wordBox, ""));
        EXPECT_EQ(listBoxItems(list), Items{});
    }
    closeAndExpectExitZero(window);
}

// In a code page of one byte a character, a typed letter that the page
// lacks reaches the word box as the page's own nearest letter ("gąszcz" as
// "gaszcz" under 1252) or "?": the box shows the very text that is searched,
// as it always has.
TEST_F(Keyboard, LettersTheCodePageLacksShowAsTheyAreSearched) {
    if (const unsigned page = codePageOfTheRun()) {
        ASSERT_EQ(GetACP(), page);
    }
    CPINFO codePage{};
    ASSERT_TRUE(GetCPInfo(CP_ACP, &codePage));
    if (codePage.MaxCharSize > 1)
        GTEST_SKIP() << "code page " << GetACP() << " is not of one byte a character";
    writeWords(folder_, {});
    start();
    HWND window = shownMainWindow();
    ASSERT_NE(window, nullptr);
    HWND wordBox = GetDlgItem(window, IDC_WORD);

    int lacked = 0;
    for (const BeyondAscii& words : beyondAscii) {
        std::string bytes;
        if (encodeWhole(GetACP(), words.word, bytes)) continue;
        ++lacked;
        const std::wstring shown = wideOfCodePage(CP_ACP, codePageOfWide(CP_ACP, words.word));
        ASSERT_NE(shown, words.word);
        for (wchar_t character : words.word) typeCharacter(wordBox, character);
        EXPECT_TRUE(waitUntil([&] { return wideWindowText(wordBox) == shown; }, 10000))
            << "typed \"" << codePageOfWide(CP_UTF8, words.word) << "\", the word box holds \""
            << codePageOfWide(CP_UTF8, wideWindowText(wordBox)) << "\", not \""
            << codePageOfWide(CP_UTF8, shown) << "\"";
        for (std::size_t i = 0; i < words.word.size(); ++i) pressKey(wordBox, VK_BACK);
        ASSERT_TRUE(waitForText(wordBox, ""));
    }
    EXPECT_GT(lacked, 0) << "code page " << GetACP() << " holds every word";
    closeAndExpectExitZero(window);
}

}  // namespace
