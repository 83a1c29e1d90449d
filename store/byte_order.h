#pragma once

#include <cstddef>
#include <string_view>

// The one order of the dictionary. Words are compared position by position,
// each byte taken as a signed 8-bit value (so 0x80..0xFF order below
// 0x00..0x7F), and a position past the end of a word reads as the byte 0.
// Word files are sorted in this order and the search bisects by it.

// The byte of word at position p as a signed value, or 0 past its end.
inline int signedByteAt(std::string_view word, std::size_t p) {
    return p < word.size() ? static_cast<signed char>(word[p]) : 0;
}

// Compares a and b at the positions from..to-1, in that order, up to the
// first difference: below 0 when a orders first, above 0 when b does, 0 when
// they agree at every one of those positions.
inline int compareSigned(std::string_view a, std::string_view b, std::size_t from, std::size_t to) {
    for (std::size_t p = from; p < to; ++p) {
        int difference = signedByteAt(a, p) - signedByteAt(b, p);
        if (difference != 0) return difference;
    }
    return 0;
}

// Whole words in dictionary order: true when a orders strictly before b.
inline bool ordersBefore(std::string_view a, std::string_view b) {
    return compareSigned(a, b, 0, a.size() > b.size() ? a.size() : b.size()) < 0;
}
