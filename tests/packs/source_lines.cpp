#include "tests/packs/source_lines.h"

namespace {

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

}  // namespace

std::vector<std::string> definitionLines(std::string_view text) {
    std::size_t end = text.size();
    while (end > 0 && isSpace(text[end - 1])) --end;
    text = text.substr(0, end);
    std::size_t visible = 0;
    while (visible < text.size() && isSpace(text[visible])) ++visible;
    // The first visible line keeps the blanks it opens with.
    std::size_t lineStart = visible;
    while (lineStart > 0 && text[lineStart - 1] != '\n' && text[lineStart - 1] != '\r') --lineStart;
    text.remove_prefix(lineStart);

    std::vector<std::string> lines;
    if (text.empty()) return lines;
    std::size_t start = 0;
    for (;;) {
        std::size_t at = text.find_first_of("\r\n", start);
        lines.emplace_back(text.substr(start, at - start));
        if (at == std::string_view::npos) return lines;
        start = at + (text.compare(at, 2, "\r\n") == 0 ? 2 : 1);
    }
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
        lines.push_back(text.substr(start, at - start));
        if (at == std::string_view::npos) return lines;
        start = at + 2;
    }
}
