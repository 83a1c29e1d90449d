// Makes normalisation_tables.cpp from Unicode's UnicodeData.txt and
// CompositionExclusions.txt (Debian's package unicode-data puts them in
// /usr/share/unicode):
//
//   make-normalisation-tables UNICODE_FOLDER normalisation_tables.cpp
//   make-normalisation-tables --compare UNICODE_FOLDER normalisation_tables.cpp
//
// The second form makes the tables afresh and compares them with the file:
// exit status 0 when they agree, 1 when they differ, 77 when there is no
// Unicode data to make them from.

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "generators/table_generator.h"
#include "generators/unicode_data_file.h"
#include "sources/source_file.h"
#include "text/lines.h"

namespace {

constexpr std::size_t kPoolLimit = 65536;  // Decomposition::start is 16 bits

using Characters = std::map<char32_t, UnicodeCharacter>;
using Decompositions = std::map<char32_t, std::vector<char32_t>>;

// Hangul syllables decompose by arithmetic (Unicode's chapter 3.12).
constexpr char32_t kHangulFirst = 0xAC00;
constexpr char32_t kHangulCount = 11172;

bool isCompatibility(const UnicodeCharacter& character) {
    return !character.decomposition.empty() && character.decomposition[0] == '<';
}

unsigned combiningClassOf(const Characters& characters, char32_t code) {
    auto found = characters.find(code);
    return found == characters.end() ? 0 : found->second.combiningClass;
}

bool readExclusions(std::string_view text, std::set<char32_t>& exclusions, std::string& error) {
    return forEachLine(text, [&](std::string_view line, std::size_t lineNumber) {
        if (line.empty() || line[0] == '#') return true;
        char32_t code = 0;
        if (!leadingCodePoint(line, code)) {
            error = "CompositionExclusions.txt line " + std::to_string(lineNumber) +
                    " names no code point";
            return false;
        }
        exclusions.insert(code);
        return true;
    });
}

// Appends the full decomposition of code to out: canonical mappings only, or
// every mapping when compatibility.
void decomposeFully(const Characters& characters, char32_t code, bool compatibility,
                    std::vector<char32_t>& out) {
    if (code >= kHangulFirst && code < kHangulFirst + kHangulCount) {
        char32_t index = code - kHangulFirst;
        out.push_back(0x1100 + index / 588);
        out.push_back(0x1161 + index % 588 / 28);
        if (index % 28 != 0) out.push_back(0x11A7 + index % 28);
        return;
    }
    auto found = characters.find(code);
    std::vector<char32_t> pieces;
    if (found == characters.end() || (isCompatibility(found->second) && !compatibility) ||
        !decompositionCodePoints(found->second.decomposition, pieces)) {
        out.push_back(code);
        return;
    }
    for (char32_t piece : pieces) decomposeFully(characters, piece, compatibility, out);
}

void fullDecompositions(const Characters& characters, Decompositions& canonical,
                        Decompositions& compatibility) {
    for (const auto& [code, character] : characters) {
        if (character.decomposition.empty()) continue;
        std::vector<char32_t> full;
        decomposeFully(characters, code, false, full);
        if (full != std::vector<char32_t>{code}) canonical[code] = full;
        std::vector<char32_t> compatible;
        decomposeFully(characters, code, true, compatible);
        if (compatible != full) compatibility[code] = compatible;
    }
}

// The primary composites: two-piece canonical decompositions that are not
// excluded from composition, as {first, second} -> composite.
std::map<std::pair<char32_t, char32_t>, char32_t> compositions(
    const Characters& characters, const std::set<char32_t>& exclusions) {
    std::map<std::pair<char32_t, char32_t>, char32_t> pairs;
    for (const auto& [code, character] : characters) {
        std::vector<char32_t> pieces;
        if (isCompatibility(character) ||
            !decompositionCodePoints(character.decomposition, pieces) || pieces.size() != 2)
            continue;
        bool nonStarter =
            character.combiningClass != 0 || combiningClassOf(characters, pieces[0]) != 0;
        if (exclusions.count(code) != 0 || nonStarter) continue;
        pairs[{pieces[0], pieces[1]}] = code;
    }
    return pairs;
}

std::string combiningClassRuns(const Characters& characters) {
    std::string runs;
    for (auto at = characters.begin(); at != characters.end(); ++at) {
        unsigned combiningClass = at->second.combiningClass;
        if (combiningClass == 0) continue;
        char32_t first = at->first;
        char32_t last = first;
        while (true) {
            auto next = characters.find(last + 1);
            if (next == characters.end() || next->second.combiningClass != combiningClass) break;
            ++last;
        }
        runs += "    {" + hexCodePoint(first) + ", " + hexCodePoint(last) + ", " +
                std::to_string(combiningClass) + "},\n";
        at = characters.find(last);
    }
    return runs;
}

// The rows of decompositions, their pieces appended to pool.
std::string decompositionRows(const Decompositions& decompositions, std::vector<char32_t>& pool) {
    std::string rows;
    for (const auto& [code, pieces] : decompositions) {
        rows += "    {" + hexCodePoint(code) + ", " + std::to_string(pool.size()) + ", " +
                std::to_string(pieces.size()) + "},\n";
        pool.insert(pool.end(), pieces.begin(), pieces.end());
    }
    return rows;
}

std::string poolRows(const std::vector<char32_t>& pool) {
    std::string rows;
    for (std::size_t i = 0; i < pool.size(); ++i) {
        rows += i % 8 == 0 ? "    " : " ";
        rows += hexCodePoint(pool[i]) + ",";
        if (i % 8 == 7 || i + 1 == pool.size()) rows += "\n";
    }
    return rows;
}

std::string countLine(const char* count, const char* table) {
    return std::string("const std::size_t ") + count + " = sizeof " + table + " / sizeof " + table +
           "[0];\n";
}

bool makeTables(const Characters& characters, const std::set<char32_t>& exclusions,
                std::string& tables, std::string& error) {
    Decompositions canonical;
    Decompositions compatibility;
    fullDecompositions(characters, canonical, compatibility);
    std::vector<char32_t> pool;
    std::string canonicalRows = decompositionRows(canonical, pool);
    std::string compatibilityRows = decompositionRows(compatibility, pool);
    if (pool.size() > kPoolLimit) {
        error = "the decompositions take more than " + std::to_string(kPoolLimit) + " code points";
        return false;
    }
    std::string compositionRows;
    std::set<char32_t> seconds;
    for (const auto& [pair, composite] : compositions(characters, exclusions)) {
        compositionRows += "    {" + hexCodePoint(pair.first) + ", " + hexCodePoint(pair.second) +
                           ", " + hexCodePoint(composite) + "},\n";
        seconds.insert(pair.second);
    }
    std::string secondRows;
    for (char32_t second : seconds) secondRows += "    " + hexCodePoint(second) + ",\n";
    tables =
        "// Generated by make_normalisation_tables.cpp from Unicode's UnicodeData.txt and\n"
        "// CompositionExclusions.txt: do not edit. Remake it with:\n"
        "//   cmake --build build/native --target normalisation-tables\n"
        "#include \"text/normalisation_tables.h\"\n"
        "\n"
        "// clang-format off\n"
        "const CombiningClassRun kCombiningClasses[] = {\n" +
        combiningClassRuns(characters) + "};\n" +
        countLine("kCombiningClassRunCount", "kCombiningClasses") +
        "\n"
        "const char32_t kDecompositionPool[] = {\n" +
        poolRows(pool) +
        "};\n"
        "\n"
        "const Decomposition kCanonicalDecompositions[] = {\n" +
        canonicalRows + "};\n" +
        countLine("kCanonicalDecompositionCount", "kCanonicalDecompositions") +
        "\n"
        "const Decomposition kCompatibilityDecompositions[] = {\n" +
        compatibilityRows + "};\n" +
        countLine("kCompatibilityDecompositionCount", "kCompatibilityDecompositions") +
        "\n"
        "const Composition kCompositions[] = {\n" +
        compositionRows + "};\n" + countLine("kCompositionCount", "kCompositions") +
        "\n"
        "const char32_t kCompositionSeconds[] = {\n" +
        secondRows + "};\n" + countLine("kCompositionSecondCount", "kCompositionSeconds") +
        "// clang-format on\n";
    return true;
}

bool readData(const std::filesystem::path& folder, Characters& characters,
              std::set<char32_t>& exclusions, bool& noData, std::string& error) {
    std::string data;
    std::string excluded;
    noData = !readFileBytes(folder / "UnicodeData.txt", data, error) ||
             !readFileBytes(folder / "CompositionExclusions.txt", excluded, error);
    return !noData && readUnicodeData(data, characters, error) &&
           readExclusions(excluded, exclusions, error);
}

bool makeFromFolder(const std::filesystem::path& folder, std::string& tables, bool& noData,
                    std::string& error) {
    Characters characters;
    std::set<char32_t> exclusions;
    return readData(folder, characters, exclusions, noData, error) &&
           makeTables(characters, exclusions, tables, error);
}

}  // namespace

int main(int argc, char** argv) {
    return runTableGenerator(argc, argv, "make-normalisation-tables",
                             "UNICODE_FOLDER normalisation_tables.cpp", makeFromFolder);
}
