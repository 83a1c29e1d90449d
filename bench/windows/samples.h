#pragma once

#include "bench/median.h"

// Milliseconds from a fixed point, with the platform's performance counter.
double nowMs();
