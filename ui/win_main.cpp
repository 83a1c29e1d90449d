// Wordquill's entry: registers the main window class, creates the window
// (which loads the dictionary while it is being created), shows it and runs
// the message loop until the window is closed. The exit code is 0 on every
// path; the command line is not read.
#include <windows.h>

#include "ui/main_window.h"

namespace {

static_assert(CP_UTF8 == 65001);

// Under UTF-8 as the ANSI code page (Windows' "Beta: Use Unicode UTF-8 for
// worldwide language support"), an ANSI loop hands the edit controls a typed
// letter beyond ASCII as bytes that they do not put together again: "gąszcz"
// arrives as "g\uFFFD\uFFFDszcz". The wide loop takes each typed character
// whole, and the system converts for the ANSI windows whatever it delivers
// to them, so the word box still reads back in UTF-8. Every other code page
// keeps the ANSI loop it has always had.
void runMessageLoop() {
    MSG message;
    if (GetACP() == CP_UTF8) {
        while (GetMessageW(&message, nullptr, 0, 0) > 0) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        return;
    }
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int showCommand) {
    if (!registerMainWindowClass(instance)) {
        MessageBoxA(nullptr, "Error Registering Windows Class", "Error", MB_ICONERROR);
        return 0;
    }
    // When the dictionary cannot be loaded the window destroys itself during
    // its creation and posts the quit request; this box then closes at once.
    HWND mainWindow = createMainWindow(instance);
    if (mainWindow == nullptr) {
        MessageBoxA(nullptr, "Error Creating Window", "Error", MB_ICONERROR);
        return 0;
    }
    ShowWindow(mainWindow, showCommand);
    UpdateWindow(mainWindow);

    runMessageLoop();
    return 0;
}
