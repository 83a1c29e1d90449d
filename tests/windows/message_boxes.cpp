#include "tests/windows/message_boxes.h"

#include <set>

namespace {

std::vector<SeenMessageBox>* seenBoxes = nullptr;
std::set<HWND>* dismissedBoxes = nullptr;

std::string className(HWND window) {
    char name[64] = "";
    GetClassNameA(window, name, sizeof name);
    return name;
}

std::string windowText(HWND window) {
    int length = GetWindowTextLengthA(window);
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    text.resize(static_cast<std::size_t>(GetWindowTextA(window, &text[0], length + 1)));
    return text;
}

BOOL CALLBACK findErrorIcon(HWND child, LPARAM found) {
    LONG style = GetWindowLongA(child, GWL_STYLE);
    if (className(child) == "Static" && (style & SS_TYPEMASK) == SS_ICON &&
        reinterpret_cast<HICON>(SendMessageA(child, STM_GETICON, 0, 0)) ==
            LoadIconA(nullptr, IDI_HAND)) {
        *reinterpret_cast<bool*>(found) = true;
    }
    return TRUE;
}

BOOL CALLBACK readAndDismiss(HWND window, LPARAM) {
    if (className(window) != "#32770" || dismissedBoxes->count(window) != 0) return TRUE;
    SeenMessageBox box;
    box.caption = windowText(window);
    box.text = windowText(GetDlgItem(window, 0xFFFF));
    box.owner = GetWindow(window, GW_OWNER);
    if (box.owner != nullptr) {
        box.ownerClass = className(box.owner);
        box.ownerVisible = IsWindowVisible(box.owner) != FALSE;
    }
    EnumChildWindows(window, findErrorIcon, reinterpret_cast<LPARAM>(&box.errorIcon));
    seenBoxes->push_back(box);
    dismissedBoxes->insert(window);
    PostMessageA(window, WM_COMMAND, IDOK, 0);
    return TRUE;
}

// Runs inside whatever modal loop the thread is in, the message box's among them.
void CALLBACK lookForBoxes(HWND, UINT, UINT_PTR, DWORD) {
    EnumThreadWindows(GetCurrentThreadId(), readAndDismiss, 0);
}

}  // namespace

std::vector<SeenMessageBox> dismissMessageBoxesDuring(const std::function<void()>& action) {
    std::vector<SeenMessageBox> boxes;
    std::set<HWND> dismissed;
    seenBoxes = &boxes;
    dismissedBoxes = &dismissed;
    UINT_PTR timer = SetTimer(nullptr, 0, 10, lookForBoxes);
    action();
    // Timer messages are made when fetched, so none is left after this. (No
    // PeekMessage for WM_TIMER here: Wine hands out WM_QUIT whatever range
    // is asked for, and a quit request must stay for the test to see.)
    KillTimer(nullptr, timer);
    seenBoxes = nullptr;
    dismissedBoxes = nullptr;
    return boxes;
}
