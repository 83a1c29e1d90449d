#include "bench/figures.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

namespace {

// Prints as the console reporter does and keeps each run's time per iteration.
class CollectingReporter : public benchmark::ConsoleReporter {
  public:
    explicit CollectingReporter(Timings& timings) : timings_(timings) {}
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.iterations == 0) continue;
            timings_[run.benchmark_name()] =
                run.real_accumulated_time * 1e9 / static_cast<double>(run.iterations);
        }
    }

  private:
    Timings& timings_;
};

}  // namespace

Timings runBenchmarks(int argc, char** argv) {
    Timings timings;
    benchmark::Initialize(&argc, argv);
    CollectingReporter reporter(timings);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return timings;
}

void printRatio(const Timings& timings, const std::string& figure, const std::string& floor,
                const std::string& goal) {
    auto f = timings.find(figure);
    auto b = timings.find(floor);
    if (f == timings.end() || b == timings.end() || b->second <= 0) return;
    std::printf("| %s | %.0f ns | %s | %.0f ns | %.2f | %s |\n", figure.c_str(), f->second,
                floor.c_str(), b->second, f->second / b->second, goal.c_str());
}
