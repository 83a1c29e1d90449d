// What a user waits after selecting a meaning: Wordquill.exe started as a
// process of its own under Wine in a folder that holds a words folder, each
// given entry selected as a click selects it, and timed from the selection
// until the meaning box holds the meaning, has painted it and the program
// waits for input again. Prints one Markdown row per entry, the median of
// the repetitions:
//   meaning_bench PROGRAM FOLDER REPETITIONS LETTER:RECORD...
// RECORD counts from 1 in the letter's word file: typing the one letter
// lists that whole file, so record n is item n - 1 of the word list. Paths
// may be given as the build machine writes them (/...), reached through
// Wine's drive Z:.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/median.h"
#include "bench/windows/samples.h"
#include "res/resource_ids.h"
#include "tests/support/host_path.h"
#include "tests/windows/program_harness.h"

namespace {

// A sent message returns when the program has handled it; one that the
// program leaves unanswered this long means it hangs, and ends the run.
constexpr UINT kAnswerMs = 600000;

// The user and kernel time of the program's one thread, in milliseconds.
// Wine reads a thread's times from the system, but gives another process's
// times as 0.
double cpuMs(HANDLE thread) {
    FILETIME created, ended, kernel, user;
    if (!GetThreadTimes(thread, &created, &ended, &kernel, &user)) return -1;
    auto ms = [](const FILETIME& time) {
        ULARGE_INTEGER value;
        value.LowPart = time.dwLowDateTime;
        value.HighPart = time.dwHighDateTime;
        return static_cast<double>(value.QuadPart) / 10000.0;
    };
    return ms(kernel) + ms(user);
}

// Sends message and waits for the program's answer; false when it gave none.
bool sendAndWait(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    DWORD_PTR result = 0;
    return SendMessageTimeoutA(window, message, wParam, lParam, SMTO_NORMAL, kAnswerMs, &result) !=
           0;
}

// Waits until the program waits for input again: its windows are asked to
// repaint at once, then a message sent after that comes back. (A sent message
// is handled before a paint that is still pending; the paint of a meaning
// takes about 1 ms under Wine, docs/performance.md.)
bool untilIdle(HWND mainWindow) {
    RedrawWindow(mainWindow, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    return sendAndWait(mainWindow, WM_NULL, 0, 0);
}

struct Selection {
    char letter = 'a';
    long record = 0;
};

bool parseSelection(const char* text, Selection& selection) {
    if (text[0] < 'a' || text[0] > 'z' || text[1] != ':') return false;
    selection.letter = text[0];
    char* end = nullptr;
    selection.record = std::strtol(text + 2, &end, 10);
    return *end == '\0' && selection.record >= 1;
}

struct Figure {
    bool ok = false;
    double wallMs = 0;
    double cpuMs = 0;
    LRESULT shownLength = 0;  // what the meaning box holds afterwards
};

// Lists the letter, then selects the record's item and times it to idle.
Figure selectOnce(const RunningProgram& program, HWND mainWindow, const Selection& selection) {
    Figure figure;
    HWND word = GetDlgItem(mainWindow, IDC_WORD);
    HWND list = GetDlgItem(mainWindow, IDC_WORD_LIST);
    HWND meaning = GetDlgItem(mainWindow, IDC_MEANING);
    setWindowText(word, std::string(1, selection.letter));
    if (!untilIdle(mainWindow)) return figure;
    const WPARAM item = static_cast<WPARAM>(selection.record - 1);
    if (SendMessageA(list, LB_GETCOUNT, 0, 0) <= static_cast<LRESULT>(item)) return figure;
    // Settled: the listing's own work is over before the clock starts.
    double cpuBefore = cpuMs(program.process.hThread);
    double start = nowMs();
    // A click selects the item, and the list box tells its owner.
    if (!sendAndWait(list, LB_SETCURSEL, item, 0) ||
        !sendAndWait(mainWindow, WM_COMMAND, MAKEWPARAM(IDC_WORD_LIST, LBN_SELCHANGE),
                     reinterpret_cast<LPARAM>(list)) ||
        !untilIdle(mainWindow))
        return figure;
    figure.wallMs = nowMs() - start;
    figure.cpuMs = cpuMs(program.process.hThread) - cpuBefore;
    figure.shownLength = SendMessageA(meaning, WM_GETTEXTLENGTH, 0, 0);
    figure.ok = true;
    return figure;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 5) {
        std::fprintf(stderr, "usage: meaning_bench PROGRAM FOLDER REPETITIONS LETTER:RECORD...\n");
        return 2;
    }
    std::string programFile = hostPathIfUnix(argv[1]);
    std::string folder = hostPathIfUnix(argv[2]);
    int repetitions = std::atoi(argv[3]);
    std::vector<Selection> selections;
    for (int i = 4; i < argc; ++i) {
        Selection selection;
        if (!parseSelection(argv[i], selection) || repetitions < 1) {
            std::fprintf(stderr, "meaning_bench: not a LETTER:RECORD: %s\n", argv[i]);
            return 2;
        }
        selections.push_back(selection);
    }

    RunningProgram program;
    if (!startProgramFile(program, programFile, folder)) {
        std::fprintf(stderr, "meaning_bench: the program did not start\n");
        return 1;
    }
    HWND mainWindow = waitForShownWindow(program, "WQUILWND", 120000);
    if (mainWindow == nullptr) {
        std::fprintf(stderr, "meaning_bench: the program showed no main window\n");
        return 1;
    }
    for (const Selection& selection : selections) {
        std::vector<double> wall, cpu;
        LRESULT shown = 0;
        for (int i = 0; i < repetitions; ++i) {
            Figure figure = selectOnce(program, mainWindow, selection);
            if (!figure.ok) {
                std::fprintf(stderr, "meaning_bench: %c:%ld could not be selected\n",
                             selection.letter, selection.record);
                return 1;
            }
            wall.push_back(figure.wallMs);
            cpu.push_back(figure.cpuMs);
            shown = figure.shownLength;
        }
        std::printf("%c:%ld|%.1f|%.1f|%ld\n", selection.letter, selection.record, median(wall),
                    median(cpu), static_cast<long>(shown));
        std::fflush(stdout);
    }
    closeWindow(mainWindow);
    DWORD exitCode = 1;
    if (!waitForExit(program, exitCode, 60000)) return 1;
    return 0;
}
