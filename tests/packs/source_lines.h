#pragma once

#include <string>
#include <string_view>
#include <vector>

// A definition's text as the lines a meaning shows: white space at its end
// and the lines before its first visible character that hold nothing else
// dropped, each line ending at a line feed, a CR LF or a lone CR.
std::vector<std::string> definitionLines(std::string_view text);

// lines joined by CR LF, the line break of a word file's meanings.
std::string joinedLines(const std::vector<std::string>& lines);

// text split at each CR LF (a text without one is one line).
std::vector<std::string_view> splitLines(std::string_view text);

// line split at its spaces, the empty words between two spaces dropped.
std::vector<std::string_view> spaceSeparated(std::string_view line);
