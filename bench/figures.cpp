/*
 * Runs the registered benchmarks and turns their repetitions into medians. Default flags are added
 * to a copy of the command line, and a reporter then stores each repetition's time under its
 * benchmark's name. Medians are taken only on lookup, where 0 stands for a benchmark without
 * timings, and the ratio rows rely on that. Benchmarks must be registered beforehand, since one
 * call initializes the library, runs them and shuts it down.
 */
#include "bench/figures.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <string>

namespace {

// Prints as the console reporter does, to stderr, and keeps each
// repetition's time per iteration.
class CollectingReporter : public benchmark::ConsoleReporter {
  public:
    explicit CollectingReporter(Timings& timings) : timings_(timings) {}
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            // Aggregates such as the mean would count as extra repetitions, and a run without
            // iterations would divide by zero.
            if (run.run_type != Run::RT_Iteration || run.iterations == 0) continue;
            // The accumulated time is in seconds for all iterations together: 0.2 s over 100
            // iterations gives 2,000,000 ns each.
            timings_.repetitions[run.run_name.function_name].push_back(
                run.real_accumulated_time * 1e9 / static_cast<double>(run.iterations));
        }
    }

  private:
    Timings& timings_;
};

bool hasFlag(int argc, char** argv, const std::string& flag) {
    for (int i = 1; i < argc; ++i) {
        // True for a match at position 0 only, so the flag is found whatever value follows it.
        if (std::string(argv[i]).rfind(flag, 0) == 0) return true;
    }
    return false;
}

}  // namespace

double Timings::operator[](const std::string& name) const {
    auto found = repetitions.find(name);
    return found == repetitions.end() ? 0 : median(found->second);
}

Timings runBenchmarks(int argc, char** argv, int repetitions, double minSeconds) {
    std::vector<std::string> arguments(argv, argv + argc);
    if (!hasFlag(argc, argv, "--benchmark_repetitions")) {
        arguments.push_back("--benchmark_repetitions=" + std::to_string(repetitions));
    }
    if (!hasFlag(argc, argv, "--benchmark_min_time")) {
        arguments.push_back("--benchmark_min_time=" + std::to_string(minSeconds));
    }
    if (!hasFlag(argc, argv, "--benchmark_enable_random_interleaving")) {
        arguments.push_back("--benchmark_enable_random_interleaving=true");
    }
    // Added unconditionally, because the reporter drops aggregates and would otherwise have
    // nothing to keep.
    arguments.push_back("--benchmark_report_aggregates_only=false");
    std::vector<char*> pointers;
    // Taken only after the last push_back, since growing the vector can move the strings and leave
    // earlier pointers dangling.
    for (std::string& argument : arguments) pointers.push_back(&argument[0]);
    int count = static_cast<int>(pointers.size());

    Timings timings;
    benchmark::Initialize(&count, pointers.data());
    CollectingReporter reporter(timings);
    reporter.SetOutputStream(&std::cerr);
    reporter.SetErrorStream(&std::cerr);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    for (const auto& named : timings.repetitions) {
        timings.repetitionCount =
            std::max(timings.repetitionCount, static_cast<int>(named.second.size()));
    }
    return timings;
}

void printRatio(const Timings& timings, const std::string& figure, const std::string& floor,
                const std::string& goal) {
    double f = timings[figure];
    double b = timings[floor];
    if (f <= 0 || b <= 0) return;
    std::printf("| %s | %.2f ms | %s | %.2f ms | %.2f | %s |\n", figure.c_str(), f / 1e6,
                floor.c_str(), b / 1e6, f / b, goal.c_str());
}
