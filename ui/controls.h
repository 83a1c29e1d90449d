#pragma once

#include <windows.h>

// Creates the seven child controls of the main window, in the order of their
// identifiers 101 to 107, and gives 102 to 107 the stock GUI font.
void createControls(HWND mainWindow);
