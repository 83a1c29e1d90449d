/*
 * Splits texts into lines or words and joins lines again. definitionLines returns copies, while
 * splitLines and spaceSeparated return views, so the text given to them must outlive the result.
 */
#include "tests/packs/source_lines.h"

#include <cstddef>

#include "text/lines.h"
#include "text/white_space.h"

std::vector<std::string> definitionLines(std::string_view text) {
    std::vector<std::string> lines;
    forEachLineOfAnyEnd(withoutBlankEnds(text), [&](std::string_view line, std::size_t) {
        lines.emplace_back(line);
        return true;
    });
    return lines;
}

std::string joinedLines(const std::vector<std::string>& lines) {
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) text += "\r\n";
        text += lines[i];
    }
    return text;
}

std::vector<std::string_view> splitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (;;) {
        std::size_t at = text.find("\r\n", start);
        // On the last line at is npos, and substr cuts the oversized length at the text's end. A
        // text ending in CR LF gives a last empty line.
        lines.push_back(text.substr(start, at - start));
        if (at == std::string_view::npos) return lines;
        start = at + 2;
    }
}

std::vector<std::string_view> spaceSeparated(std::string_view line) {
    std::vector<std::string_view> words;
    for (std::size_t at = 0; at < line.size();) {
        std::size_t end = line.find(' ', at);
        if (end == std::string_view::npos) end = line.size();
        // In "a  b" the second space is found at the very place the search starts, so no empty
        // word is added.
        if (end > at) words.push_back(line.substr(at, end - at));
        at = end + 1;
    }
    return words;
}
