#pragma once

#include <cstddef>
#include <string_view>

// Calls visit(line, lineNumber) for each line of text, numbered from 1,
// without its line feed; stops and returns false as soon as visit does.
template <typename Visit>
bool forEachLine(std::string_view text, Visit visit) {
    std::size_t lineNumber = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        if (!visit(text.substr(start, end - start), ++lineNumber)) return false;
        start = end + 1;
    }
    return true;
}

// The same for text whose lines may end in a line feed, a CR LF or a lone
// carriage return (as old Mac files end them), each line without its end.
template <typename Visit>
bool forEachLineOfAnyEnd(std::string_view text, Visit visit) {
    std::size_t lineNumber = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) end = text.size();
        if (!visit(text.substr(start, end - start), ++lineNumber)) return false;
        start = end + (text.substr(end, 2) == "\r\n" ? 2 : 1);
    }
    return true;
}

// line without the CR that a CR LF line break leaves at its end.
std::string_view withoutCarriageReturn(std::string_view line);

// text without the UTF-8 byte-order mark that some editors write first.
std::string_view withoutByteOrderMark(std::string_view text);
