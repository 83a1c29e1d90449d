#pragma once

#include <vector>

// Timing on a noisy machine: every figure is measured several times and the
// median is reported, next to the number of repetitions.

// Milliseconds from a fixed point, with the platform's performance counter.
double nowMs();

// The median of the values (the mean of the middle two for an even count); 0
// for none.
double median(std::vector<double> values);
