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

// A message as one printable line, whole: each control byte (line breaks,
// tab, ESC, BEL, DEL and the C1 controls) and each byte that is not UTF-8
// escaped as above, everything else, quotes and backslashes too, as it is.
// Every message the tool writes passes it, so that the name of a file cannot
// split a message or reach a terminal as an escape sequence. What
// printableText and printableWord made passes it unchanged, as does its own
// line: nothing is escaped twice.
std::string printableLine(std::string_view text);
