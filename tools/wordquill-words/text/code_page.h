#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>

#include "text/code_page_encoder.h"

// The program shows the bytes of the word files through the ANSI window
// functions, so UTF-8 sources are converted into the code page the program
// will run under. keepUtf8 leaves the bytes as they are.
struct CodePage {
    unsigned number = 1252;
    bool keepUtf8 = false;
};

// Reads a --codepage value: a code page number such as 1252, or "utf-8"
// (also as 65001).
bool parseCodePage(std::string_view text, CodePage& page);

// "code page 1252" or "utf-8 (no conversion)", for messages.
std::string describeCodePage(const CodePage& page);

// One conversion from UTF-8 into a code page, with what it could not convert.
// A character the code page lacks is written as its base letters where it
// has them all ("ł" as "l", "ő" as "o"), else as kReplacementByte; the
// base letters are the tool's own (unicode_letters.h), never the system's
// best fit, so every system writes the same bytes.
struct Conversion {
    CodePage page;
    CodePageEncoder encoder;
    bool asciiUnchanged = false;  // the code page holds 0x00..0x7F as themselves
    std::unordered_map<char32_t, std::string> known;      // empty: not in the code page
    std::unordered_map<char32_t, std::string> fallbacks;  // empty: no base letters for it
    std::size_t baseLetters = 0;  // characters written as their base letters
    std::size_t unmappable = 0;   // characters written as kReplacementByte
    std::size_t invalidUtf8 = 0;  // bytes that were not UTF-8
};

// The byte written for a character that cannot be converted.
constexpr char kReplacementByte = '?';

// False when the system knows no such code page.
bool openConversion(const CodePage& page, Conversion& conversion);

// Appends utf8 converted to out, counted in conversion.
void convertText(Conversion& conversion, std::string_view utf8, std::string& out);

// True when the code page holds every character of utf8 as it is (no base
// letters, no kReplacementByte).
bool holdsWhole(Conversion& conversion, std::string_view utf8);
