#pragma once

#include <vector>

#include "store/entry.h"

// The entries the word list shows, item i being element i. Each lookup
// replaces the whole content with copies, so nothing here points into the
// word store.
using ResultList = std::vector<Entry>;
extern ResultList resultList;

// What the word list shows when nothing matches.
inline const Entry NotFoundEntry{"No Result", "No Words Found"};
