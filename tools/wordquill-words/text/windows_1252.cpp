/*
 * Turns 8-bit text into UTF-8 byte by byte: ASCII is copied, and each higher byte becomes a code
 * point, through a table for 0x80 to 0x9F.
 */
#include "text/windows_1252.h"

#include "text/utf8.h"

char32_t windows1252Character(unsigned char byte) {
    static const char16_t kHigh[32] = {
        0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
    return byte >= 0x80 && byte <= 0x9F ? kHigh[byte - 0x80] : 0;
}

std::string eightBitToUtf8(std::string_view text) {
    std::string utf8;
    utf8.reserve(text.size());
    for (char c : text) {
        unsigned char byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            utf8 += c;
            continue;
        }
        char32_t high = windows1252Character(byte);
        // Zero from the table means the byte is its own code point: 0x80 becomes U+20AC, 0x81
        // stays U+0081.
        appendUtf8(high != 0 ? high : byte, utf8);
    }
    return utf8;
}
