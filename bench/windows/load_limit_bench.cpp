// What Wordquill.exe can load under Wine. First words folders at the bounds
// that check and the tool's build hold word files to (store/load_limits.h),
// in the shapes that cost the program the most, each of which it must load
// (its main window shown, not "Importing Words Failed"); then, for each
// shape of folder, the largest one the program still loads, found by
// bisection, with its peak committed memory and its cost by that rule.
// Prints Markdown.
//   load_limit_bench PROGRAM WORK_FOLDER [NAME...]   all folders, or the named ones
// The folders are written into WORK_FOLDER (a path of the build machine,
// reached through drive Z:) and removed again; they take up to 2 GB of disk.
#include <windows.h>
// After windows.h, whose types it uses.
#include <psapi.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/windows/samples.h"
#include "store/entry.h"
#include "store/load_limits.h"
#include "tests/windows/program_harness.h"
#include "tests/windows/test_folder.h"

namespace {

constexpr std::uint64_t kMiB = std::uint64_t{1} << 20;

// One shape of words folder: which files hold records, and how long the
// records' words and meanings are.
struct Shape {
    const char* name;
    const char* description;
    int files;                 // the first files of a.txt to z.txt that hold records
    std::size_t wordBytes;     // each word: its letter, then a counter
    std::size_t meaningBytes;  // each meaning
    // The share of the bytes that the last of the files takes, in percent
    // (0: all files alike): the file read last is read while every other
    // file's entries are held.
    int lastFilePercent;
};

const Shape kShapes[] = {
    {"one-large", "a.txt alone, records of 64 KiB", 1, 8, 64 * 1024, 0},
    {"one-small", "a.txt alone, records of 24 bytes (strings kept inside the entry)", 1, 8, 14, 0},
    {"one-heap", "a.txt alone, records of 40 bytes (both strings on the heap)", 1, 19, 19, 0},
    {"all-large", "26 files alike, records of 64 KiB", 26, 8, 64 * 1024, 0},
    {"all-small", "26 files alike, records of 24 bytes", 26, 8, 14, 0},
    {"last-large", "26 files, z.txt half of the bytes, records of 64 KiB", 26, 8, 64 * 1024, 50},
};

// A words folder at the bounds of store/load_limits.h, in one of the shapes
// that cost the program the most: it must load.
struct BoundFolder {
    const char* name;
    const char* description;
    std::uint64_t recordsEach;  // in each of a.txt to y.txt
    std::uint64_t recordsLast;  // in z.txt
    std::size_t wordBytes;
    std::size_t meaningBytes;
};

constexpr std::uint64_t kLongMeaning = 64 * 1024 - 10;
// Entries of one byte, as many as the folder's bound allows.
constexpr std::uint64_t kMostTinyEntries = kMostWordFolderCost / (1 + kProgramEntryCost);
// Long records: z.txt as large as a word file may be, read while the
// others, as much again, are held.
constexpr std::uint64_t kLongRecordsLast = kMostWordFileBytes / (8 + kLongMeaning + 2);
constexpr std::uint64_t kLongRecordCost = 8 + kLongMeaning + kProgramEntryCost;
constexpr std::uint64_t kLongRecordsEach =
    (kMostWordFolderCost - kLongRecordsLast * kLongRecordCost) / (kLetterCount - 1) /
    kLongRecordCost;

const BoundFolder kBoundFolders[] = {
    {"bound-last-large", "z.txt of 512 MiB after 25 files of 512 MiB together, long records",
     kLongRecordsEach, kLongRecordsLast, 8, kLongMeaning},
    {"bound-one-tiny", "z.txt alone, records of one byte, as many as the folder's bound allows", 0,
     kMostTinyEntries, 1, 0},
    {"bound-all-slack",
     "26 files of 2^18 + 1 records of one byte: each letter list has half its room spare",
     (std::uint64_t{1} << 18) + 1, (std::uint64_t{1} << 18) + 1, 1, 0},
};

// A word of wordBytes: the letter, then the counter in base 26 as letters a
// to z, so that the words are distinct and in order.
void putWord(char letter, std::uint64_t number, std::size_t wordBytes, std::string& out) {
    out += letter;
    std::size_t end = out.size() + wordBytes - 1;
    out.resize(end, 'a');
    for (std::size_t at = end; at > end - (wordBytes - 1) && number > 0; --at, number /= 26)
        out[at - 1] = static_cast<char>('a' + number % 26);
}

// Writes one word file of records of wordBytes and meaningBytes, as many
// as fit in bytes.
bool writeWordFile(const std::string& file, char letter, std::uint64_t bytes, std::size_t wordBytes,
                   std::size_t meaningBytes, std::uint64_t& records) {
    HANDLE handle = CreateFileA(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return false;
    const std::string meaning(meaningBytes, 'm');
    const std::size_t recordBytes = wordBytes + meaningBytes + 2;
    std::string chunk;
    bool written = true;
    for (std::uint64_t at = 0, number = 0; at + recordBytes <= bytes && written; ++number) {
        putWord(letter, number, wordBytes, chunk);
        chunk += '#';
        chunk += meaning;
        chunk += '#';
        at += recordBytes;
        ++records;
        if (chunk.size() >= 4 * kMiB || at + recordBytes > bytes) {
            DWORD done = 0;
            written =
                WriteFile(handle, chunk.data(), static_cast<DWORD>(chunk.size()), &done, nullptr) &&
                done == chunk.size();
            chunk.clear();
        }
    }
    CloseHandle(handle);
    return written;
}

// What a folder of the shape holds: its bytes and records.
struct Folder {
    std::uint64_t bytes = 0;
    std::uint64_t records = 0;
    std::uint64_t largestFile = 0;
};

// Writes folder\words\a.txt to z.txt, each of as many bytes as
// fileBytes(letter index) says, in records of wordBytes and meaningBytes.
template <typename FileBytes>
bool writeLetters(const std::string& folder, FileBytes fileBytes, std::size_t wordBytes,
                  std::size_t meaningBytes, Folder& made) {
    std::string words = folder + "\\words";
    CreateDirectoryA(folder.c_str(), nullptr);
    CreateDirectoryA(words.c_str(), nullptr);
    made = Folder{};
    const std::uint64_t recordBytes = wordBytes + meaningBytes + 2;
    for (int letter = 0; letter < kLetterCount; ++letter) {
        std::string file = words + "\\" + letterAt(letter) + ".txt";
        std::uint64_t records = 0;
        if (!writeWordFile(file, letterAt(letter), fileBytes(letter), wordBytes, meaningBytes,
                           records))
            return false;
        made.bytes += records * recordBytes;
        made.records += records;
        if (records * recordBytes > made.largestFile) made.largestFile = records * recordBytes;
    }
    return true;
}

bool writeFolder(const std::string& folder, std::uint64_t bytes, const Shape& shape, Folder& made) {
    auto fileBytes = [&](int letter) -> std::uint64_t {
        if (shape.lastFilePercent > 0 && shape.files == kLetterCount) {
            std::uint64_t last = bytes * static_cast<std::uint64_t>(shape.lastFilePercent) / 100;
            return letter == kLetterCount - 1 ? last : (bytes - last) / (kLetterCount - 1);
        }
        return letter < shape.files ? bytes / static_cast<std::uint64_t>(shape.files) : 0;
    };
    return writeLetters(folder, fileBytes, shape.wordBytes, shape.meaningBytes, made);
}

void removeFolder(const std::string& folder) {
    std::string words = folder + "\\words";
    for (int letter = 0; letter < kLetterCount; ++letter)
        DeleteFileA((words + "\\" + letterAt(letter) + ".txt").c_str());
    RemoveDirectoryA(words.c_str());
    RemoveDirectoryA(folder.c_str());
}

enum class Outcome { kLoaded, kFailed, kNeither };

const char* outcomeText(Outcome outcome) {
    return outcome == Outcome::kLoaded   ? "loads"
           : outcome == Outcome::kFailed ? "Importing Words Failed"
                                         : "neither";
}

struct Run {
    Outcome outcome = Outcome::kNeither;
    double seconds = 0;
    double peakBytes = 0;
};

// Starts the program in folder and waits for its main window or its report.
Run runProgram(const std::string& program, const std::string& folder) {
    Run run;
    RunningProgram running;
    double start = nowMs();
    if (!startProgramFile(running, program, folder)) return run;
    HWND window = nullptr;
    HWND box = nullptr;
    waitUntil(
        [&] {
            for (HWND w : programWindows(running, "WQUILWND"))
                if (IsWindowVisible(w)) window = w;
            for (HWND b : programWindows(running, "#32770"))
                if (IsWindowVisible(b)) box = b;
            DWORD code = 0;
            return window != nullptr || box != nullptr || waitForExit(running, code, 0);
        },
        600000);
    run.seconds = (nowMs() - start) / 1000;
    PROCESS_MEMORY_COUNTERS counters{};
    counters.cb = sizeof counters;
    if (GetProcessMemoryInfo(running.process.hProcess, &counters, sizeof counters))
        run.peakBytes = static_cast<double>(counters.PeakPagefileUsage);
    if (window != nullptr) {
        run.outcome = Outcome::kLoaded;
        closeWindow(window);
    } else if (box != nullptr && windowText(GetDlgItem(box, 0xFFFF)) == "Importing Words Failed") {
        run.outcome = Outcome::kFailed;
        PostMessageA(box, WM_COMMAND, IDOK, 0);
    }
    DWORD code = 0;
    if (!waitForExit(running, code, 60000)) stopProgram(running);
    return run;
}

// The folder's cost by the load rule: its words and meanings (without the
// two "#" of each record) and a fixed cost per record.
std::uint64_t loadCost(const Folder& folder) {
    return folder.bytes - 2 * folder.records + folder.records * kProgramEntryCost;
}

bool writeBoundFolder(const std::string& folder, const BoundFolder& bound, Folder& made) {
    const std::uint64_t recordBytes = bound.wordBytes + bound.meaningBytes + 2;
    auto fileBytes = [&](int letter) {
        return (letter == kLetterCount - 1 ? bound.recordsLast : bound.recordsEach) * recordBytes;
    };
    return writeLetters(folder, fileBytes, bound.wordBytes, bound.meaningBytes, made);
}

// Runs the program on a folder at the bounds; the rule's own figures first.
void tryBound(const std::string& program, const std::string& work, const BoundFolder& bound) {
    std::string folder = work + "\\" + bound.name;
    Folder made;
    bool written = writeBoundFolder(folder, bound, made);
    Run run;
    if (written) run = runProgram(program, folder);
    removeFolder(folder);
    std::uint64_t cost = loadCost(made);
    std::printf("| %s | %s | %.0f MB | %.0f MB | %llu | %.0f MB | %s | %.0f MB | %.1f s |\n",
                bound.name, bound.description, static_cast<double>(made.bytes) / 1e6,
                static_cast<double>(made.largestFile) / 1e6,
                static_cast<unsigned long long>(made.records), static_cast<double>(cost) / 1e6,
                written ? outcomeText(run.outcome) : "cannot be written", run.peakBytes / 1e6,
                run.seconds);
    std::fflush(stdout);
}

void bisect(const std::string& program, const std::string& work, const Shape& shape) {
    std::uint64_t low = 0;      // the largest size that loaded, in MiB
    std::uint64_t high = 4096;  // the smallest that did not
    Folder lowFolder;
    Run lowRun;
    std::string folder = work + "\\" + shape.name;
    while (high - low > 16) {
        std::uint64_t middle = (low + high) / 2;
        Folder made;
        if (!writeFolder(folder, middle * kMiB, shape, made)) {
            std::printf("| %s | cannot write %llu MiB |\n", shape.name,
                        static_cast<unsigned long long>(middle));
            removeFolder(folder);
            return;
        }
        Run run = runProgram(program, folder);
        removeFolder(folder);
        std::fprintf(stderr, "%s: %llu MiB (%llu records): %s in %.1f s, peak %.0f MB\n",
                     shape.name, static_cast<unsigned long long>(middle),
                     static_cast<unsigned long long>(made.records), outcomeText(run.outcome),
                     run.seconds, run.peakBytes / 1e6);
        if (run.outcome == Outcome::kLoaded) {
            low = middle;
            lowFolder = made;
            lowRun = run;
        } else {
            high = middle;
        }
    }
    std::printf("| %s | %s | %.0f MB | %.0f MB | %llu | %.0f MB | %.0f MB | %.1f s |\n", shape.name,
                shape.description, static_cast<double>(lowFolder.bytes) / 1e6,
                static_cast<double>(lowFolder.largestFile) / 1e6,
                static_cast<unsigned long long>(lowFolder.records),
                static_cast<double>(loadCost(lowFolder)) / 1e6, lowRun.peakBytes / 1e6,
                lowRun.seconds);
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: load_limit_bench PROGRAM WORK_FOLDER [NAME...]\n");
        return 2;
    }
    std::string program = hostPathIfUnix(argv[1]);
    std::string work = hostPathIfUnix(argv[2]);
    std::vector<std::string> wanted(argv + 3, argv + argc);
    auto chosen = [&](const char* name) {
        bool all = wanted.empty();
        for (const std::string& one : wanted) all = all || one == name;
        return all;
    };
    std::printf(
        "Words folders at the bounds check holds them to (store/load_limits.h): a word "
        "file of at most %llu MiB, a load cost of at most %llu MiB, which counts the "
        "words and meanings and %u bytes for each record.\n\n",
        static_cast<unsigned long long>(kMostWordFileBytes >> 20),
        static_cast<unsigned long long>(kMostWordFolderCost >> 20),
        static_cast<unsigned>(kProgramEntryCost));
    std::printf(
        "| folder | shape | word files | largest file | records | load cost | outcome | "
        "peak committed memory | time to load |\n|---|---|---|---|---|---|---|---|---|\n");
    for (const BoundFolder& bound : kBoundFolders) {
        if (chosen(bound.name)) tryBound(program, work, bound);
    }
    std::printf(
        "\nThe largest words folder of each shape that the program loads, to 16 MiB, "
        "found by bisection.\n\n");
    std::printf(
        "| shape | folder | word files | largest file | records | load cost | "
        "peak committed memory | time to load |\n|---|---|---|---|---|---|---|---|\n");
    for (const Shape& shape : kShapes) {
        if (chosen(shape.name)) bisect(program, work, shape);
    }
    return 0;
}
