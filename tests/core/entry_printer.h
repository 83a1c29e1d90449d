#pragma once

#include <ostream>

#include "store/entry.h"

// Lets GoogleTest show entries in failure messages.
inline void PrintTo(const Entry& entry, std::ostream* out) {
    *out << "{" << testing::PrintToString(entry.word) << ", "
         << testing::PrintToString(entry.meaning) << "}";
}
