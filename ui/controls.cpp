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

// A frame without a caption around all the others.
constexpr DWORD kFrameStyle = WS_CHILD | WS_VISIBLE | BS_GROUPBOX;
// Left-aligned static text.
constexpr DWORD kLabelStyle = WS_CHILD | WS_VISIBLE;
// One line that scrolls sideways; no case folding, no limit set.
constexpr DWORD kWordStyle = WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL;
// Unsorted, single selection, reporting each change of the selection.
constexpr DWORD kWordListStyle = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | LBS_NOTIFY;
// Wraps its lines, and stays editable.
constexpr DWORD kMeaningStyle = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | ES_MULTILINE;

// The numbers the design fixes for each style.
static_assert(kFrameStyle == 0x50000007);
static_assert(kLabelStyle == 0x50000000);
static_assert(kWordStyle == 0x50800080);
static_assert(kWordListStyle == 0x50A00001);
static_assert(kMeaningStyle == 0x50A00004);

// In creation order. None has WS_TABSTOP or WS_GROUP: Tab moves nothing.
constexpr ControlSpec kControls[] = {
    {IDC_FRAME, "BUTTON", nullptr, kFrameStyle, 7, 0, 275, 315},
    {IDC_WORD_LABEL, "STATIC", "Word:", kLabelStyle, 20, 25, 40, 20},
    {IDC_WORD, "EDIT", nullptr, kWordStyle, 85, 23, 180, 20},
    {IDC_LIST_LABEL, "STATIC", "Word List:", kLabelStyle, 20, 55, 70, 20},
    {IDC_WORD_LIST, "LISTBOX", nullptr, kWordListStyle, 85, 55, 180, 170},
    {IDC_MEANING_LABEL, "STATIC", "Meaning:", kLabelStyle, 20, 225, 70, 20},
    {IDC_MEANING, "EDIT", nullptr, kMeaningStyle, 85, 223, 180, 80},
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
