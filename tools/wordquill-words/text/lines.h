#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The length of the line break that starts at text[at]: 2 for a CR LF, 1
// for a line feed or a lone carriage return (as old Mac files end lines), 0
// for any other byte and past the end. The one rule of a line break for
// text that may end its lines in any of the three.
constexpr std::size_t lineBreakLength(std::string_view text, std::size_t at) {
    if (at >= text.size() || (text[at] != '\r' && text[at] != '\n')) return 0;
    return text.substr(at, 2) == "\r\n" ? 2 : 1;
}

// Which line breaks end the lines of a text.
enum class LineEnds {
    kLineFeed,  // a line feed alone; a CR before it stays in the line
    kAny,       // a line feed, a CR LF or a lone carriage return (lineBreakLength)
};

// Calls visit(line, lineNumber) for each line of text, numbered from 1,
// without its line break; stops and returns false as soon as visit does.
// A line break at the end of text begins no line.
template <typename Visit>
bool forEachLineEndingIn(std::string_view text, LineEnds ends, Visit visit) {
    std::size_t lineNumber = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end =
            ends == LineEnds::kAny ? text.find_first_of("\r\n", start) : text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        if (!visit(text.substr(start, end - start), ++lineNumber)) return false;
        start = end + (ends == LineEnds::kAny ? lineBreakLength(text, end) : 1);
    }
    return true;
}

// The lines of text that end in a line feed.
template <typename Visit>
bool forEachLine(std::string_view text, Visit visit) {
    return forEachLineEndingIn(text, LineEnds::kLineFeed, visit);
}

// The lines of text that may end in a line feed, a CR LF or a lone carriage
// return.
template <typename Visit>
bool forEachLineOfAnyEnd(std::string_view text, Visit visit) {
    return forEachLineEndingIn(text, LineEnds::kAny, visit);
}

// Appends text to out with each line break (a line feed, a CR LF or a lone
// carriage return) as CR LF, the one line break the meaning box shows.
void appendWithCrLfBreaks(std::string_view text, std::string& out);

// line without the CR that a CR LF line break leaves at its end.
std::string_view withoutCarriageReturn(std::string_view line);

// text without the UTF-8 byte-order mark that some editors write first.
std::string_view withoutByteOrderMark(std::string_view text);
