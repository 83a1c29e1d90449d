#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

// Unicode's UnicodeData.txt as the generators of this folder read it: one
// record a character, its fields as the file gives them.
struct UnicodeCharacter {
    std::string category;         // "Lu", "Mn", ...
    unsigned combiningClass = 0;  // canonical combining class
    std::string decomposition;    // "0041 0300", "<compat> 0020 0308" or empty
    char32_t lower = 0;           // simple lower-case mapping, 0 for none
};

// Reads the records of text (UnicodeData.txt's bytes) into characters. A
// range given by its first and last record (the CJK ideographs, Hangul) is
// read as those two records. On failure writes why to error.
bool readUnicodeData(std::string_view text, std::map<char32_t, UnicodeCharacter>& characters,
                     std::string& error);

// The code points of a decomposition field without its tag ("<compat>");
// false when a part is not a code point.
bool decompositionCodePoints(std::string_view decomposition, std::vector<char32_t>& codePoints);

// The code point a line opens with, in hex ("0958    #  DEVANAGARI LETTER QA",
// as CompositionExclusions.txt gives them); false when it opens with none.
bool leadingCodePoint(std::string_view line, char32_t& codePoint);

// "0x00E9", as the generated files write code points.
std::string hexCodePoint(char32_t codePoint);
