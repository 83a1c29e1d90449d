#pragma once

#include <map>
#include <string>
#include <vector>

#include "bench/median.h"

// Every benchmark runs several repetitions, interleaved at random with the
// others' so that a noisy moment hits floor and figure alike; a figure is the
// median of its repetitions' mean times per iteration, in nanoseconds.
struct Timings {
    std::map<std::string, std::vector<double>> repetitions;
    int repetitionCount = 0;

    // The median of the named benchmark's repetitions; 0 when it did not run.
    double operator[](const std::string& name) const;
};

// Runs the benchmarks chosen on the command line, reporting progress on
// stderr, and returns their timings. Unless the command line says otherwise
// each runs repetitions times, at least minSeconds per repetition.
Timings runBenchmarks(int argc, char** argv, int repetitions, double minSeconds);

// One row of a ratio table: name, figure, floor, their ratio and the goal.
void printRatio(const Timings& timings, const std::string& figure, const std::string& floor,
                const std::string& goal);
