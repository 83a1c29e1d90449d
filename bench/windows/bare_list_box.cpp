#include "bench/windows/bare_list_box.h"

#include "res/resource_ids.h"

namespace {

constexpr char kBareWindowClass[] = "WQBAREFLOOR";

// As the program's control table creates the word list.
constexpr DWORD kWordListStyle = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | LBS_NOTIFY;
static_assert(kWordListStyle == 0x50A00001, "the word list's style as the program creates it");

bool registerBareWindowClass(HINSTANCE instance) {
    WNDCLASSEXA record{};
    record.cbSize = sizeof record;
    record.lpfnWndProc = DefWindowProcA;
    record.hInstance = instance;
    record.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    record.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    record.lpszClassName = kBareWindowClass;
    return RegisterClassExA(&record) != 0 || GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
}

// The place of child within its parent's client area.
RECT clientPlace(HWND child) {
    RECT place;
    GetWindowRect(child, &place);
    MapWindowPoints(HWND_DESKTOP, GetParent(child), reinterpret_cast<POINT*>(&place), 2);
    return place;
}

}  // namespace

HWND createBareListBox(HWND mainWindow) {
    HINSTANCE instance = GetModuleHandleA(nullptr);
    if (!registerBareWindowClass(instance)) return nullptr;

    // Sizes and the other styles are read from the real windows; the plain
    // window stands beside the main window, so that both are wholly visible.
    RECT frame;
    GetWindowRect(mainWindow, &frame);
    HWND plain = CreateWindowExA(
        static_cast<DWORD>(GetWindowLongA(mainWindow, GWL_EXSTYLE)), kBareWindowClass, "floor",
        static_cast<DWORD>(GetWindowLongA(mainWindow, GWL_STYLE)) & ~WS_VISIBLE, frame.right + 10,
        frame.top, frame.right - frame.left, frame.bottom - frame.top, nullptr, nullptr, instance,
        nullptr);
    if (plain == nullptr) return nullptr;

    HWND wordList = GetDlgItem(mainWindow, IDC_WORD_LIST);
    if ((static_cast<DWORD>(GetWindowLongA(wordList, GWL_STYLE)) | WS_VSCROLL) != kWordListStyle) {
        DestroyWindow(plain);
        return nullptr;
    }
    RECT place = clientPlace(wordList);
    // The style the word list is created with. Its GWL_STYLE cannot stand in
    // for it: the list box takes WS_VSCROLL out while its scroll bar is
    // hidden, and a list box created without it never updates a scroll bar.
    HWND list = CreateWindowExA(
        static_cast<DWORD>(GetWindowLongA(wordList, GWL_EXSTYLE)), "LISTBOX", nullptr,
        kWordListStyle, place.left, place.top, place.right - place.left, place.bottom - place.top,
        plain, reinterpret_cast<HMENU>(static_cast<INT_PTR>(IDC_WORD_LIST)), instance, nullptr);
    if (list == nullptr) {
        DestroyWindow(plain);
        return nullptr;
    }
    SendMessageA(list, WM_SETFONT, static_cast<WPARAM>(SendMessageA(wordList, WM_GETFONT, 0, 0)),
                 0);
    ShowWindow(plain, SW_SHOWNORMAL);
    UpdateWindow(plain);
    return list;
}

void refillBareListBox(HWND list, const std::vector<std::string>& words, bool suspendRedraw) {
    if (suspendRedraw) SendMessageA(list, WM_SETREDRAW, FALSE, 0);
    SendMessageA(list, LB_RESETCONTENT, 0, 0);
    for (const std::string& word : words) {
        SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(word.c_str()));
    }
    if (suspendRedraw) SendMessageA(list, WM_SETREDRAW, TRUE, 0);
}

void destroyBareListBox(HWND list) {
    DestroyWindow(GetParent(list));
}
