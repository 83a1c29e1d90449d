#pragma once

#include <cstddef>
#include <string>

// The control bytes of ASCII that a word file has no use for: 0x00 to 0x1F
// but tab, line feed and carriage return (NUL, which cuts a word short in
// the list box, ESC, form feed, ...). Tab and the line breaks stand in
// meanings as they are.
constexpr bool isControlByte(char c) {
    return static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\n' && c != '\r';
}

// Replaces each control byte of text by a space; returns how many it
// replaced.
std::size_t replaceControlBytes(std::string& text);
