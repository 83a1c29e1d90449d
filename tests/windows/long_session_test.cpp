// A long session: 10,000 lookups in one Wordquill.exe must leave its memory
// and its window objects where they were after the first 1,000. The figures
// are printed every 1,000 lookups.
#include <gtest/gtest.h>
#include <windows.h>
// After windows.h, whose types it uses.
#include <psapi.h>

#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "res/resource_ids.h"
#include "tests/windows/generated_words.h"
#include "tests/windows/program_harness.h"
#include "tests/windows/test_folder.h"
#include "tests/windows/watched_run.h"

namespace {

constexpr int kLookups = 10000;
constexpr int kWarmUp = 1000;

// Growth of the program's private memory from the end of the warm-up to the
// end of the session that still counts as flat. The warm-up has listed the
// longest letter and so raised the heap and the list box to their high-water
// mark; after that, leaking the least a lookup can (one heap block, 16 bytes
// or more with its header) would add at least 144 KB over the 9,000 lookups
// measured. Page-sized steps of the heap's own bookkeeping stay well below.
constexpr std::uint64_t kFlatMemoryBytes = 64 * 1024;

struct Figures {
    std::uint64_t privateBytes = 0;  // PagefileUsage: the committed private memory
    std::uint64_t workingSet = 0;
    DWORD userObjects = 0;
    DWORD gdiObjects = 0;
    int windows = 0;  // the program's windows, top-level and children, hidden ones too
};

struct WindowCount {
    DWORD processId;
    int count;
};

BOOL CALLBACK countChild(HWND, LPARAM parameter) {
    ++reinterpret_cast<WindowCount*>(parameter)->count;
    return TRUE;
}

BOOL CALLBACK countTopLevel(HWND window, LPARAM parameter) {
    WindowCount& counted = *reinterpret_cast<WindowCount*>(parameter);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner == counted.processId) {
        ++counted.count;
        EnumChildWindows(window, countChild, parameter);
    }
    return TRUE;
}

Figures measure(HANDLE process, DWORD processId) {
    Figures figures;
    PROCESS_MEMORY_COUNTERS memory{};
    memory.cb = sizeof memory;
    if (GetProcessMemoryInfo(process, &memory, sizeof memory)) {
        figures.privateBytes = memory.PagefileUsage;
        figures.workingSet = memory.WorkingSetSize;
    }
    figures.userObjects = GetGuiResources(process, GR_USEROBJECTS);
    figures.gdiObjects = GetGuiResources(process, GR_GDIOBJECTS);
    WindowCount counted{processId, 0};
    EnumWindows(countTopLevel, reinterpret_cast<LPARAM>(&counted));
    figures.windows = counted.count;
    return figures;
}

void print(int lookups, const Figures& figures) {
    std::printf(
        "%6d lookups: private %8llu KB, working set %8llu KB, USER %4lu, GDI %4lu, "
        "windows %3d\n",
        lookups, static_cast<unsigned long long>(figures.privateBytes / 1024),
        static_cast<unsigned long long>(figures.workingSet / 1024),
        static_cast<unsigned long>(figures.userObjects),
        static_cast<unsigned long>(figures.gdiObjects), figures.windows);
    std::fflush(stdout);
}

// The session's texts: two to six letters, most of them the beginning of a
// word of the dictionary, some random and so mostly found nowhere; every
// hundredth a single letter, the first of them the one with the longest list.
std::vector<std::string> sessionTexts(const Dictionary& words, std::uint32_t seed) {
    std::vector<const Entry*> all;
    for (const auto& [letter, list] : words) {
        for (const Entry& entry : list) all.push_back(&entry);
    }
    std::mt19937 random(seed);
    std::vector<std::string> texts;
    for (int i = 0; i < kLookups; ++i) {
        std::size_t length = 2 + random() % 5;
        if (i == 0) {
            texts.push_back(std::string(1, largestLetter(words)));
        } else if (i % 100 == 0) {
            texts.push_back(std::string(1, static_cast<char>('a' + random() % 26)));
        } else if (random() % 5 != 0) {
            texts.push_back(all[random() % all.size()]->word.substr(0, length));
        } else {
            std::string text;
            while (text.size() < length) text += static_cast<char>('a' + random() % 26);
            texts.push_back(text);
        }
    }
    return texts;
}

using LongSession = WatchedRun;

TEST_F(LongSession, TenThousandLookupsLeaveMemoryAndWindowObjectsFlat) {
    Dictionary words = generateDictionary(20, 4000);
    writeWords(folder_, words);
    std::vector<std::string> texts = sessionTexts(words, 20);

    // Wine's GetGuiResources reads 0 for every process, this one with a
    // window of its own included: there the count of the program's windows
    // is the only measure of its USER objects, and GDI objects go unmeasured.
    HWND own =
        CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
    bool guiCounted = GetGuiResources(GetCurrentProcess(), GR_USEROBJECTS) > 0;
    DestroyWindow(own);
    if (!guiCounted) {
        std::printf(
            "GetGuiResources reads 0 on this system: USER objects are measured by the "
            "program's windows, GDI objects not at all\n");
    }

    start();
    HWND window = shownMainWindow();
    ASSERT_NE(window, nullptr);
    HWND wordBox = GetDlgItem(window, IDC_WORD);
    HWND list = GetDlgItem(window, IDC_WORD_LIST);
    HANDLE process = program_.process.hProcess;
    DWORD processId = program_.process.dwProcessId;
    print(0, measure(process, processId));

    Figures warm;
    int wrongCounts = 0;
    DWORD started = GetTickCount();
    for (int i = 0; i < kLookups; ++i) {
        setWindowText(wordBox, texts[static_cast<std::size_t>(i)]);
        // The count of every list, read back cheaply; a drift would show here.
        LRESULT shown = SendMessageW(list, LB_GETCOUNT, 0, 0);
        std::size_t expected = expectedEntries(words, texts[static_cast<std::size_t>(i)]).size();
        if (shown != static_cast<LRESULT>(expected) && wrongCounts++ == 0) {
            ADD_FAILURE() << "lookup " << i << " of " << texts[static_cast<std::size_t>(i)]
                          << " listed " << shown << " items, not " << expected;
        }
        if ((i + 1) % 1000 == 0) {
            Figures now = measure(process, processId);
            print(i + 1, now);
            if (i + 1 == kWarmUp) warm = now;
        }
    }
    std::printf("%d lookups in %lu ms\n", kLookups, GetTickCount() - started);
    EXPECT_EQ(wrongCounts, 0);

    Figures end = measure(process, processId);
    ASSERT_GT(warm.privateBytes, 0u) << "GetProcessMemoryInfo told nothing";
    EXPECT_LE(end.privateBytes, warm.privateBytes + kFlatMemoryBytes)
        << "private memory grew by " << (end.privateBytes - warm.privateBytes) << " bytes";
    EXPECT_EQ(end.windows, warm.windows);
    EXPECT_EQ(end.userObjects, warm.userObjects);
    EXPECT_EQ(end.gdiObjects, warm.gdiObjects);

    // Still answering after it all.
    expectListFor(window, words, "se");
    closeAndExpectExitZero(window);
}

}  // namespace
