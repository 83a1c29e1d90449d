/*
 * Reads elapsed time for the benchmarks and reduces repeated figures to one.
 */
#include "bench/windows/samples.h"

#include <windows.h>

#include <algorithm>

double nowMs() {
    // Queried on the first call only; the frequency stays fixed while the system runs.
    static const double ticksPerMs = [] {
        LARGE_INTEGER frequency;
        QueryPerformanceFrequency(&frequency);
        return static_cast<double>(frequency.QuadPart) / 1000.0;
    }();
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    return static_cast<double>(now.QuadPart) / ticksPerMs;
}

// Sorts its own copy; 4, 1, 9, 2 gives (2 + 4) / 2 = 3.
double median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    std::size_t middle = values.size() / 2;
    if (values.size() % 2 == 1) return values[middle];
    return (values[middle - 1] + values[middle]) / 2;
}
