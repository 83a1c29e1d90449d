#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>

#include "text/code_page_character.h"
#include "text/code_page_tables.h"

// The program shows the bytes of the word files through the ANSI window
// functions, so UTF-8 sources are converted into the code page the program
// will run under. keepUtf8 leaves the bytes as they are.
struct CodePage {
    unsigned number = 1252;
    bool keepUtf8 = false;
};

// Reads a --codepage value: the number of a code page the tool has a table
// for (codePageChoices()), or "utf-8" (also as 65001, Windows' number for it).
bool parseCodePage(std::string_view text, CodePage& page);

// What parseCodePage takes, for messages: "874, 932, 1250, ..., 1258 or utf-8".
std::string codePageChoices();

// "code page 1252" or "utf-8 (no conversion)", for messages.
std::string describeCodePage(const CodePage& page);

// What the conversion knows of one character: how it is written, and whether
// a composed text may be cut before it (startsComposition).
struct KnownCharacter {
    WrittenCharacter written;
    bool startsComposition = true;
};

// One conversion from UTF-8 into a code page, with what it could not write
// as it is. The text is composed (NFC) first; each character the code page
// lacks is then written by the rules of writeCharacter, which take nothing
// from the system, so that the native and the Windows tool write the same
// bytes.
struct Conversion {
    CodePage page;
    const CodePageTable* table = nullptr;
    KnownCharacter ascii[0x80];                          // every code page holds ASCII
    std::unordered_map<char32_t, KnownCharacter> known;  // each other character worked out once
    std::size_t compatibilityForms = 0;  // characters written as their compatibility forms
    std::size_t baseLetters = 0;         // characters written as their base letters
    std::size_t marksDropped = 0;        // combining marks left out
    std::size_t unmappable = 0;          // characters written as kReplacementByte
    std::size_t invalidUtf8 = 0;         // bytes that were not UTF-8
};

// False when the tool has no table for the code page.
bool openConversion(const CodePage& page, Conversion& conversion);

// Appends utf8 converted to out, counted in conversion.
void convertText(Conversion& conversion, std::string_view utf8, std::string& out);

// True when the code page holds utf8 whole, composed: every character as it
// is, one way or as an equivalent sequence (isWhole), none by a fallback
// that loses something. Counts nothing.
bool holdsWhole(Conversion& conversion, std::string_view utf8);
