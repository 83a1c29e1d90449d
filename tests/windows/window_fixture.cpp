/*
 * Builds the main window inside the test process and works it through its controls. SetUp writes
 * the words folder, makes it the current directory and empties the global stores, but opens no
 * window; openWindow does that and keeps the handle for TearDown. TearDown goes the other way,
 * window first and folder last.
 */
#include "tests/windows/window_fixture.h"

#include "lookup/result_list.h"
#include "res/resource_ids.h"
#include "tests/support/own_folder.h"
#include "tests/windows/test_folder.h"
#include "ui/main_window.h"

void WindowTest::SetUpTestSuite() {
    // The static local registers the class once per process. This function runs again for each
    // suite built on the fixture, and a second registration of the same class would fail.
    static bool registered = registerMainWindowClass(GetModuleHandleA(nullptr));
    ASSERT_TRUE(registered);
}

void WindowTest::SetUp() {
    char home[MAX_PATH];
    GetCurrentDirectoryA(MAX_PATH, home);
    home_ = home;
    folder_ = makeOwnFolder().string();
    writeFolder(folder_);
    ASSERT_TRUE(SetCurrentDirectoryA(folder_.c_str()));
    wordStore = WordStore{};
    resultList = ResultList{};
}

void WindowTest::TearDown() {
    // A test may already have closed the window, so the handle is checked first.
    if (window_ != nullptr && IsWindow(window_)) DestroyWindow(window_);
    // The window's WM_DESTROY posted the quit request; a message box shown
    // later would end at once if it stayed in the queue.
    MSG message;
    while (PeekMessageA(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
    }
    // Windows will not delete a process's current directory, so the test leaves the folder before
    // removing it.
    SetCurrentDirectoryA(home_.c_str());
    removeOwnFolder(folder_);
}

void WindowTest::writeFolder(const std::string& folder) {
    writeWords(folder, dictionary());
}

// The lists include an empty letter, a repeated word and zero bytes inside strings. A string with
// a zero byte needs its length given: 12 + 1 + 6 = 19 for "a short line", the zero and "unseen".
// The literal is split after \xE9 because the c of "cor" would otherwise be read as another hex
// digit.
std::map<char, LetterList> WindowTest::dictionary() {
    // Each list in the program's byte order: bytes taken as signed, so 'E'
    // comes before 'a' and 0xE9 before every ASCII byte; the end of a word
    // before any byte.
    return {
        {'a', {{"apple", "a round fruit"}}},
        {'b',
         {{"bEEF", "written with upper case"},
          {"ba", "a sheep's cry"},
          {"be", "to exist"},
          {"bead", "a small ball with a hole through it"},
          {"beam", "a ray of light"},
          {"beam", "a long piece of timber"},
          {"bean", "a seed\r\nthat is eaten"},
          {"bee", "an insect that makes honey"},
          {"by", "near"}}},
        // c stays empty.
        {'d',
         {{"d\xE9"
           "cor",
           "the style of a room, caf\xE9-like"},
          {"dash", std::string("a short line\0unseen", 19)},
          {std::string("dim\0hidden", 10), "faint"},
          {"dot", "a small round mark"}}},
        {'z', {{"zebra", "a striped horse"}}},
    };
}

HWND WindowTest::openWindow() {
    window_ = createMainWindow(GetModuleHandleA(nullptr));
    return window_;
}

void typeWord(HWND window, const std::string& text) {
    SetDlgItemTextA(window, IDC_WORD, text.c_str());
}

void selectItem(HWND window, int index) {
    HWND list = GetDlgItem(window, IDC_WORD_LIST);
    SendMessageA(list, LB_SETCURSEL, static_cast<WPARAM>(index), 0);
    SendMessageA(window, WM_COMMAND, MAKEWPARAM(IDC_WORD_LIST, LBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(list));
}

std::vector<std::string> listItems(HWND window) {
    HWND list = GetDlgItem(window, IDC_WORD_LIST);
    std::vector<std::string> items;
    LRESULT count = SendMessageA(list, LB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i) {
        // The length leaves out the terminator that LB_GETTEXT writes: "bead" gives 4, needs a
        // buffer of 5 and is cut back to 4.
        LRESULT length = SendMessageA(list, LB_GETTEXTLEN, static_cast<WPARAM>(i), 0);
        std::string item(static_cast<std::size_t>(length) + 1, '\0');
        SendMessageA(list, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&item[0]));
        item.resize(static_cast<std::size_t>(length));
        items.push_back(item);
    }
    return items;
}

std::string meaningText(HWND window) {
    HWND meaning = GetDlgItem(window, IDC_MEANING);
    int length = GetWindowTextLengthA(meaning);
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    // Trims to the count actually copied, since the length query may report more than the text
    // holds.
    text.resize(static_cast<std::size_t>(GetWindowTextA(meaning, &text[0], length + 1)));
    return text;
}

// Gives LB_ERR (-1) when no item is selected.
int selectedItem(HWND window) {
    return static_cast<int>(SendDlgItemMessageA(window, IDC_WORD_LIST, LB_GETCURSEL, 0, 0));
}
