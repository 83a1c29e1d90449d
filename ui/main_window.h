#pragma once

#include <windows.h>

// The one main window: its class "WQUILWND" and its window procedure.

inline constexpr char kMainWindowClass[] = "WQUILWND";
inline constexpr char kMainWindowTitle[] = "Wordquill v1.0 - Written by Quennet";

// Loads the dictionary on WM_CREATE and builds the controls, passes the word
// box's and the word list's notifications to the lookup controller, and ends
// the program when the window is closed.
LRESULT CALLBACK mainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Registers the class, with the icon group of instance. False when the
// platform refused it.
[[nodiscard]] bool registerMainWindowClass(HINSTANCE instance);

// Creates the main window, hidden, at its fixed place and size. Null when
// there is none afterwards, also when it destroyed itself during creation
// because the dictionary could not be loaded.
HWND createMainWindow(HINSTANCE instance);
