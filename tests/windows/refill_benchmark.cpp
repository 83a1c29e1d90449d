// Prints how long the real main window takes to list one large letter, the
// way a user's single typed letter does, against the same items added with
// one SendDlgItemMessageA (and so one control lookup) per word. Not a test:
//   wine-run.sh PREFIX refill_benchmark.exe [WORDS_IN_THE_LETTER]
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "lookup/result_list.h"
#include "res/resource_ids.h"
#include "store/entry.h"
#include "tests/windows/test_folder.h"
#include "ui/main_window.h"

namespace {

double milliseconds(LARGE_INTEGER from, LARGE_INTEGER to) {
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    // Multiplying by 1000.0 gives milliseconds: 25,000 ticks at 10,000,000 per second are 2.5 ms.
    return 1000.0 * static_cast<double>(to.QuadPart - from.QuadPart) /
           static_cast<double>(frequency.QuadPart);
}

// The median keeps one slow run, such as a first one with cold caches, from shifting the result:
// 9, 3, 4, 3, 5 sorts to 3, 3, 4, 5, 9 and gives 4.
template <typename Action>
double medianOfFive(Action action) {
    std::vector<double> times;
    for (int run = 0; run < 5; ++run) {
        LARGE_INTEGER start, end;
        QueryPerformanceCounter(&start);
        action();
        QueryPerformanceCounter(&end);
        times.push_back(milliseconds(start, end));
    }
    std::sort(times.begin(), times.end());
    return times[2];
}

}  // namespace

int main(int argc, char** argv) {
    // An argument that is not a number makes atoi return 0, and the letter is then empty.
    int count = argc > 1 ? std::atoi(argv[1]) : 15837;
    LetterList letter;
    for (int i = 0; i < count; ++i) {
        char word[32];
        std::snprintf(word, sizeof word, "s%07d", i);  // in order: same length, digits rising
        letter.push_back({word, "a meaning"});
    }
    std::string folder = makeTestFolder("refill-benchmark");
    writeWords(folder, {{'s', letter}});
    // The word files are opened by relative path, so the folder is filled and made current before
    // the main window is created.
    SetCurrentDirectoryA(folder.c_str());
    if (!registerMainWindowClass(GetModuleHandleA(nullptr))) return 1;
    HWND window = createMainWindow(GetModuleHandleA(nullptr));
    if (window == nullptr) return 1;
    ShowWindow(window, SW_SHOWNOACTIVATE);

    double typed = medianOfFive([&] {
        // Emptying the box first makes every run a change from nothing to "s"; the time for
        // clearing is counted too.
        SetDlgItemTextA(window, IDC_WORD, "");
        SetDlgItemTextA(window, IDC_WORD, "s");
    });
    // Reads the resultList that the last typed "s" left behind, so it must run after that
    // measurement and before the prefix one, which replaces the list.
    double perItemLookup = medianOfFive([&] {
        // Redrawing is off while the items go in, so the control does not repaint for each one.
        SendDlgItemMessageA(window, IDC_WORD_LIST, WM_SETREDRAW, FALSE, 0);
        SendDlgItemMessageA(window, IDC_WORD_LIST, LB_RESETCONTENT, 0, 0);
        for (const Entry& entry : resultList) {
            SendDlgItemMessageA(window, IDC_WORD_LIST, LB_ADDSTRING, 0,
                                reinterpret_cast<LPARAM>(entry.word.c_str()));
        }
        SendDlgItemMessageA(window, IDC_WORD_LIST, WM_SETREDRAW, TRUE, 0);
    });
    // Words are "s" and seven digits, so this prefix leaves two free: s0012300 to s0012399, 100
    // matches. All of them exist only with at least 12,400 words, which the default exceeds.
    double prefix = medianOfFive([&] { SetDlgItemTextA(window, IDC_WORD, "s00123"); });
    std::printf("one letter of %d words, typed:                 %8.1f ms (median of 5)\n", count,
                typed);
    std::printf("the same items, one control lookup per item:   %8.1f ms\n", perItemLookup);
    std::printf("a prefix with 100 matches, typed:              %8.1f ms\n", prefix);
    DestroyWindow(window);
    // Windows does not remove a folder that is a process's current one, so the program steps out
    // first.
    SetCurrentDirectoryA("..");
    removeTestFolder(folder);
    return 0;
}
