#pragma once

#include <windows.h>

#include <ostream>
#include <string>
#include <vector>

// One message that changed a list box's items or its repainting.
struct ListBoxCall {
    UINT message;
    WPARAM wParam;
    std::string text;  // the item text of LB_ADDSTRING
};

inline bool operator==(const ListBoxCall& a, const ListBoxCall& b) {
    return a.message == b.message && a.wParam == b.wParam && a.text == b.text;
}

// Lets GoogleTest show calls in failure messages.
inline void PrintTo(const ListBoxCall& call, std::ostream* out) {
    *out << "{message 0x" << std::hex << call.message << std::dec << ", wParam " << call.wParam
         << ", \"" << call.text << "\"}";
}

// Subclasses list so that every WM_SETREDRAW, LB_RESETCONTENT, LB_ADDSTRING,
// LB_INSERTSTRING and LB_DELETESTRING it receives is recorded. From its
// failAddingFrom-th LB_ADDSTRING on (0: the first), the list box answers
// LB_ERRSPACE as if out of memory; -1 never.
void recordListBox(HWND list, int failAddingFrom = -1);

// Puts list's own procedure back and returns what was recorded.
std::vector<ListBoxCall> stopRecordingListBox(HWND list);
