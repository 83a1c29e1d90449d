/*
 * Scales counter ticks to milliseconds, for callers to subtract two readings.
 */
#include "bench/windows/samples.h"

#include <windows.h>

double nowMs() {
    // Computed on the first call only, as the frequency is fixed at boot; 10 MHz gives 10000.
    static const double ticksPerMs = [] {
        LARGE_INTEGER frequency;
        QueryPerformanceFrequency(&frequency);
        return static_cast<double>(frequency.QuadPart) / 1000.0;
    }();
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    return static_cast<double>(now.QuadPart) / ticksPerMs;
}
