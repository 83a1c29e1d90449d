#pragma once

#include <cstddef>
#include <cstdint>

// Unicode's data for its normalisation forms (NFC, NFD, NFKC, NFKD), taken
// from UnicodeData.txt and CompositionExclusions.txt by
// generators/make_normalisation_tables.cpp into normalisation_tables.cpp,
// which is committed so that building needs no Unicode data. Each table is
// sorted by its first fields, for a binary search. Hangul syllables are not
// in them: Unicode composes and decomposes those by arithmetic.

// A run of characters with the same canonical combining class, not 0.
struct CombiningClassRun {
    char32_t first;
    char32_t last;
    std::uint8_t combiningClass;
};

// A character and its full decomposition, applied again to its pieces until
// none decomposes further: length code points of kDecompositionPool from
// start. The pieces are not yet in canonical order.
struct Decomposition {
    char32_t character;
    std::uint16_t start;
    std::uint8_t length;
};

// Two characters that compose into one: the canonical decompositions of two
// characters, without the composition exclusions (those listed in
// CompositionExclusions.txt, a decomposition into one character, and one
// whose character or first piece is not a starter).
struct Composition {
    char32_t first;
    char32_t second;
    char32_t composite;
};

extern const CombiningClassRun kCombiningClasses[];
extern const std::size_t kCombiningClassRunCount;
extern const char32_t kDecompositionPool[];
// The canonical decompositions (NFD's).
extern const Decomposition kCanonicalDecompositions[];
extern const std::size_t kCanonicalDecompositionCount;
// The compatibility decompositions (NFKD's), for the characters whose one
// differs from their canonical decomposition.
extern const Decomposition kCompatibilityDecompositions[];
extern const std::size_t kCompatibilityDecompositionCount;
extern const Composition kCompositions[];
extern const std::size_t kCompositionCount;
// The second characters of kCompositions, each once, sorted: what may compose
// with the character before it.
extern const char32_t kCompositionSeconds[];
extern const std::size_t kCompositionSecondCount;
