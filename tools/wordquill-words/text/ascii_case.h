#pragma once

#include <string>
#include <string_view>

// The case of ASCII's letters, for what is ASCII by definition (markup's
// tags, Windows' device names and its comparison of names, StarDict's field
// types, WordNet's words told apart from its lemmas): every other byte is
// as it is, so UTF-8 and 8-bit text pass untouched. The case of letters
// beyond ASCII is unicode_letters.h's.

constexpr bool isAsciiLower(char c) {
    return c >= 'a' && c <= 'z';
}

constexpr bool isAsciiUpper(char c) {
    return c >= 'A' && c <= 'Z';
}

// A to Z as a to z, every other byte as it is.
constexpr char lowerAscii(char c) {
    return isAsciiUpper(c) ? static_cast<char>(c - 'A' + 'a') : c;
}

// a to z as A to Z, every other byte as it is.
constexpr char upperAscii(char c) {
    return isAsciiLower(c) ? static_cast<char>(c - 'a' + 'A') : c;
}

// text with each of its ASCII letters in lower case, or in upper case.
std::string lowerAsciiText(std::string_view text);
std::string upperAsciiText(std::string_view text);

// True when a and b differ in the case of their ASCII letters at most.
bool equalIgnoringAsciiCase(std::string_view a, std::string_view b);
