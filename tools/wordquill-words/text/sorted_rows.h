#pragma once

#include <algorithm>
#include <cstddef>

// Look-ups in the tool's tables of characters (unicode_tables.h,
// normalisation_tables.h, code_page_tables.h, xsampa.h), each sorted for a
// binary search.

// The row of rows[0, count), sorted by its field character, whose character
// is character; nullptr when there is none.
template <typename Row>
const Row* findRow(const Row* rows, std::size_t count, char32_t character) {
    const Row* end = rows + count;
    const Row* row = std::lower_bound(rows, end, character,
                                      [](const Row& r, char32_t c) { return r.character < c; });
    return row != end && row->character == character ? row : nullptr;
}

// The run of runs[0, count), each from its field first to its field last,
// sorted and apart, that holds character; nullptr when none does.
template <typename Run>
const Run* findRun(const Run* runs, std::size_t count, char32_t character) {
    const Run* end = runs + count;
    const Run* run = std::upper_bound(runs, end, character,
                                      [](char32_t c, const Run& r) { return c < r.first; });
    return run != runs && character <= (run - 1)->last ? run - 1 : nullptr;
}
