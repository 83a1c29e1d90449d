/*
 * Reads the number of a character reference and writes a byte as hex digits.
 */
#include "text/numbers.h"

#include <cstdint>

bool parseCharacterNumber(std::string_view digits, char32_t& character) {
    int base = 10;
    if (!digits.empty() && (digits[0] == 'x' || digits[0] == 'X')) {
        base = 16;
        // "x41" leaves "41", read as U+0041; a bare "x" leaves nothing, which parseNumber refuses.
        digits.remove_prefix(1);
    }
    std::uint32_t value = 0;
    if (!parseNumber(digits, value, base) || value > 0x10FFFF) return false;
    if (value == 0 || (value >= 0xD800 && value <= 0xDFFF)) return false;
    character = value;
    return true;
}

std::string hexDigits(unsigned char byte) {
    static const char kHex[] = "0123456789ABCDEF";
    return {kHex[byte >> 4], kHex[byte & 0xF]};
}
