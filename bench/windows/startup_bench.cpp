// Start-up and memory of Wordquill.exe as a process of its own under Wine:
// the time from CreateProcess until its main window is shown and it waits
// for input, and its committed memory then, with the full dictionary against
// 26 empty word files. Prints Markdown.
//   startup_bench PROGRAM FULL_FOLDER EMPTY_FOLDER
// Each folder holds a words folder; paths may be given as the build machine
// writes them (/...), which are reached through Wine's drive Z:.
#include <windows.h>
// After windows.h, whose types it uses.
#include <psapi.h>

#include <cstdio>
#include <string>
#include <vector>

#include "bench/windows/samples.h"
#include "store/entry.h"
#include "tests/windows/program_harness.h"
#include "tests/windows/test_folder.h"

namespace {

constexpr int kRepetitions = 11;

struct StartFigure {
    bool ok = false;
    double toWindowMs = 0;
    double committedBytes = 0;
};

// Starts the program in folder, waits until it is idle with its main window
// shown, reads its memory, and closes it as the close button would.
StartFigure startOnce(const std::string& programFile, const std::string& folder) {
    StartFigure figure;
    RunningProgram program;
    double start = nowMs();
    // startProgramFile returns once the program's message loop first waits
    // (WaitForInputIdle); the main window is shown before the loop starts.
    if (!startProgramFile(program, programFile, folder)) return figure;
    HWND window = waitForShownWindow(program, "WQUILWND", 60000);
    figure.toWindowMs = nowMs() - start;
    PROCESS_MEMORY_COUNTERS counters{};
    counters.cb = sizeof counters;
    if (window != nullptr &&
        GetProcessMemoryInfo(program.process.hProcess, &counters, sizeof counters)) {
        figure.ok = true;
        figure.committedBytes = static_cast<double>(counters.PagefileUsage);
        closeWindow(window);
    }
    DWORD exitCode = 1;
    if (!waitForExit(program, exitCode, 30000)) figure.ok = false;
    return figure;
}

// The bytes of words\a.txt to words\z.txt in folder.
double wordFileBytes(const std::string& folder) {
    double total = 0;
    std::string name = folder + "\\words\\a.txt";
    std::size_t place = name.size() - 5;
    for (int letter = 0; letter < kLetterCount; ++letter) {
        name[place] = letterAt(letter);
        WIN32_FILE_ATTRIBUTE_DATA data;
        if (GetFileAttributesExA(name.c_str(), GetFileExInfoStandard, &data)) {
            total += static_cast<double>(data.nFileSizeLow) +
                     static_cast<double>(data.nFileSizeHigh) * 4294967296.0;
        }
    }
    return total;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: startup_bench PROGRAM FULL_FOLDER EMPTY_FOLDER\n");
        return 2;
    }
    std::string program = hostPathIfUnix(argv[1]);
    std::string full = hostPathIfUnix(argv[2]);
    std::string empty = hostPathIfUnix(argv[3]);

    std::vector<double> fullMs, emptyMs, fullBytes, emptyBytes;
    // One start of each first, not counted: it brings the program and the
    // word files into the file cache.
    startOnce(program, empty);
    startOnce(program, full);
    for (int i = 0; i < kRepetitions; ++i) {
        StartFigure withEmpty = startOnce(program, empty);
        StartFigure withFull = startOnce(program, full);
        if (!withEmpty.ok || !withFull.ok) {
            std::fprintf(stderr, "the program did not start and close as expected\n");
            return 1;
        }
        emptyMs.push_back(withEmpty.toWindowMs);
        fullMs.push_back(withFull.toWindowMs);
        emptyBytes.push_back(withEmpty.committedBytes);
        fullBytes.push_back(withFull.committedBytes);
    }

    double files = wordFileBytes(full);
    double dictionaryBytes = median(fullBytes) - median(emptyBytes);
    std::printf("Median of %d starts each, alternating; one start of each before, not counted.\n\n",
                kRepetitions);
    std::printf(
        "| figure | full dictionary | 26 empty files | ratio | goal |\n|---|---|---|---|---|\n");
    std::printf(
        "| process start until the main window is shown and waits for input | %.1f ms | %.1f ms "
        "| %.2f | |\n",
        median(fullMs), median(emptyMs), median(fullMs) / median(emptyMs));
    std::printf("| committed memory (PagefileUsage) | %.1f MB | %.1f MB | | |\n",
                median(fullBytes) / 1e6, median(emptyBytes) / 1e6);
    std::printf("\n| figure | bytes | word files | ratio | goal |\n|---|---|---|---|---|\n");
    std::printf("| memory the dictionary costs: full minus empty | %.0f | %.0f | %.2f | <= 1.3 |\n",
                dictionaryBytes, files, dictionaryBytes / files);
    std::printf("SUMMARY|start-up: full dictionary / 26 empty files, under Wine|%.2f|\n",
                median(fullMs) / median(emptyMs));
    std::printf(
        "SUMMARY|memory: (full - empty) PagefileUsage / word files, under Wine|%.2f|<= 1.3\n",
        dictionaryBytes / files);
    return 0;
}
