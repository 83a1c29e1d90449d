#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Turns the markup of dictionary entries into the plain text the meaning box
// shows: tags removed, entities decoded, line breaks written as CR LF.

enum class Markup {
    Pango,  // newlines and spaces are kept as written; <br> is a line break too
    Html,   // white space collapses as a browser shows it; <br> and block tags break lines
    Xdxf,   // white space collapses; <br> and <k>, <def> break lines; <tr>x</tr> is "/x/"
};

// Appends the text a reader sees in markup to out. The text starts and ends
// without empty lines; bytes outside tags and entities are kept as they are.
void appendMarkupText(std::string_view markup, Markup kind, std::string& out);

// Decodes the entity that text starts with ("&amp;", "&#233;", "&#xE9;",
// "&nbsp;" and the other HTML names of Latin-1 and common punctuation),
// appending its character as UTF-8 to out. Returns the bytes it took, or 0
// when text starts with no entity this knows (out is then unchanged).
std::size_t decodeEntity(std::string_view text, std::string& out);

// text with each numeric character reference ("&#8217;", "&#x2019;")
// decoded, all else as it is: some dictionaries write them in headwords,
// which are not markup but cannot hold a "#" in a word file.
std::string decodeCharacterReferences(std::string_view text);
