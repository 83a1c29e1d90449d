/*
 * Turns lines of Unicode's data files into records and code points. A record is cut into fields at
 * its semicolons, code points pass through parseCodePoint, which holds them to 0x10FFFF, and the
 * first bad line stops the reading. A record keeps its decomposition as text, which
 * decompositionCodePoints splits later.
 */
#include "generators/unicode_data_file.h"

#include <cstdio>
#include <sstream>

#include "text/lines.h"
#include "text/numbers.h"

namespace {

std::vector<std::string_view> splitFields(std::string_view line) {
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    while (true) {
        std::size_t end = line.find(';', start);
        // Empty fields are kept, so that "a;;b" gives three and every field stays at its fixed
        // position; the last one runs to the end of the line.
        fields.push_back(line.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos) return fields;
        start = end + 1;
    }
}

bool parseCodePoint(std::string_view hex, char32_t& codePoint) {
    unsigned value = 0;
    bool parsed = parseNumber(hex, value, 16) && value <= 0x10FFFF;
    codePoint = value;
    return parsed;
}

}  // namespace

bool readUnicodeData(std::string_view text, std::map<char32_t, UnicodeCharacter>& characters,
                     std::string& error) {
    return forEachLine(text, [&](std::string_view line, std::size_t lineNumber) {
        if (line.empty()) return true;
        std::vector<std::string_view> fields = splitFields(line);
        char32_t code = 0;
        UnicodeCharacter character;
        // The highest index read below is 13, so the count must be checked before any field is
        // touched. An empty field 13 leaves lower at 0.
        if (fields.size() < 15 || !parseCodePoint(fields[0], code) ||
            !parseNumber(fields[3], character.combiningClass) ||
            (!fields[13].empty() && !parseCodePoint(fields[13], character.lower))) {
            error = "line " + std::to_string(lineNumber) + " is not a UnicodeData.txt record";
            return false;
        }
        character.category = std::string(fields[2]);
        character.decomposition = std::string(fields[5]);
        // A code given twice keeps its later record.
        characters[code] = std::move(character);
        return true;
    });
}

bool decompositionCodePoints(std::string_view decomposition, std::vector<char32_t>& codePoints) {
    codePoints.clear();
    if (!decomposition.empty() && decomposition[0] == '<') {
        std::size_t tagEnd = decomposition.find("> ");
        if (tagEnd == std::string_view::npos) return false;
        // Skips the tag with its closing "> ", so that "<compat> 0020 0308" leaves "0020 0308".
        decomposition.remove_prefix(tagEnd + 2);
    }
    std::istringstream parts{std::string(decomposition)};
    std::string part;
    while (parts >> part) {
        char32_t codePoint = 0;
        if (!parseCodePoint(part, codePoint)) return false;
        codePoints.push_back(codePoint);
    }
    // An empty field gives false as well, so a caller can take false as having no mapping to
    // follow.
    return !codePoints.empty();
}

bool leadingCodePoint(std::string_view line, char32_t& codePoint) {
    std::size_t end = line.find_first_of(" \t#");
    return parseCodePoint(line.substr(0, end), codePoint);
}

std::string hexCodePoint(char32_t codePoint) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%04X", static_cast<unsigned>(codePoint));
    return text;
}
