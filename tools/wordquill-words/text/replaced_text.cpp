/*
 * Replaces or counts the matches of a string in one pass; both functions must step alike for their
 * counts to agree.
 */
#include "text/replaced_text.h"

std::size_t appendReplaced(std::string_view text, std::string_view from, std::string_view to,
                           std::string& out) {
    std::size_t made = 0;
    std::size_t at = 0;
    for (std::size_t found = text.find(from); found != std::string_view::npos;
         found = text.find(from, at)) {
        out.append(text, at, found - at);
        out += to;
        // Matches never overlap: "aa" is found once in "aaa", and the last "a" is copied after the
        // loop.
        at = found + from.size();
        ++made;
    }
    out.append(text, at, std::string_view::npos);
    return made;
}

std::size_t countReplaced(std::string_view text, std::string_view from) {
    std::size_t made = 0;
    for (std::size_t found = text.find(from); found != std::string_view::npos;
         found = text.find(from, found + from.size()))
        ++made;
    return made;
}
