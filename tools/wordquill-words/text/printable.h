#pragma once

#include <string>
#include <string_view>

// bytes in double quotes for a message: control bytes, bytes 0x7F to 0xFF,
// quotes and backslashes escaped (\r, \n, \t, \xE9, ...), since they are in
// the dictionary's code page and not the terminal's. Longer words are cut
// after 60 bytes with "...".
std::string printableWord(std::string_view bytes);

// The same for a source's UTF-8 text: its characters beyond ASCII are shown
// as they are, only bytes that are not UTF-8 are escaped.
std::string printableText(std::string_view utf8);
