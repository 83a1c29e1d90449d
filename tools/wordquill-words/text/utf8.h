#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Decodes the UTF-8 character at text[at]. Returns its length in bytes, or 0
// when the bytes there are not a well-formed character (overlong forms and
// surrogates included).
std::size_t decodeUtf8(std::string_view text, std::size_t at, char32_t& character);

// Appends character to out in UTF-8.
void appendUtf8(char32_t character, std::string& out);

// True when the whole of text is well-formed UTF-8.
bool isValidUtf8(std::string_view text);
