// Load and search figures of the portable core, on a real dictionary: the
// folder named by WORDQUILL_WORDS_DIR, which holds words/a.txt to words/z.txt.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/figures.h"
#include "lookup/prefix_search.h"
#include "store/import_words.h"

namespace {

// The floor of a load: each of the 26 files read whole into a buffer of its
// size with one read, and its '#' bytes counted.
std::size_t readAndCountHashes() {
    std::size_t hashes = 0;
    char name[] = "words/a.txt";
    for (char letter = 'a'; letter <= 'z'; ++letter) {
        name[6] = letter;
        std::FILE* file = std::fopen(name, "rb");
        if (file == nullptr) std::abort();
        std::fseek(file, 0, SEEK_END);
        long size = std::ftell(file);
        std::fseek(file, 0, SEEK_SET);
        std::unique_ptr<char[]> buffer(new char[static_cast<std::size_t>(size) + 1]);
        std::size_t got = std::fread(buffer.get(), 1, static_cast<std::size_t>(size), file);
        std::fclose(file);
        for (std::size_t i = 0; i < got; ++i) hashes += buffer[i] == '#';
    }
    return hashes;
}

void loadFloor(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(readAndCountHashes());
}

void loadWords(benchmark::State& state) {
    for (auto _ : state) {
        if (!importWords()) state.SkipWithError("importWords failed");
        state.PauseTiming();
        wordStore = WordStore{};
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
        missing.back() = '~';
        queries.push_back({found, true});
        if (findPrefixRun(list, missing).first == findPrefixRun(list, missing).end) {
            queries.push_back({missing, false});
        }
    }
    return queries;
}

}  // namespace

int main(int argc, char** argv) {
    const char* folder = std::getenv("WORDQUILL_WORDS_DIR");
    if (folder == nullptr) {
        std::fprintf(stderr, "set WORDQUILL_WORDS_DIR to a folder holding words/\n");
        return 2;
    }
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
    const LetterList list = wordStore[largest];
    const char letter = static_cast<char>('a' + largest);
    wordStore = WordStore{};

    benchmark::RegisterBenchmark("load/floor", loadFloor)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("load/importWords", loadWords)->Unit(benchmark::kMillisecond);
    std::vector<Query> queries = makeQueries(list);
    for (const Query& query : queries) {
        std::string name = "searchPrefix/" + query.text + (query.found ? "" : " (not found)");
        benchmark::RegisterBenchmark(name.c_str(), [&list, query](benchmark::State& state) {
            for (auto _ : state) benchmark::DoNotOptimize(searchPrefix(list, query.text));
        });
    }
    benchmark::RegisterBenchmark("listLetter", [&list](benchmark::State& state) {
        for (auto _ : state) benchmark::DoNotOptimize(listLetter(list));
    })->Unit(benchmark::kMicrosecond);

    Timings timings = runBenchmarks(argc, argv);

    int bound = static_cast<int>(std::floor(std::log2(static_cast<double>(list.size())))) + 1;
    std::printf("\nDictionary: %zu words; largest letter list '%c' with %zu entries.\n\n", total,
                letter, list.size());
    std::printf(
        "| figure | time | floor | floor time | ratio | goal |\n|---|---|---|---|---|---|\n");
    printRatio(timings, "load/importWords", "load/floor", "<= 1.5");
    std::printf(
        "\n| query | found | results | ns per call | probes | bound "
        "|\n|---|---|---|---|---|---|\n");
    for (const Query& query : queries) {
        std::string name = "searchPrefix/" + query.text + (query.found ? "" : " (not found)");
        PrefixRun run = findPrefixRun(list, query.text);
        std::printf("| %s | %s | %zu | %.0f | %d | %d |\n", query.text.c_str(),
                    query.found ? "yes" : "no", run.end - run.first, timings[name], run.probes,
                    bound);
    }
    std::printf("| listLetter '%c' | | %zu | %.0f | | |\n", letter, list.size(),
                timings["listLetter"]);
    return 0;
}
