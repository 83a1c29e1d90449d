#include "tests/windows/watched_run.h"

#include "tests/windows/failure_report.h"

#include "res/resource_ids.h"
#include "tests/windows/test_folder.h"

void WatchedRun::SetUp() {
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(test->test_suite_name()) + "-" + test->name();
    for (char& c : name) {
        if (c == '/') c = '-';
    }
    folder_ = makeTestFolder(name);
    ASSERT_TRUE(CopyFileA(programPath().c_str(), (folder_ + "\\Wordquill.exe").c_str(), TRUE));
}

void WatchedRun::TearDown() {
    stopProgram(program_);
    for (HANDLE file : heldFiles_) CloseHandle(file);
    heldFiles_.clear();
    if (listed_) {
        EXPECT_EQ(describeChanges(before_, listFolder(folder_)), "")
            << "the run changed the program's folder";
    }
    removeTestFolder(folder_);
}

void WatchedRun::start() {
    before_ = listFolder(folder_);
    listed_ = true;
    ASSERT_TRUE(startProgramFile(program_, folder_ + "\\Wordquill.exe", folder_));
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
    ::expectImportFailureReported(program_);
}

void typeWord(HWND mainWindow, const std::string& text) {
    setWindowText(GetDlgItem(mainWindow, IDC_WORD), text);
}

std::vector<std::string> shownWords(const LetterList& entries) {
    std::vector<std::string> words;
    for (const Entry& entry : entries) words.push_back(entry.word.substr(0, entry.word.find('\0')));
    return words;
}

void expectListFor(HWND mainWindow, const Dictionary& dictionary, const std::string& text) {
    typeWord(mainWindow, text);
    EXPECT_EQ(listBoxItems(GetDlgItem(mainWindow, IDC_WORD_LIST)),
              shownWords(expectedEntries(dictionary, text)))
        << "typed: " << text.substr(0, 40) << (text.size() > 40 ? "..." : "");
}

std::string selectAndReadMeaning(HWND mainWindow, int index) {
    HWND list = GetDlgItem(mainWindow, IDC_WORD_LIST);
    SendMessageW(list, LB_SETCURSEL, static_cast<WPARAM>(index), 0);
    SendMessageW(mainWindow, WM_COMMAND, MAKEWPARAM(IDC_WORD_LIST, LBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(list));
    return windowText(GetDlgItem(mainWindow, IDC_MEANING));
}

int listCount(HWND mainWindow) {
    return static_cast<int>(SendMessageW(GetDlgItem(mainWindow, IDC_WORD_LIST), LB_GETCOUNT, 0, 0));
}
