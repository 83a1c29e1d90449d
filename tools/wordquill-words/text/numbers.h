#pragma once

#include <charconv>
#include <string>
#include <string_view>
#include <system_error>

// The whole of text as an unsigned number in base (10, or 16 for hex
// digits of either case): digits only, no sign and no prefix, leading zeros
// allowed. False when text is empty, holds anything else or names a number
// that Number cannot hold.
template <typename Number>
bool parseNumber(std::string_view text, Number& number, int base = 10) {
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, base);
    return !text.empty() && error == std::errc() && end == text.data() + text.size();
}

// The character a numeric character reference names, given what stands
// between its "&#" and ";": decimal digits, or "x" or "X" then hex digits.
// False for anything else, for NUL (a word file is text), for a surrogate
// (no character on its own) and past U+10FFFF.
bool parseCharacterNumber(std::string_view digits, char32_t& character);

// byte as two upper-case hex digits: "E9".
std::string hexDigits(unsigned char byte);
