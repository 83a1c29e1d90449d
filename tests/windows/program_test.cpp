// Wordquill.exe as a process of its own, started in a folder the way a user
// starts it, and looked at from outside.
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

class Program : public WatchedRun {
  protected:
    void writeDictionary() {
        writeWords(folder_, {{'q',
                              {{"quack", "the sound of a duck"},
                               {"quill", "a pen made from a feather"},
                               {"quilt", "a warm bed cover"}}},
                             {'z', {{"zebra", "a striped horse"}}}});
    }

    // The main window as another program finds it: by its class, with its
    // title, place, size and style, working, and closed with exit code 0.
    void expectWorkingWindowThatClosesWithZero() {
        HWND window = waitForWindow(program_, "WQUILWND");
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(windowText(window), "Wordquill v1.0 - Written by Quennet");
        RECT frame;
        ASSERT_TRUE(GetWindowRect(window, &frame));
        EXPECT_EQ(frame.left, 400);
        EXPECT_EQ(frame.top, 200);
        EXPECT_EQ(frame.right - frame.left, 300);
        EXPECT_EQ(frame.bottom - frame.top, 350);
        // The platform adds WS_CLIPSIBLINGS to every top-level window, and the
        // window is shown by now.
        EXPECT_EQ(static_cast<DWORD>(GetWindowLongA(window, GWL_STYLE)),
                  0x80C80000u | WS_CLIPSIBLINGS | WS_VISIBLE);
        EXPECT_EQ(GetWindowLongA(window, GWL_EXSTYLE) & ~WS_EX_WINDOWEDGE, WS_EX_CLIENTEDGE);

        // Typing reaches the program's lookup.
        typeWord(window, "qui");
        EXPECT_EQ(listBoxItems(GetDlgItem(window, IDC_WORD_LIST)), (Items{"quill", "quilt"}));
        typeWord(window, "Q");
        EXPECT_EQ(listBoxItems(GetDlgItem(window, IDC_WORD_LIST)), Items{"No Result"});

        closeAndExpectExitZero(window);
    }
};

TEST_F(Program, OpensItsWindowAndEndsWithZeroWhenClosed) {
    writeDictionary();
    start();
    expectWorkingWindowThatClosesWithZero();
}

// Arguments are ignored, whatever they look like.
TEST_F(Program, IgnoresItsArguments) {
    writeDictionary();
    const char* argumentSets[] = {"extra", "/?", "-h --words=elsewhere",
                                  "words\\q.txt \"two words\""};
    for (const char* arguments : argumentSets) {
        SCOPED_TRACE(arguments);
        start(arguments);
        expectWorkingWindowThatClosesWithZero();
        stopProgram(program_);
    }
}

// The first display follows the show command the program was started with.
TEST_F(Program, FirstShowsItselfWithTheShowCommandItWasGiven) {
    writeDictionary();
    start("", SW_SHOWMINNOACTIVE);
    HWND window = waitForWindow(program_, "WQUILWND");
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(waitUntil([&] { return IsIconic(window) != FALSE; }));
    // Restored, it stands at its usual place. The window stops being iconic
    // before it is moved back from where minimized windows are kept, so the
    // test waits for the place itself.
    ShowWindowAsync(window, SW_RESTORE);
    RECT frame{};
    auto restoredInPlace = [&] {
        return !IsIconic(window) && GetWindowRect(window, &frame) && frame.left == 400 &&
               frame.top == 200;
    };
    EXPECT_TRUE(waitUntil(restoredInPlace));
    EXPECT_FALSE(IsIconic(window));
    EXPECT_EQ(frame.left, 400);
    EXPECT_EQ(frame.top, 200);
    closeAndExpectExitZero(window);
}

}  // namespace
