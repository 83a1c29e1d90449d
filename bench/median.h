#pragma once

#include <algorithm>
#include <vector>

// The median of values (the mean of the middle two for an even count); 0 for
// none. Timing on a noisy machine: every figure is the median of its
// repetitions.
inline double median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    std::size_t middle = values.size() / 2;
    if (values.size() % 2 == 1) return values[middle];
    return (values[middle - 1] + values[middle]) / 2;
}
