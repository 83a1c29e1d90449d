// Keystroke and load figures of the Windows program, in its own process
// under Wine: the real main window (class, procedure, controls) over the
// dictionary in the current directory's words folder, each lookup timed
// against a bare list box that receives the same strings. Prints Markdown.
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "bench/load_parts.h"
#include "bench/windows/bare_list_box.h"
#include "bench/windows/samples.h"
#include "lookup/lookup_controller.h"
#include "lookup/result_list.h"
#include "lookup/typed_lookup.h"
#include "res/resource_ids.h"
#include "store/entry.h"
#include "store/import_words.h"
#include "tests/windows/list_box_words.h"
#include "ui/main_window.h"

namespace {

constexpr int kRepetitions = 31;

struct Keystroke {
    std::string typed;
    const char* path;
};

// Dispatches whatever the last call left queued: the repaint that the
// refill asked for arrives as WM_PAINT messages.
void dispatchPending() {
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
}

// The largest letter list of the loaded dictionary, as its letter.
char largestLetter() {
    std::size_t largest = 0;
    for (std::size_t i = 1; i < wordStore.size(); ++i) {
        if (wordStore[i].size() > wordStore[largest].size()) largest = i;
    }
    return letterAt(static_cast<int>(largest));
}

struct KeystrokeFigure {
    std::size_t items = 0;
    double handler = 0;
    double floor = 0;
    double lookup = 0;
    double meaningBox = 0;
    double handlerPaint = 0;
    double floorPaint = 0;
};

// Types text into the word box once (the edit control's EN_CHANGE runs the
// lookup), then times further calls of onWordChanged on that same text and
// the bare list box refilled with the same words, alternately, each followed
// by the paint it caused, timed apart. The lookup alone and the emptying of
// the meaning box alone are timed in the same rounds.
KeystrokeFigure timeKeystroke(HWND window, HWND bareList, const std::string& typed) {
    SetDlgItemTextA(window, IDC_WORD, typed.c_str());
    dispatchPending();
    // The words the word list shows, as separate strings for the bare list box.
    std::vector<std::string> words = listBoxWords(resultList);
    // The lookup that onWordChanged makes, alone: the program's own work of a
    // keystroke, the copies into resultList included. Only a text that picks a
    // letter list goes through the refill.
    bool refills = lookUpTypedText(typed).fromLetterList;
    refillBareListBox(bareList, words, refills);
    dispatchPending();

    std::vector<double> handler, floor, lookup, meaningBox, handlerPaint, floorPaint;
    auto timeHandler = [&] {
        double start = nowMs();
        onWordChanged(window);
        double called = nowMs();
        dispatchPending();
        handler.push_back(called - start);
        handlerPaint.push_back(nowMs() - called);
    };
    auto timeFloor = [&] {
        double start = nowMs();
        refillBareListBox(bareList, words, refills);
        double called = nowMs();
        dispatchPending();
        floor.push_back(called - start);
        floorPaint.push_back(nowMs() - called);
    };
    auto timeParts = [&] {
        double start = nowMs();
        (void)lookUpTypedText(typed);
        double looked = nowMs();
        SetDlgItemTextA(window, IDC_MEANING, "");
        double emptied = nowMs();
        dispatchPending();
        lookup.push_back(looked - start);
        meaningBox.push_back(emptied - looked);
    };
    for (int i = 0; i < kRepetitions; ++i) {
        // Each goes first in every other round, so neither always finds the
        // caches as the other left them.
        if (i % 2 == 0) {
            timeHandler();
            timeFloor();
        } else {
            timeFloor();
            timeHandler();
        }
        timeParts();
    }
    return {words.size(),       median(handler),      median(floor),     median(lookup),
            median(meaningBox), median(handlerPaint), median(floorPaint)};
}

void printKeystrokes(HWND window, HWND bareList) {
    std::string letter(1, largestLetter());
    const std::vector<Keystroke> keystrokes = {
        {letter, "one letter: its whole list (the largest)"},
        {"x", "one letter: a small list"},
        {"st", "prefix"},
        {"co", "prefix"},
        {"pro", "prefix"},
        {"inter", "prefix"},
        {"ship", "prefix"},
        {"quil", "prefix"},
        {letter + "xq", "not found: letter list searched"},
        {"Zebra", "not found: not a to z, no search"},
    };
    std::printf(
        "| typed | what | items | onWordChanged ms | bare list box ms | ratio | goal | of it: "
        "lookup alone ms | of it: emptying the meaning box ms | (bare + those two) / bare | "
        "paint after, program ms | paint after, bare ms |\n"
        "|---|---|---|---|---|---|---|---|---|---|---|---|\n");
    for (const Keystroke& keystroke : keystrokes) {
        KeystrokeFigure f = timeKeystroke(window, bareList, keystroke.typed);
        bool largest = keystroke.typed == letter;
        std::printf(
            "| %s | %s | %zu | %.3f | %.3f | %.2f | %s | %.3f | %.3f | %.2f | %.3f | %.3f |\n",
            keystroke.typed.c_str(), keystroke.path, f.items, f.handler, f.floor,
            f.handler / f.floor, largest ? "<= 1.10" : "", f.lookup, f.meaningBox,
            (f.floor + f.lookup + f.meaningBox) / f.floor, f.handlerPaint, f.floorPaint);
        if (largest) {
            std::printf(
                "SUMMARY|keystroke: onWordChanged / bare list box, '%s' (%zu items), under "
                "Wine|%.2f|<= 1.10\n",
                keystroke.typed.c_str(), f.items, f.handler / f.floor);
        }
    }
}

// importWords in this 32-bit process against the floor of the same reads
// and a '#' count, and the parts that any load of these entries pays,
// alternately; the store is emptied (untimed) after each load.
void printLoad(double firstWindowMs) {
    // importWords fills an empty store, as at the program's start.
    wordStore = WordStore{};
    std::vector<HeldFile> held = holdWordFiles();
    std::vector<double> load, floor, readOnly, entriesAlone;
    for (int i = 0; i < kRepetitions; ++i) {
        double start = nowMs();
        bool loaded = importWords();
        load.push_back(nowMs() - start);
        wordStore = WordStore{};
        start = nowMs();
        std::size_t hashes = readWordFilesAndCountHashes();
        floor.push_back(nowMs() - start);
        start = nowMs();
        std::size_t read = readWordFilesOnly();
        readOnly.push_back(nowMs() - start);
        start = nowMs();
        buildEntriesAlone(held, wordStore);
        entriesAlone.push_back(nowMs() - start);
        wordStore = WordStore{};
        if (!loaded || hashes == kLoadFailed || read == kLoadFailed || held.empty()) {
            std::printf("load failed\n");
            return;
        }
    }
    double f = median(floor);
    double bound = median(readOnly) + median(entriesAlone);
    std::printf(
        "| figure | ms | floor ms | ratio | goal |\n|---|---|---|---|---|\n"
        "| importWords, 32-bit under Wine | %.2f | %.2f | %.2f | <= 1.5 |\n"
        "| lower bound of any load of these entries: read only %.2f ms + entries alone %.2f ms "
        "| %.2f | %.2f | %.2f | |\n"
        "| main window created once, the process's first load included | %.2f | | | |\n",
        median(load), f, median(load) / f, median(readOnly), median(entriesAlone), bound, f,
        bound / f, firstWindowMs);
    std::printf("SUMMARY|load: importWords / floor, 32-bit under Wine|%.2f|<= 1.5\n",
                median(load) / f);
}

// What the loaded dictionary must occupy in this 32-bit process whatever the
// heap: every Entry, and every string too long to be held inside its
// std::string, with its zero byte; against the bytes of the word files.
void printMemoryBound() {
    std::size_t entries = 0;
    std::size_t heapBytes = 0;
    std::size_t heapBlocks = 0;
    std::size_t fileBytes = 0;
    const std::size_t inside = std::string().capacity();
    for (const LetterList& list : wordStore) {
        entries += list.size();
        for (const Entry& entry : list) {
            for (const std::string* text : {&entry.word, &entry.meaning}) {
                if (text->size() > inside) {
                    heapBytes += text->size() + 1;
                    ++heapBlocks;
                }
            }
            fileBytes += entry.word.size() + entry.meaning.size() + 2;
        }
    }
    double bound = static_cast<double>(entries * sizeof(Entry) + heapBytes);
    std::printf(
        "| the dictionary's bytes under its types: %zu entries of %zu bytes + %zu strings longer "
        "than %zu bytes, %zu bytes with their zero bytes | %.0f | %zu | %.2f | <= 1.3 |\n",
        entries, sizeof(Entry), heapBlocks, inside, heapBytes, bound, fileBytes,
        bound / static_cast<double>(fileBytes));
}

}  // namespace

int main() {
    HINSTANCE instance = GetModuleHandleA(nullptr);
    if (!registerMainWindowClass(instance)) {
        std::fprintf(stderr, "cannot register the main window class\n");
        return 2;
    }
    double start = nowMs();
    HWND window = createMainWindow(instance);
    double firstWindowMs = nowMs() - start;
    if (window == nullptr) {
        std::fprintf(stderr, "no main window: is there a words folder here?\n");
        return 2;
    }
    ShowWindow(window, SW_SHOWNORMAL);
    UpdateWindow(window);
    HWND bareList = createBareListBox(window);
    if (bareList == nullptr) {
        std::fprintf(stderr, "cannot create the bare list box\n");
        return 2;
    }
    dispatchPending();

    std::printf("Median of %d repetitions each.\n\n", kRepetitions);
    printKeystrokes(window, bareList);
    std::printf("\n| figure | bytes | word files | ratio | goal |\n|---|---|---|---|---|\n");
    printMemoryBound();
    destroyBareListBox(bareList);
    DestroyWindow(window);
    dispatchPending();
    std::printf("\n");
    printLoad(firstWindowMs);
    return 0;
}
