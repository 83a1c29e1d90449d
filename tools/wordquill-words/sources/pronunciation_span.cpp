/*
 * Tries each slash of a line in turn until one opens a pronunciation. findPronunciation walks the
 * slashes, and spanAt checks what stands before one, the opening run, the next slash and what
 * follows it. The span is written on success alone, its offsets counted from the start of line.
 */
#include "sources/pronunciation_span.h"

#include "text/white_space.h"

namespace {

// The run of one or two slashes at line[at], or 0 for none or more.
std::size_t slashesAt(std::string_view line, std::size_t at) {
    std::size_t count = 0;
    while (at + count < line.size() && line[at + count] == '/') ++count;
    // A run of three counts as none, and its second slash cannot open either, since a slash stands
    // before it.
    return count <= 2 ? count : 0;
}

bool mayOpen(std::string_view line, std::size_t at) {
    return at == 0 || isBlank(line[at - 1]) || line[at - 1] == '(';
}

bool mayClose(std::string_view line, std::size_t after) {
    if (after == line.size()) return true;
    char c = line[after];
    return isBlank(c) || c == '\r' || c == '\n' || c == ',' || c == ';' || c == ':' || c == '.' ||
           c == ')' || c == ']';
}

// The span opening at line[at], if one does.
bool spanAt(std::string_view line, std::size_t at, PronunciationSpan& span) {
    std::size_t opening = mayOpen(line, at) ? slashesAt(line, at) : 0;
    if (opening == 0) return false;
    std::size_t textBegin = at + opening;
    // In "water /ab/" the opening slash is at 6, so textBegin is 7, textEnd 9 and the span's end
    // 10.
    std::size_t textEnd = line.find('/', textBegin);
    if (textEnd == std::string_view::npos || textEnd == textBegin) return false;
    std::size_t closing = slashesAt(line, textEnd);
    if (closing == 0 || !mayClose(line, textEnd + closing)) return false;
    std::string_view text = line.substr(textBegin, textEnd - textBegin);
    // The text holds at least one byte here, as front and back need.
    if (isBlank(text.front()) || isBlank(text.back()) ||
        text.find_first_of("\r\n") != std::string_view::npos)
        return false;
    span = {at, textEnd + closing, textBegin, textEnd};
    return true;
}

}  // namespace

bool findPronunciation(std::string_view line, std::size_t from, PronunciationSpan& span) {
    for (std::size_t at = line.find('/', from); at != std::string_view::npos;
         at = line.find('/', at + 1)) {
        if (spanAt(line, at, span)) return true;
    }
    return false;
}
