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

// text with each of its characters as map(character, out) appends it to
// out; bytes that are not UTF-8 stay as they are.
template <typename Map>
std::string mappedUtf8(std::string_view text, Map map) {
    std::string mapped;
    mapped.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        char32_t character = 0;
        std::size_t length = decodeUtf8(text, at, character);
        if (length == 0) {
            mapped += text[at++];
            continue;
        }
        map(character, mapped);
        at += length;
    }
    return mapped;
}
