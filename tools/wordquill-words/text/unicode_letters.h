#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// What the tool knows of letters beyond ASCII, from its own tables (so that
// the native and the Windows build write the same bytes); ASCII's own case is
// ascii_case.h's.

// The simple lower-case form of character; character itself when it has none.
char32_t lowerCase(char32_t character);

// utf8 with every character in its lower-case form; bytes that are not UTF-8
// stay as they are.
std::string lowerCaseText(std::string_view utf8);

// The letters character is made of without its marks ("é" is "e", "ǖ" is "ü",
// "æ" is "ae", "ł" is "l"), or the plain form of a typographic mark ("’" is
// "'", "–" is "-"); an empty view when it has none.
std::u32string_view baseLetters(char32_t character);

// What a keyboard types for a typographic mark, the one list of them: "’",
// "‘" and "ʼ" are "'", "“" and "„" are "\"", "–" and "—" are "-", "…" is
// "...", a no-break space is a space. An empty view for every other
// character, letters included.
std::u32string_view keyboardForm(char32_t character);

// True for a combining mark (Unicode's general category M): an accent or
// point that belongs to the letter before it, such as a stress mark.
bool isCombiningMark(char32_t character);
