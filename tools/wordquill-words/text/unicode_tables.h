#pragma once

#include <cstddef>

// Tables taken from Unicode's UnicodeData.txt by
// generators/make_unicode_tables.cpp into unicode_tables.cpp, which is
// committed so that building needs no Unicode data. Each is sorted by its
// first field, for a binary search.

// A character and its simple lower-case mapping.
struct CaseMapping {
    char32_t character;
    char32_t lower;
};

// A character and the letters it is made of without its marks: the
// characters of its canonical decomposition (or, for a letter, of its
// compatibility decomposition) that are not combining marks, at most three,
// the rest 0. "é" is "e", "ǖ" is "ü", "ĳ" is "ij".
struct BaseLetters {
    char32_t character;
    char32_t base[3];
};

// A run of code points, first to last.
struct CodePointRun {
    char32_t first;
    char32_t last;
};

extern const CaseMapping kLowerCases[];
extern const std::size_t kLowerCaseCount;
extern const BaseLetters kBaseLetters[];
extern const std::size_t kBaseLetterCount;
// The combining marks: general category M (Mn, Mc, Me).
extern const CodePointRun kCombiningMarks[];
extern const std::size_t kCombiningMarkRunCount;
