// Wordquill's entry: registers the main window class, creates the window
// (which loads the dictionary while it is being created), shows it and runs
// the message loop until the window is closed. The exit code is 0 on every
// path; the command line is not read.
#include <windows.h>

#include "ui/main_window.h"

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

    MSG message;
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    return 0;
}
