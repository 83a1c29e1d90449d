// Load and search figures of the portable core on a real dictionary: the
// folder named by WORDQUILL_WORDS_DIR, which holds words/a.txt to words/z.txt.
// Progress goes to stderr; the tables, in Markdown, to stdout.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/figures.h"
#include "bench/load_parts.h"
#include "lookup/prefix_search.h"
#include "store/entry.h"
#include "store/import_words.h"

namespace {

// The default count of repetitions; a --benchmark_repetitions flag on the command line replaces
// it, which is why the printed tables take their count from the timings.
constexpr int kRepetitions = 9;
constexpr double kMinSecondsPerRepetition = 0.2;
constexpr int kFreshProcesses = 9;

// DoNotOptimize keeps the result in use, so the compiler cannot drop the work being timed.
void loadFloor(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(readWordFilesAndCountHashes());
}

void loadReadOnly(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(readWordFilesOnly());
}

void loadWords(benchmark::State& state) {
    for (auto _ : state) {
        if (!importWords()) state.SkipWithError("importWords failed");
        // Freeing a whole dictionary is no part of a load, so it happens with the clock stopped.
        // Each pass then starts from an empty store.
        state.PauseTiming();
        wordStore = WordStore{};
        state.ResumeTiming();
    }
}

// The entries built from the files' bytes held in memory: the allocations
// and copies alone.
void loadEntriesAlone(benchmark::State& state, const std::vector<HeldFile>& files) {
    for (auto _ : state) {
        WordStore store;
        buildEntriesAlone(files, store);
        benchmark::DoNotOptimize(store);
        state.PauseTiming();
        // Emptied while the clock is stopped, because the destructor at the end of the pass runs
        // after ResumeTiming and would otherwise free every entry inside the timed part.
        store = WordStore{};
        state.ResumeTiming();
    }
}

struct Query {
    std::string text;
    bool found;
};

// Prefixes of 2 to 8 bytes of a long word of list, each found as it stands
// and not found with its last byte changed.
std::vector<Query> makeQueries(const LetterList& list) {
    std::string word;
    // Starts a third of the way in and takes the first word of 9 bytes or more, so that even the
    // 8-byte prefix is shorter than the word. If there is none, word stays empty and no queries
    // are made.
    for (std::size_t i = list.size() / 3; i < list.size(); ++i) {
        if (list[i].word.size() >= 9) {
            word = list[i].word;
            break;
        }
    }
    std::vector<Query> queries;
    for (std::size_t n = 2; n <= 8 && n <= word.size(); ++n) {
        std::string found = word.substr(0, n);
        std::string missing = found;
        // For instance "quil" becomes "qui~". The changed text is kept only when its run is empty,
        // so the label "not found" holds for this dictionary.
        missing.back() = '~';
        queries.push_back({found, true});
        PrefixRun run = findPrefixRun(list, missing);
        if (run.first == run.end) queries.push_back({missing, false});
    }
    return queries;
}

// The name is also the key under which the timing is looked up after the run, so registration and
// the result table must both build it here.
std::string queryName(const Query& query) {
    return "searchPrefix/" + query.text + (query.found ? "" : " (not found)");
}

double nowMs() {
    return std::chrono::duration<double, std::milli>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// In a fresh process (this program started again with --first-load=KIND):
// one load on a heap that has never held a dictionary, in milliseconds.
int firstLoad(const std::string& kind) {
    // Standard output carries just the number, which the parent process reads through a pipe. A
    // failed load prints nothing and exits with 2.
    double start = nowMs();
    bool ok = kind == "floor" ? readWordFilesAndCountHashes() != kLoadFailed : importWords();
    double elapsed = nowMs() - start;
    if (!ok) return 2;
    std::printf("%f\n", elapsed);
    return 0;
}

// Gives -1 when the child cannot be started, prints no number or exits with a failure. A started
// child is closed on each path, which also waits for its end.
double timeFreshProcess(const std::string& self, const std::string& kind) {
    std::string command = "'" + self + "' --first-load=" + kind;
    std::FILE* child = popen(command.c_str(), "r");
    double elapsed = -1;
    if (child == nullptr) return elapsed;
    if (std::fscanf(child, "%lf", &elapsed) != 1) elapsed = -1;
    if (pclose(child) != 0) elapsed = -1;
    return elapsed;
}

void printFreshProcessLoads() {
    // The link is resolved here because the command runs through a shell, where /proc/self/exe
    // would name the shell. The result is a full path, so it still holds after main has changed
    // directory.
    std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    std::vector<double> floor, load;
    // The two kinds take turns, so a slow spell of the machine falls on both.
    for (int i = 0; i < kFreshProcesses; ++i) {
        floor.push_back(timeFreshProcess(self, "floor"));
        load.push_back(timeFreshProcess(self, "importWords"));
    }
    double f = median(floor);
    double l = median(load);
    // A failed run counts as -1 and sorts before the real times: of 9 runs, five failures make the
    // median -1 and the row is left out.
    if (f <= 0 || l <= 0) return;
    std::printf(
        "| first load in a fresh process (median of %d each) | %.2f ms | the floor, also first | "
        "%.2f ms | %.2f | |\n",
        kFreshProcesses, l, f, l / f);
}

}  // namespace

int main(int argc, char** argv) {
    // Handled before the folder is read and entered, because a child inherits the directory its
    // parent already changed to. With a relative folder such as "data", entering it again would
    // look for data/data. The 13 is the length of "--first-load=".
    if (argc == 2 && std::strncmp(argv[1], "--first-load=", 13) == 0) {
        return firstLoad(argv[1] + 13);
    }
    const char* folder = std::getenv("WORDQUILL_WORDS_DIR");
    if (folder == nullptr) {
        std::fprintf(stderr, "set WORDQUILL_WORDS_DIR to a folder holding words/\n");
        return 2;
    }
    // The word files are opened by relative names such as words/a.txt, so this must come before
    // any load.
    std::filesystem::current_path(folder);
    if (!importWords()) {
        std::fprintf(stderr, "cannot load %s/words\n", folder);
        return 2;
    }
    std::size_t largest = 0;
    std::size_t total = 0;
    for (std::size_t i = 0; i < wordStore.size(); ++i) {
        total += wordStore[i].size();
        if (wordStore[i].size() > wordStore[largest].size()) largest = i;
    }
    // A copy, since the store is emptied two lines below so that the timed loads start without a
    // dictionary. The benchmarks registered later refer to this list, so it must live until they
    // have run.
    const LetterList list = wordStore[largest];
    const char letter = letterAt(static_cast<int>(largest));
    wordStore = WordStore{};
    const std::vector<HeldFile> held = holdWordFiles();
    // holdWordFiles returns nothing if one file cannot be read, so success means one held file for
    // each letter list.
    if (held.size() != wordStore.size()) {
        std::fprintf(stderr, "cannot hold %s/words in memory\n", folder);
        return 2;
    }

    benchmark::RegisterBenchmark("load/floor", loadFloor);
    benchmark::RegisterBenchmark("load/read only", loadReadOnly);
    benchmark::RegisterBenchmark("load/importWords", loadWords);
    benchmark::RegisterBenchmark("load/entries alone", loadEntriesAlone, held);
    std::vector<Query> queries = makeQueries(list);
    for (const Query& query : queries) {
        // The list is captured by reference to avoid copying it for each query; the query is
        // captured by value, so the benchmark owns its text.
        benchmark::RegisterBenchmark(
            queryName(query).c_str(), [&list, query](benchmark::State& state) {
                for (auto _ : state) benchmark::DoNotOptimize(searchPrefix(list, query.text));
            });
    }
    benchmark::RegisterBenchmark("listLetter", [&list](benchmark::State& state) {
        for (auto _ : state) benchmark::DoNotOptimize(listLetter(list));
    });

    Timings timings = runBenchmarks(argc, argv, kRepetitions, kMinSecondsPerRepetition);

    std::printf(
        "Dictionary: %zu words; largest letter list '%c' with %zu entries. Median of %d "
        "repetitions each, interleaved at random.\n\n",
        total, letter, list.size(), timings.repetitionCount);
    std::printf(
        "| figure | time | floor | floor time | ratio | goal |\n|---|---|---|---|---|---|\n");
    printRatio(timings, "load/importWords", "load/floor", "<= 1.5");
    // A benchmark that a command-line filter left out has the timing 0, which must not become the
    // divisor.
    if (timings["load/floor"] > 0) {
        std::printf("SUMMARY|load: importWords / floor, native|%.2f|<= 1.5\n",
                    timings["load/importWords"] / timings["load/floor"]);
    }
    // Prints a row with the six columns of the table begun above, so it has to stay ahead of the
    // next table's heading.
    printFreshProcessLoads();
    double readOnly = timings["load/read only"];
    double entries = timings["load/entries alone"];
    double floor = timings["load/floor"];
    if (readOnly > 0 && entries > 0 && floor > 0) {
        std::printf(
            "| lower bound of any load that makes these entries: read only %.2f ms + entries "
            "alone %.2f ms | %.2f ms | load/floor | %.2f ms | %.2f | |\n",
            readOnly / 1e6, entries / 1e6, (readOnly + entries) / 1e6, floor / 1e6,
            (readOnly + entries) / floor);
    }

    // The most probes a binary search needs: for 1000 entries log2 is about 9.97, which gives 9 +
    // 1 = 10. The std:: is required because floor is a local variable here.
    int bound = static_cast<int>(std::floor(std::log2(static_cast<double>(list.size())))) + 1;
    std::printf(
        "\n| query | found | results | ns per call | probes | bound floor(log2 s)+1 "
        "|\n|---|---|---|---|---|---|\n");
    int mostProbes = 0;
    for (const Query& query : queries) {
        // Searched once more outside the timing, to get the probe count and the size of the run.
        PrefixRun run = findPrefixRun(list, query.text);
        if (run.probes > mostProbes) mostProbes = run.probes;
        std::printf("| %s | %s | %zu | %.0f | %d | %d |\n", query.text.c_str(),
                    query.found ? "yes" : "no", run.end - run.first, timings[queryName(query)],
                    run.probes, bound);
    }
    std::printf("| listLetter '%c' | | %zu | %.0f | | |\n", letter, list.size(),
                timings["listLetter"]);
    // With a bound of 10, a worst query of 9 probes gives 0.90; a value above 1.00 means more
    // probes than halving the list needs.
    std::printf("SUMMARY|search: most probes / (floor(log2 s) + 1), s = %zu|%.2f|<= 1.00\n",
                list.size(), static_cast<double>(mostProbes) / bound);
    return 0;
}
