#pragma once

#include <map>
#include <string>

// Collects the mean real time per iteration of every benchmark that ran, in
// nanoseconds by name, so a figure can be printed as a ratio to its floor.
using Timings = std::map<std::string, double>;

// Runs the benchmarks chosen on the command line, printing them as usual, and
// returns their timings.
Timings runBenchmarks(int argc, char** argv);

// One row of the ratio table: name, figure, floor and their ratio.
void printRatio(const Timings& timings, const std::string& figure, const std::string& floor,
                const std::string& goal);
