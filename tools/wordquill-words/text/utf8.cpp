/*
 * Reads and writes UTF-8 one character at a time, and checks a whole text by reading it through.
 * decodeUtf8 learns the length from the lead byte, gathers six bits from each byte after it and
 * then tests the value. Callers step by the length it returns, so they must deal with 0 themselves
 * or they would never move on.
 */
#include "text/utf8.h"

// at must be below text.size(), since the lead byte is read before any check. After a return of 0,
// character may hold a half-built value.
std::size_t decodeUtf8(std::string_view text, std::size_t at, char32_t& character) {
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[at + i]); };
    unsigned char lead = byte(0);
    std::size_t length;
    char32_t minimum;
    if (lead < 0x80) {
        character = lead;
        return 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, minimum = 0x80, character = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, minimum = 0x800, character = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, minimum = 0x10000, character = lead & 0x07;
    } else {
        return 0;
    }
    if (at + length > text.size()) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) return 0;
        character = (character << 6) | (byte(i) & 0x3F);
    }
    // E0 80 80 comes to 0, below the 0x800 that three bytes start from; F4 90 80 80 comes to
    // 0x110000, past the last code point.
    if (character < minimum || character > 0x10FFFF) return 0;
    if (character >= 0xD800 && character <= 0xDFFF) return 0;
    return length;
}

// The value is not checked: a surrogate gets three bytes, which utf8OfUnits relies on and
// decodeUtf8 refuses.
void appendUtf8(char32_t character, std::string& out) {
    auto put = [&](unsigned value) { out += static_cast<char>(value); };
    if (character < 0x80) {
        put(character);
    } else if (character < 0x800) {
        put(0xC0 | (character >> 6));
        put(0x80 | (character & 0x3F));
    } else if (character < 0x10000) {
        put(0xE0 | (character >> 12));
        put(0x80 | ((character >> 6) & 0x3F));
        put(0x80 | (character & 0x3F));
    } else {
        put(0xF0 | (character >> 18));
        put(0x80 | ((character >> 12) & 0x3F));
        put(0x80 | ((character >> 6) & 0x3F));
        put(0x80 | (character & 0x3F));
    }
}

bool isValidUtf8(std::string_view text) {
    char32_t character = 0;
    for (std::size_t at = 0, length = 0; at < text.size(); at += length) {
        length = decodeUtf8(text, at, character);
        if (length == 0) return false;
    }
    return true;
}
