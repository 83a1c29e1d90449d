#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>

#include "code_page_encoder.h"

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
struct Conversion {
    CodePage page;
    CodePageEncoder encoder;
    bool asciiUnchanged = false;  // the code page holds 0x00..0x7F as themselves
    std::unordered_map<char32_t, std::string> known;  // empty bytes: not in the code page
    std::size_t unmappable = 0;                       // characters the code page cannot hold
    std::size_t invalidUtf8 = 0;                      // bytes that were no UTF-8
};

// The byte written for a character that cannot be converted.
constexpr char kReplacementByte = '?';

// False when the system knows no such code page.
bool openConversion(const CodePage& page, Conversion& conversion);

// Appends utf8 converted to out, each unconvertible character or invalid byte
// as kReplacementByte, counted in conversion.
void convertText(Conversion& conversion, std::string_view utf8, std::string& out);

void closeConversion(Conversion& conversion);
