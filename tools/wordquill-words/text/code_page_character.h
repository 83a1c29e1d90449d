#pragma once

#include <string>

#include "text/code_page_tables.h"

// How a character of a composed text (NFC) is written in a code page: the
// rules of build --help, tried in this order.
enum class Writing {
    kHeld,           // as the code page holds it
    kOneWay,         // as the bytes of the same character in another form (kOneWayPairs)
    kEquivalent,     // as a canonically equivalent sequence: "ầ" as "â" and a combining grave
    kCompatibility,  // as its compatibility decomposition (NFKC): "₂" as "2", "ﻻ" as "لا"
    kBaseLetters,    // as its base letters: "ł" as "l", "ő" as "o"
    kMarkDropped,    // a combining mark left out: nothing
    kReplaced,       // as kReplacementByte
};

// The byte written for a character that cannot be converted.
constexpr char kReplacementByte = '?';

struct WrittenCharacter {
    std::string bytes;
    Writing writing = Writing::kReplaced;
};

WrittenCharacter writeCharacter(const CodePageTable& table, char32_t character);

// True for the ways that lose nothing a reader sees: kHeld, kOneWay and
// kEquivalent.
constexpr bool isWhole(Writing writing) {
    return writing == Writing::kHeld || writing == Writing::kOneWay ||
           writing == Writing::kEquivalent;
}
