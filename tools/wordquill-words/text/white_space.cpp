/*
 * Trims by narrowing the view, so each result points into the caller's characters and must not
 * outlive them.
 */
#include "text/white_space.h"

#include <cstddef>

std::string_view trimEnd(std::string_view text) {
    std::size_t end = text.size();
    while (end > 0 && isWhiteSpace(text[end - 1])) --end;
    return text.substr(0, end);
}

std::string_view trimWhiteSpace(std::string_view text) {
    text = trimEnd(text);
    while (!text.empty() && isWhiteSpace(text.front())) text.remove_prefix(1);
    return text;
}

std::string_view withoutBlankEnds(std::string_view text) {
    text = trimEnd(text);
    std::size_t firstVisible = 0;
    while (firstVisible < text.size() && isWhiteSpace(text[firstVisible])) ++firstVisible;
    // Searching back from the first visible character keeps that line's indentation: in "\n  ab"
    // it stands at 3 and the break at 0, leaving "  ab".
    std::size_t lineStart = text.find_last_of("\r\n", firstVisible);
    text.remove_prefix(lineStart == std::string_view::npos ? 0 : lineStart + 1);
    return text;
}
