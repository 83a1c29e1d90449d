/*
 * Turns any bytes into a quoted string of printable ASCII, escaping the rest and showing at most
 * the first 60.
 */
#include "printable.h"

std::string printableWord(std::string_view bytes) {
    constexpr std::size_t kShown = 60;
    static const char kHex[] = "0123456789ABCDEF";
    std::string text = "\"";
    for (std::size_t i = 0; i < bytes.size() && i < kShown; ++i) {
        unsigned char c = static_cast<unsigned char>(bytes[i]);
        if (c == '\r') {
            text += "\\r";
        } else if (c == '\n') {
            text += "\\n";
        } else if (c == '\t') {
            text += "\\t";
        } else if (c == '"' || c == '\\') {
            text += '\\';
            text += static_cast<char>(c);
        } else if (c < 0x20 || c >= 0x7F) {
            text += "\\x";
            // The high four bits come first: byte 0xE9 becomes \xE9.
            text += kHex[c >> 4];
            text += kHex[c & 0xF];
        } else {
            text += static_cast<char>(c);
        }
    }
    // The limit counts input bytes, not the longer escaped text.
    if (bytes.size() > kShown) text += "...";
    return text + "\"";
}
