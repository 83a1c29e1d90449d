#include "ui/controls.h"

#include "res/resource_ids.h"

namespace {

// One child control of the main window. Positions are in pixels of the main
// window's client area; a null text means none.
struct ControlSpec {
    int id;
    const char* className;
    const char* text;
    DWORD style;
    int x;
    int y;
    int width;
    int height;
};

// In creation order. None has WS_TABSTOP or WS_GROUP: Tab moves nothing.
constexpr ControlSpec kControls[] = {
    // WS_CHILD | WS_VISIBLE | BS_GROUPBOX: a frame without a caption around all the others.
    {IDC_FRAME, "BUTTON", nullptr, 0x50000007, 7, 0, 275, 315},
    // WS_CHILD | WS_VISIBLE: left-aligned static text.
    {IDC_WORD_LABEL, "STATIC", "Word:", 0x50000000, 20, 25, 40, 20},
    // WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL: one line, no case folding, no limit set.
    {IDC_WORD, "EDIT", nullptr, 0x50800080, 85, 23, 180, 20},
    {IDC_LIST_LABEL, "STATIC", "Word List:", 0x50000000, 20, 55, 70, 20},
    // WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | LBS_NOTIFY: unsorted, single selection.
    {IDC_WORD_LIST, "LISTBOX", nullptr, 0x50A00001, 85, 55, 180, 170},
    {IDC_MEANING_LABEL, "STATIC", "Meaning:", 0x50000000, 20, 225, 70, 20},
    // WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | ES_MULTILINE: wraps, and stays editable.
    {IDC_MEANING, "EDIT", nullptr, 0x50A00004, 85, 223, 180, 80},
};

}  // namespace

void createControls(HWND mainWindow) {
    HGDIOBJ font = GetStockObject(DEFAULT_GUI_FONT);
    for (const ControlSpec& control : kControls) {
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
