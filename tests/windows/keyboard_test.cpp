// Typing on the keyboard into the running Wordquill.exe. A key reaches the
// word box as a key-down and a key-up message, as the system posts them to
// the window with the focus; only the program's own message loop turns them
// into the characters that the edit control takes. The word box and the list
// must then show what the keys typed.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "res/resource_ids.h"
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

}  // namespace
