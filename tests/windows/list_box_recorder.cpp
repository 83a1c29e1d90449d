/*
 * Swaps in a window procedure that logs chosen messages to a list box and can refuse its
 * additions. Log, countdown and saved procedure are single globals, so stop recording one list
 * before starting another.
 */
#include "tests/windows/list_box_recorder.h"

namespace {

WNDPROC listBoxProc = nullptr;
std::vector<ListBoxCall> calls;
int addsBeforeFailure = -1;

LRESULT CALLBACK recordingProc(HWND list, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case LB_ADDSTRING:
            calls.push_back({message, wParam, reinterpret_cast<const char*>(lParam)});
            // A refused add is already logged. Starting from 2, two adds pass, then the count
            // stays at 0 and refuses the rest.
            if (addsBeforeFailure == 0) return LB_ERRSPACE;
            if (addsBeforeFailure > 0) --addsBeforeFailure;
            break;
        case WM_SETREDRAW:
        case LB_RESETCONTENT:
        case LB_INSERTSTRING:
        case LB_DELETESTRING:
            calls.push_back({message, wParam, ""});
            break;
        default:
            break;
    }
    return CallWindowProcA(listBoxProc, list, message, wParam, lParam);
}

}  // namespace

void recordListBox(HWND list, int failAddingFrom) {
    calls.clear();
    addsBeforeFailure = failAddingFrom;
    listBoxProc = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(list, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(recordingProc)));
}

std::vector<ListBoxCall> stopRecordingListBox(HWND list) {
    SetWindowLongPtrA(list, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(listBoxProc));
    return calls;
}
