#pragma once

#include <cstddef>
#include <cstdint>

// What each Windows code page holds beyond ASCII, which every one of them
// holds as itself: the characters it writes and reads back the same, taken
// from glibc's charmaps by generators/make_code_page_tables.cpp into
// code_page_tables.cpp, which is committed so that the native and the
// Windows tool convert by the very same table. Each table is sorted by
// character, for a binary search.

// The bytes of a character in a code page: one byte below 0x100, else the
// lead byte times 256 plus the trail byte (no code page here has a lead byte
// below 0x81).
struct CodePagePair {
    char16_t character;
    std::uint16_t bytes;
};

struct CodePageTable {
    unsigned number;
    const CodePagePair* pairs;
    std::size_t pairCount;
};

// Sorted by number.
extern const CodePageTable kCodePageTables[];
extern const std::size_t kCodePageTableCount;

// A character a code page lacks but writes, one way, as the bytes of one it
// holds that means the same: shown, what Windows reads those bytes as. The
// list is written by hand (code_page_one_way.cpp), sorted by code page and
// character.
struct OneWayPair {
    unsigned codePage;
    char16_t character;
    std::uint16_t bytes;
    char16_t shown;
};

extern const OneWayPair kOneWayPairs[];
extern const std::size_t kOneWayPairCount;
