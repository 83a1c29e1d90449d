// Makes unicode_tables.cpp from Unicode's UnicodeData.txt (Debian's package
// unicode-data puts it in /usr/share/unicode):
//
//   make-unicode-tables UnicodeData.txt unicode_tables.cpp
//   make-unicode-tables --compare UnicodeData.txt unicode_tables.cpp
//
// The second form makes the tables afresh and compares them with the file:
// exit status 0 when they agree, 1 when they differ, 77 when there is no
// UnicodeData.txt to make them from.

#include <cstdio>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "output/word_file_bytes.h"
#include "sources/source_file.h"
#include "text/lines.h"
#include "text/numbers.h"

namespace {

constexpr int kNoData = 77;
constexpr std::size_t kMostBaseLetters = 3;

struct Character {
    std::string category;
    std::string decomposition;
    char32_t lower = 0;
};

std::vector<std::string_view> splitFields(std::string_view line) {
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    while (true) {
        std::size_t end = line.find(';', start);
        fields.push_back(line.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos) return fields;
        start = end + 1;
    }
}

bool parseCodePoint(std::string_view hex, char32_t& character) {
    unsigned value = 0;
    bool parsed = parseNumber(hex, value, 16);
    character = value;
    return parsed;
}

bool readCharacters(const std::string& text, std::map<char32_t, Character>& characters) {
    return forEachLine(text, [&](std::string_view line, std::size_t lineNumber) {
        if (line.empty()) return true;
        std::vector<std::string_view> fields = splitFields(line);
        char32_t code = 0;
        if (fields.size() < 15 || !parseCodePoint(fields[0], code)) {
            std::cerr << "make-unicode-tables: line " << lineNumber
                      << " is not a UnicodeData.txt record\n";
            return false;
        }
        Character& character = characters[code];
        character.category = std::string(fields[2]);
        character.decomposition = std::string(fields[5]);
        if (!fields[13].empty() && !parseCodePoint(fields[13], character.lower)) {
            std::cerr << "make-unicode-tables: line " << lineNumber << ": bad lower case\n";
            return false;
        }
        return true;
    });
}

// The letters of code's decomposition without its combining marks; empty when
// it has none worth a fallback.
std::vector<char32_t> baseLettersOf(const std::map<char32_t, Character>& characters, char32_t code,
                                    const Character& character) {
    std::string_view decomposition = character.decomposition;
    bool compatibility = !decomposition.empty() && decomposition[0] == '<';
    if (compatibility) {
        // Only a letter's plain compatibility form (ĳ, ŀ, ﬁ, ſ): font
        // variants, superscripts and the like are other characters.
        if (decomposition.substr(0, 9) != "<compat> " || character.category[0] != 'L') return {};
        decomposition.remove_prefix(9);
    }
    std::vector<char32_t> base;
    std::istringstream parts{std::string(decomposition)};
    std::string part;
    while (parts >> part) {
        char32_t piece = 0;
        if (!parseCodePoint(part, piece)) return {};
        auto found = characters.find(piece);
        std::string category = found == characters.end() ? "" : found->second.category;
        if (!category.empty() && category[0] == 'M') continue;
        if (compatibility && (category.empty() || category[0] != 'L')) return {};
        base.push_back(piece);
    }
    if (base.size() > kMostBaseLetters || (base.size() == 1 && base[0] == code)) return {};
    return base;
}

std::string hex(char32_t code) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%04X", static_cast<unsigned>(code));
    return text;
}

std::string makeTables(const std::map<char32_t, Character>& characters) {
    std::string lower;
    std::string base;
    for (const auto& [code, character] : characters) {
        if (character.lower != 0 && character.lower != code)
            lower += "    {" + hex(code) + ", " + hex(character.lower) + "},\n";
        std::vector<char32_t> letters = baseLettersOf(characters, code, character);
        if (letters.empty()) continue;
        base += "    {" + hex(code) + ", {";
        for (std::size_t i = 0; i < letters.size(); ++i) base += (i ? ", " : "") + hex(letters[i]);
        base += "}},\n";
    }
    return "// Made by make_unicode_tables.cpp from Unicode's UnicodeData.txt: do not edit.\n"
           "#include \"text/unicode_tables.h\"\n"
           "\n"
           "// clang-format off\n"
           "const CaseMapping kLowerCases[] = {\n" +
           lower +
           "};\n"
           "const std::size_t kLowerCaseCount = sizeof kLowerCases / sizeof kLowerCases[0];\n"
           "\n"
           "const BaseLetters kBaseLetters[] = {\n" +
           base +
           "};\n"
           "const std::size_t kBaseLetterCount = sizeof kBaseLetters / sizeof kBaseLetters[0];\n"
           "// clang-format on\n";
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    bool compare = !args.empty() && args[0] == "--compare";
    if (compare) args.erase(args.begin());
    if (args.size() != 2) {
        std::cerr << "usage: make-unicode-tables [--compare] UnicodeData.txt unicode_tables.cpp\n";
        return 2;
    }
    std::string data;
    std::string error;
    if (!readFileBytes(args[0], data, error)) {
        std::cerr << "make-unicode-tables: " << error << "\n";
        return compare ? kNoData : 1;
    }
    std::map<char32_t, Character> characters;
    if (!readCharacters(data, characters)) return 1;
    std::string tables = makeTables(characters);
    if (compare) {
        std::string committed;
        if (!readFileBytes(args[1], committed, error)) {
            std::cerr << "make-unicode-tables: " << error << "\n";
            return 1;
        }
        if (committed == tables) return 0;
        std::cerr << "make-unicode-tables: " << args[1] << " differs from the tables made from "
                  << args[0] << ": remake it\n";
        return 1;
    }
    if (!writeTextFile(args[1], tables, error)) {
        std::cerr << "make-unicode-tables: " << error << "\n";
        return 1;
    }
    return 0;
}
