/*
 * Runs a private copy of the program and drives it from outside through window handles and
 * messages. SetUp makes the folder and copies the program into it, and the first start takes the
 * listing that TearDown compares with the folder's final state. The free functions work on the
 * main window's handle; a message they send returns only once the program has handled it, so its
 * result can be read straight away.
 */
#include "tests/windows/watched_run.h"

#include "res/resource_ids.h"
#include "tests/support/own_folder.h"

void WatchedRun::SetUp() {
    folder_ = makeOwnFolder().string();
    ASSERT_TRUE(CopyFileA(programPath().c_str(), (folder_ + "\\Wordquill.exe").c_str(), TRUE));
}

// The order matters: the program is stopped first, so that it changes nothing after the listing,
// and held handles are closed before the folder they point into is removed.
void WatchedRun::TearDown() {
    stopProgram(program_);
    for (HANDLE file : heldFiles_) CloseHandle(file);
    heldFiles_.clear();
    if (listed_) {
        EXPECT_EQ(describeChanges(before_, listFolder(folder_)), "")
            << "the run changed the program's folder";
    }
    removeOwnFolder(folder_);
}

void WatchedRun::start(const std::string& arguments, WORD showCommand) {
    // A later start keeps the first listing, so changes made by an earlier run still count.
    if (!listed_) {
        before_ = listFolder(folder_);
        listed_ = true;
    }
    ASSERT_TRUE(
        startProgramFile(program_, folder_ + "\\Wordquill.exe", folder_, arguments, showCommand));
}

HWND WatchedRun::shownMainWindow(DWORD timeoutMs) {
    return waitForShownWindow(program_, "WQUILWND", timeoutMs);
}

void WatchedRun::closeAndExpectExitZero(HWND mainWindow) {
    closeWindow(mainWindow);
    DWORD exitCode = 1;
    ASSERT_TRUE(waitForExit(program_, exitCode)) << "the program did not end when closed";
    EXPECT_EQ(exitCode, 0u);
}

void WatchedRun::expectImportFailureReported() {
    HWND box = nullptr;
    DWORD start = GetTickCount();
    // Unsigned subtraction survives the tick counter's wrap: from 0xFFFFFFF0 to 0x10 gives 32 ms.
    while (box == nullptr && GetTickCount() - start < 30000) {
        for (HWND window : programWindows(program_, "WQUILWND")) {
            ASSERT_FALSE(IsWindowVisible(window)) << "the main window was shown";
        }
        for (HWND candidate : programWindows(program_, "#32770")) {
            if (IsWindowVisible(candidate)) box = candidate;
        }
        DWORD exitCode = 0;
        // A wait of 0 only polls, so an early exit fails here at once instead of using up the 30
        // seconds.
        ASSERT_FALSE(waitForExit(program_, exitCode, 0)) << "ended without a report";
        Sleep(10);
    }
    ASSERT_NE(box, nullptr) << "no report came";
    EXPECT_EQ(windowText(box), "Error");
    EXPECT_EQ(windowText(GetDlgItem(box, 0xFFFF)), "Importing Words Failed");
    PostMessageA(box, WM_COMMAND, IDOK, 0);
    DWORD exitCode = 1;
    ASSERT_TRUE(waitForExit(program_, exitCode)) << "the program did not end after the report";
    EXPECT_EQ(exitCode, 0u);
    EXPECT_TRUE(programWindows(program_, "WQUILWND").empty());
}

void typeWord(HWND mainWindow, const std::string& text) {
    setWindowText(GetDlgItem(mainWindow, IDC_WORD), text);
}

void expectListFor(HWND mainWindow, const Dictionary& dictionary, const std::string& text) {
    typeWord(mainWindow, text);
    EXPECT_EQ(listBoxItems(GetDlgItem(mainWindow, IDC_WORD_LIST)),
              listBoxWords(expectedEntries(dictionary, text)))
        << "typed: " << text.substr(0, 40) << (text.size() > 40 ? "..." : "");
}

std::string selectAndReadMeaning(HWND mainWindow, int index) {
    HWND list = GetDlgItem(mainWindow, IDC_WORD_LIST);
    SendMessageW(list, LB_SETCURSEL, static_cast<WPARAM>(index), 0);
    // LB_SETCURSEL raises no LBN_SELCHANGE itself, so the main window has to be told before the
    // meaning is read.
    SendMessageW(mainWindow, WM_COMMAND, MAKEWPARAM(IDC_WORD_LIST, LBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(list));
    return windowText(GetDlgItem(mainWindow, IDC_MEANING));
}

int listCount(HWND mainWindow) {
    return static_cast<int>(SendMessageW(GetDlgItem(mainWindow, IDC_WORD_LIST), LB_GETCOUNT, 0, 0));
}
