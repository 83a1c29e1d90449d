#include "text/long_lines.h"

#include <algorithm>

namespace {

constexpr std::string_view kLineBreak = "\r\n";

bool endsClause(char c) {
    return c == '.' || c == '!' || c == '?' || c == ';' || c == ':';
}

// Whether a break may follow text[i]: a space that a line goes on after,
// and not with another space.
bool breaksAfter(std::string_view line, std::size_t i) {
    return line[i] == ' ' && i + 1 < line.size() && line[i + 1] != ' ';
}

// Where the first piece of line ends (the bytes it keeps), or npos when line
// is to be left whole.
std::size_t pieceEnd(std::string_view line) {
    std::size_t clause = std::string_view::npos;
    std::size_t space = std::string_view::npos;
    // A piece of kMostLineBytes ends with the space at kMostLineBytes - 1.
    for (std::size_t i = kMostLineBytes; i-- > 1;) {
        if (!breaksAfter(line, i)) continue;
        if (space == std::string_view::npos) space = i;
        if (i >= kMostLineBytes / 2 && endsClause(line[i - 1])) {
            clause = i;
            break;
        }
        if (i < kMostLineBytes / 2) break;
    }
    if (clause != std::string_view::npos) return clause + 1;
    if (space != std::string_view::npos) return space + 1;
    for (std::size_t i = kMostLineBytes; i < line.size(); ++i) {
        if (breaksAfter(line, i)) return i + 1;
    }
    return std::string_view::npos;
}

}  // namespace

std::size_t longestLineBytes(std::string_view text) {
    std::size_t longest = 0;
    for (std::size_t start = 0;;) {
        std::size_t end = std::min(text.find(kLineBreak, start), text.size());
        longest = std::max(longest, end - start);
        if (end == text.size()) return longest;
        start = end + kLineBreak.size();
    }
}

std::size_t breakLongLines(std::string& text) {
    if (longestLineBytes(text) <= kMostLineBytes) return 0;
    std::string broken;
    broken.reserve(text.size() + text.size() / (kMostLineBytes / 2) * kLineBreak.size());
    std::size_t breaks = 0;
    const std::string_view all(text);
    for (std::size_t start = 0;;) {
        std::size_t end = std::min(all.find(kLineBreak, start), all.size());
        std::string_view line = all.substr(start, end - start);
        while (line.size() > kMostLineBytes) {
            std::size_t piece = pieceEnd(line);
            if (piece == std::string_view::npos) break;
            broken.append(line.substr(0, piece));
            broken.append(kLineBreak);
            ++breaks;
            line.remove_prefix(piece);
        }
        broken.append(line);
        if (end == all.size()) break;
        broken.append(kLineBreak);
        start = end + kLineBreak.size();
    }
    text = std::move(broken);
    return breaks;
}
