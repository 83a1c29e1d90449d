#include "ui/controls.h"

#include "ui/control_table.h"

void createControls(HWND mainWindow) {
    HGDIOBJ font = GetStockObject(DEFAULT_GUI_FONT);
    for (const ControlRow& control : kControlTable) {
        CreateWindowExA(0, control.className, control.text, control.style, control.x, control.y,
                        control.width, control.height, mainWindow,
                        reinterpret_cast<HMENU>(static_cast<INT_PTR>(control.id)), nullptr,
                        nullptr);
    }
    // The frame keeps the system font; the others take the GUI font without
    // redrawing, since the window is not shown yet.
    for (int id = IDC_WORD_LABEL; id <= IDC_MEANING; ++id) {
        SendDlgItemMessageA(mainWindow, id, WM_SETFONT, reinterpret_cast<WPARAM>(font), 0);
    }
}
