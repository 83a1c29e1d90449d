#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "store/entry.h"

// Dictionaries that the tests make themselves, and what the program's list
// must show for a typed text, worked out the plain way.

using Dictionary = std::map<char, LetterList>;

// About wordCount words of two to ten lower-case letters, spread unevenly
// over the 26 letters, each list sorted; the letter s holds the most. Short
// words repeat now and then, as equal words may. Every meaning is different
// from every other and some hold a line break or the byte 0xE9. The same seed
// gives the same dictionary.
Dictionary generateDictionary(std::uint32_t seed, int wordCount);

// The letter whose list is the longest.
char largestLetter(const Dictionary& dictionary);

// What the word list must hold for text: nothing for an empty text; "No
// Result" alone for a text that does not begin with a to z; the whole list of
// its letter for one letter; for more, every entry whose word begins with the
// text, in list order, or "No Result" alone when none does.
LetterList expectedEntries(const Dictionary& dictionary, const std::string& text);
