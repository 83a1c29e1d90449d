#pragma once

#include <string_view>

// ASCII white space as C's isspace has it in the "C" locale: space, tab, line
// feed, vertical tab, form feed and carriage return. Bytes beyond ASCII are
// never white space, so UTF-8 and 8-bit text read alike.
constexpr bool isWhiteSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// The white space within a line, as C's isblank: space and tab.
constexpr bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

// text without the white space at its end.
std::string_view trimEnd(std::string_view text);

// text without the white space at either end.
std::string_view trimWhiteSpace(std::string_view text);

// text without the white space at its end and the lines at its start that
// hold nothing else; a line ends at a line feed or a carriage return.
std::string_view withoutBlankEnds(std::string_view text);
