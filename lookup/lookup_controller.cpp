#include "lookup/lookup_controller.h"

#include <cstddef>
#include <memory>
#include <new>
#include <string_view>

#include "lookup/result_list.h"
#include "lookup/typed_lookup.h"
#include "res/resource_ids.h"

namespace {

// The whole main window, its frame and every child, backgrounds erased.
constexpr UINT kRepaintEverything = RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_FRAME;
static_assert(kRepaintEverything == 0x485);

// LB_ADDSTRING answers with the new item's index, or LB_ERR / LB_ERRSPACE.
bool itemAdded(LRESULT result) {
    return result >= 0;
}

LPARAM textParameter(const std::string& text) {
    return reinterpret_cast<LPARAM>(text.c_str());
}

void reportMemoryError(HWND mainWindow) {
    MessageBoxA(mainWindow, "Error Trying To Allocate Memory Space", "Error", MB_ICONERROR);
}

// After memory ran out half-way: the list box and resultList are both
// emptied, so that every item that can be selected still has its entry.
void forgetResults(HWND list) {
    SendMessageA(list, LB_RESETCONTENT, 0, 0);
    ResultList().swap(resultList);
}

// The "No Result" of a text that does not begin with a to z. Unlike the
// "No Result" of a search that found nothing, it does not go through the
// refill: one item needs neither the list's repainting suspended nor the
// whole window repainted. shown is false when showNotFound ran out of memory.
void listNotFound(HWND mainWindow, bool shown) {
    SendDlgItemMessageA(mainWindow, IDC_WORD_LIST, LB_RESETCONTENT, 0, 0);
    bool listed = shown && itemAdded(SendDlgItemMessageA(mainWindow, IDC_WORD_LIST, LB_ADDSTRING, 0,
                                                         textParameter(resultList[0].word)));
    if (listed) return;
    forgetResults(GetDlgItem(mainWindow, IDC_WORD_LIST));
    reportMemoryError(mainWindow);
}

}  // namespace

void onWordChanged(HWND mainWindow) {
    // The whole int: a text that another program set beyond the edit
    // control's usual limit is searched like any other.
    int length = GetWindowTextLengthA(GetDlgItem(mainWindow, IDC_WORD));
    SetDlgItemTextA(mainWindow, IDC_MEANING, "");
    if (length <= 0) {
        SendDlgItemMessageA(mainWindow, IDC_WORD_LIST, LB_RESETCONTENT, 0, 0);
        return;
    }

    // Zeroed, so that a read shorter than the length still ends the query.
    std::unique_ptr<char[]> text(new (std::nothrow) char[static_cast<std::size_t>(length) + 1]());
    if (!text) {
        reportMemoryError(mainWindow);
        return;
    }
    GetDlgItemTextA(mainWindow, IDC_WORD, text.get(), length + 1);

    TypedLookup lookup =
        lookUpTypedText(std::string_view(text.get(), static_cast<std::size_t>(length)));
    if (!lookup.fromLetterList) {
        listNotFound(mainWindow, lookup.filled);
        return;
    }
    // The "No Result" of a search that found nothing comes this way too. When
    // the lookup ran out of memory resultList is empty, and the refill empties
    // the list box to match.
    bool listed = refillWordList(mainWindow);
    if (!lookup.filled || !listed) reportMemoryError(mainWindow);
}

void onSelectionChanged(HWND mainWindow) {
    LRESULT selected = SendDlgItemMessageA(mainWindow, IDC_WORD_LIST, LB_GETCURSEL, 0, 0);
    if (selected < 0 || static_cast<std::size_t>(selected) >= resultList.size()) return;
    SetDlgItemTextA(mainWindow, IDC_MEANING,
                    resultList[static_cast<std::size_t>(selected)].meaning.c_str());
}

bool refillWordList(HWND mainWindow) {
    // Looked up once: under Wine every GetDlgItem is a round trip to the
    // server, which one lookup per item would pay thousands of times. The
    // handle is used for this call only.
    HWND list = GetDlgItem(mainWindow, IDC_WORD_LIST);
    SendMessageA(list, WM_SETREDRAW, FALSE, 0);
    SendMessageA(list, LB_RESETCONTENT, 0, 0);
    bool complete = true;
    for (const Entry& entry : resultList) {
        if (!itemAdded(SendMessageA(list, LB_ADDSTRING, 0, textParameter(entry.word)))) {
            complete = false;
            break;
        }
    }
    if (!complete) forgetResults(list);
    SendMessageA(list, WM_SETREDRAW, TRUE, 0);
    RedrawWindow(mainWindow, nullptr, nullptr, kRepaintEverything);
    return complete;
}
