#include "ui/main_window.h"

#include "lookup/lookup_controller.h"
#include "res/resource_ids.h"
#include "store/import_words.h"
#include "ui/controls.h"

namespace {

LRESULT onCreate(HWND window) {
    if (!importWords()) {
        MessageBoxA(window, "Importing Words Failed", "Error", MB_ICONERROR);
        // Destroyed here, not by returning -1: only so is WM_DESTROY sure to come (Wine
        // skips it after -1), and its quit request is what ends the program.
        DestroyWindow(window);
        return 0;
    }
    createControls(window);
    SetFocus(GetDlgItem(window, IDC_WORD));
    return 0;
}

LRESULT onClose(HWND window) {
    DestroyWindow(window);
    return 0;
}

LRESULT onDestroy() {
    PostQuitMessage(0);
    return 0;
}

// Only two notifications start anything; every other one, and every one
// from the other controls, is dropped.
LRESULT onCommand(HWND window, WPARAM wParam) {
    int id = LOWORD(wParam);
    int code = HIWORD(wParam);
    if (id == IDC_WORD && code == EN_CHANGE) {
        onWordChanged(window);
    } else if (id == IDC_WORD_LIST && code == LBN_SELCHANGE) {
        onSelectionChanged(window);
    }
    return 0;
}

}  // namespace

LRESULT CALLBACK mainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // The handlers report their own failures; this only stops an unforeseen
    // exception from unwinding into the system's code.
    try {
        switch (message) {
            case WM_CREATE:
                return onCreate(window);
            case WM_CLOSE:
                return onClose(window);
            case WM_DESTROY:
                return onDestroy();
            case WM_COMMAND:
                return onCommand(window, wParam);
            default:
                return DefWindowProcA(window, message, wParam, lParam);
        }
    } catch (...) {
        return 0;
    }
}

bool registerMainWindowClass(HINSTANCE instance) {
    WNDCLASSEXA record{};
    record.cbSize = sizeof record;
    record.style = 0;
    record.lpfnWndProc = mainWindowProc;
    record.cbClsExtra = 0;
    record.cbWndExtra = 0;
    record.hInstance = instance;
    record.hIcon = LoadIconA(instance, MAKEINTRESOURCEA(IDI_WORDQUILL));
    record.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    record.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    record.lpszMenuName = nullptr;
    record.lpszClassName = kMainWindowClass;
    record.hIconSm = LoadIconA(instance, MAKEINTRESOURCEA(IDI_WORDQUILL));
    return RegisterClassExA(&record) != 0;
}

HWND createMainWindow(HINSTANCE instance) {
    // A caption with a close button only, and a frame that cannot be
    // resized. Not yet visible.
    constexpr DWORD kStyle = WS_POPUPWINDOW | WS_DLGFRAME;
    static_assert(kStyle == 0x80C80000);
    return CreateWindowExA(WS_EX_CLIENTEDGE, kMainWindowClass, kMainWindowTitle, kStyle, 400, 200,
                           300, 350, nullptr, nullptr, instance, nullptr);
}
