#pragma once

#include <windows.h>

#include <cstddef>

#include "res/resource_ids.h"

// The main window's seven child controls, in one table: createControls makes
// the window from it, and the window tests hold the live window to it. The
// static_asserts below hold the table itself to the window's fixed design.

// One child control. Positions and sizes are in pixels of the main window's
// client area; a null text means none.
struct ControlRow {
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

// In creation order. None has WS_TABSTOP or WS_GROUP: Tab moves nothing.
constexpr ControlRow kControlTable[] = {
    {IDC_FRAME, "BUTTON", nullptr, kFrameStyle, 7, 0, 275, 315},
    {IDC_WORD_LABEL, "STATIC", "Word:", kLabelStyle, 20, 25, 40, 20},
    {IDC_WORD, "EDIT", nullptr, kWordStyle, 85, 23, 180, 20},
    {IDC_LIST_LABEL, "STATIC", "Word List:", kLabelStyle, 20, 55, 70, 20},
    {IDC_WORD_LIST, "LISTBOX", nullptr, kWordListStyle, 85, 55, 180, 170},
    {IDC_MEANING_LABEL, "STATIC", "Meaning:", kLabelStyle, 20, 225, 70, 20},
    {IDC_MEANING, "EDIT", nullptr, kMeaningStyle, 85, 223, 180, 80},
};

constexpr std::size_t kControlCount = sizeof kControlTable / sizeof kControlTable[0];

// The row of a control; the table holds every identifier 101 to 107.
constexpr const ControlRow& controlRow(int id) {
    return kControlTable[id - IDC_FRAME];
}

constexpr int rightOf(const ControlRow& row) {
    return row.x + row.width;
}
constexpr int bottomOf(const ControlRow& row) {
    return row.y + row.height;
}

constexpr bool inCreationOrder() {
    for (std::size_t i = 0; i < kControlCount; ++i) {
        if (kControlTable[i].id != IDC_FRAME + static_cast<int>(i)) return false;
    }
    return true;
}

constexpr bool noneMovedByTab() {
    for (const ControlRow& row : kControlTable) {
        if ((row.style & (WS_TABSTOP | WS_GROUP)) != 0) return false;
    }
    return true;
}

constexpr bool insideTheFrame() {
    const ControlRow& frame = controlRow(IDC_FRAME);
    for (const ControlRow& row : kControlTable) {
        if (row.x < frame.x || row.y < frame.y || rightOf(row) > rightOf(frame) ||
            bottomOf(row) > bottomOf(frame))
            return false;
    }
    return true;
}

constexpr bool sameText(const char* a, const char* b) {
    if (a == nullptr || b == nullptr) return a == b;
    while (*a != '\0' && *a == *b) {
        ++a;
        ++b;
    }
    return *a == *b;
}
// What the pins of the texts below lean on: a different, shorter or missing
// text is not the same.
static_assert(sameText("Word:", "Word:") && sameText(nullptr, nullptr));
static_assert(!sameText("Word:", "Word") && !sameText("Word", "Word:") &&
              !sameText("Word:", "Word;") && !sameText("Word:", nullptr) && !sameText(nullptr, ""));

// Whether the control id is of the class, with the text (null: none) and
// the style.
constexpr bool isControl(int id, const char* className, const char* text, DWORD style) {
    return sameText(controlRow(id).className, className) && sameText(controlRow(id).text, text) &&
           controlRow(id).style == style;
}

// The numbers the design fixes for each style.
static_assert(kFrameStyle == 0x50000007);
static_assert(kLabelStyle == 0x50000000);
static_assert(kWordStyle == 0x50800080);
static_assert(kWordListStyle == 0x50A00001);
static_assert(kMeaningStyle == 0x50A00004);

// Seven controls, 101 to 107 in creation order, none a tab stop.
static_assert(kControlCount == 7 && inCreationOrder() && noneMovedByTab());

// A captionless frame, three labels and the three boxes beside them, each
// with its style's number.
static_assert(isControl(IDC_FRAME, "BUTTON", nullptr, 0x50000007));
static_assert(isControl(IDC_WORD_LABEL, "STATIC", "Word:", 0x50000000));
static_assert(isControl(IDC_WORD, "EDIT", nullptr, 0x50800080));
static_assert(isControl(IDC_LIST_LABEL, "STATIC", "Word List:", 0x50000000));
static_assert(isControl(IDC_WORD_LIST, "LISTBOX", nullptr, 0x50A00001));
static_assert(isControl(IDC_MEANING_LABEL, "STATIC", "Meaning:", 0x50000000));
static_assert(isControl(IDC_MEANING, "EDIT", nullptr, 0x50A00004));

// The layout the design states: the frame, from (7, 0) to (282, 315), holds
// all the others; the labels and the word box are 20 high, the meaning box
// 80; the labels begin at 20, "Word:" 40 wide to 60, the other two 70 wide
// to 90, 5 pixels into the boxes that begin at 85 and are 180 wide; the
// first and third labels sit 2 pixels below their boxes, the second level
// with the list; the list reaches down to 225, 2 pixels below the meaning
// box's top at 223.
static_assert(insideTheFrame());
static_assert(controlRow(IDC_FRAME).x == 7 && controlRow(IDC_FRAME).y == 0 &&
              rightOf(controlRow(IDC_FRAME)) == 282 && bottomOf(controlRow(IDC_FRAME)) == 315);
static_assert(controlRow(IDC_WORD_LABEL).height == 20 && controlRow(IDC_WORD).height == 20 &&
              controlRow(IDC_LIST_LABEL).height == 20 &&
              controlRow(IDC_MEANING_LABEL).height == 20 && controlRow(IDC_MEANING).height == 80);
static_assert(controlRow(IDC_WORD_LABEL).x == 20 && rightOf(controlRow(IDC_WORD_LABEL)) == 60);
static_assert(controlRow(IDC_LIST_LABEL).x == 20 && rightOf(controlRow(IDC_LIST_LABEL)) == 90);
static_assert(controlRow(IDC_MEANING_LABEL).x == 20 &&
              rightOf(controlRow(IDC_MEANING_LABEL)) == 90);
static_assert(controlRow(IDC_WORD).x == 85 && controlRow(IDC_WORD).width == 180);
static_assert(controlRow(IDC_WORD_LIST).x == 85 && controlRow(IDC_WORD_LIST).width == 180);
static_assert(controlRow(IDC_MEANING).x == 85 && controlRow(IDC_MEANING).width == 180);
static_assert(controlRow(IDC_WORD_LABEL).y == 25 && controlRow(IDC_WORD).y == 23);
static_assert(controlRow(IDC_LIST_LABEL).y == 55 && controlRow(IDC_WORD_LIST).y == 55);
static_assert(controlRow(IDC_MEANING_LABEL).y == 225 && controlRow(IDC_MEANING).y == 223);
static_assert(bottomOf(controlRow(IDC_WORD_LIST)) == 225);
