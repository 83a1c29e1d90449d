#include "filing/pronunciation.h"

#include <vector>

#include "text/lines.h"
#include "text/white_space.h"

namespace {

bool opensPronunciation(std::string_view line, std::size_t at) {
    return line[at] == '/' && (at == 0 || isBlank(line[at - 1]) || line[at - 1] == '(');
}

bool closesPronunciation(std::string_view line, std::size_t after) {
    if (after == line.size()) return true;
    char c = line[after];
    return isBlank(c) || c == '\r' || c == ',' || c == ';' || c == ':' || c == '.' || c == ')' ||
           c == ']';
}

bool isAscii(std::string_view text) {
    for (char c : text) {
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    }
    return true;
}

// line without its unshowable pronunciations; counts them in dropped.
std::string dropFromLine(Conversion& conversion, std::string_view line, std::size_t& dropped) {
    std::string kept;
    std::size_t at = 0;
    while (at < line.size()) {
        std::size_t close = opensPronunciation(line, at) ? line.find('/', at + 1) : line.npos;
        if (close == line.npos || close == at + 1 || !closesPronunciation(line, close + 1) ||
            line.substr(at, close - at).find('\r') != line.npos) {
            kept += line[at++];
            continue;
        }
        std::string_view sound = line.substr(at + 1, close - at - 1);
        if (isAscii(sound) || holdsWhole(conversion, sound)) {
            kept += line.substr(at, close + 1 - at);
        } else {
            while (!kept.empty() && isBlank(kept.back())) kept.pop_back();
            ++dropped;
        }
        at = close + 1;
        // At the start of a line the white space after it goes instead.
        if (kept.empty())
            while (at < line.size() && isBlank(line[at])) ++at;
    }
    return kept;
}

bool isEmptyLine(std::string_view line) {
    for (char c : line) {
        if (!isBlank(c) && c != '\r') return false;
    }
    return true;
}

}  // namespace

std::size_t dropUnshowablePronunciations(Conversion& conversion, std::string& meaning) {
    if (conversion.page.keepUtf8 || meaning.find('/') == std::string::npos) return 0;
    std::size_t dropped = 0;
    std::vector<std::string> lines;
    forEachLine(meaning, [&](std::string_view line, std::size_t) {
        std::size_t before = dropped;
        std::string kept = dropFromLine(conversion, line, dropped);
        if (dropped == before || !isEmptyLine(kept)) lines.push_back(std::move(kept));
        return true;
    });
    if (dropped == 0) return 0;
    std::string result;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) result += '\n';
        result += lines[i];
    }
    meaning = std::string(trimEnd(result));
    return dropped;
}
