// Makes code_page_tables.cpp from glibc's charmaps (Debian's package locales
// puts them in /usr/share/i18n/charmaps, gzip-compressed):
//
//   make-code-page-tables CHARMAP_FOLDER code_page_tables.cpp
//   make-code-page-tables --compare CHARMAP_FOLDER code_page_tables.cpp
//
// The second form makes the tables afresh and compares them with the file:
// exit status 0 when they agree, 1 when they differ, 77 when there are no
// charmaps to make them from.
//
// The charmaps CP1250 to CP1258 and IBM874 are Unicode's mapping files of
// Microsoft's code pages (MAPPINGS/VENDORS/MICSFT/WINDOWS/CPNNNN.TXT, 874
// under IBM's name), and WINDOWS-31J is Microsoft's CP932.TXT with the byte
// pairs that Windows only reads (NEC's and IBM's duplicates) marked
// %IRREVERSIBLE%. A table keeps what the code page writes and reads back the
// same, beyond ASCII, without the controls, the private use characters and
// the noncharacters, which no dictionary should put on the screen.

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "generators/table_generator.h"
#include "generators/unicode_data_file.h"
#include "sources/gzip_file.h"
#include "sources/source_file.h"
#include "text/lines.h"
#include "text/numbers.h"
#include "text/path_text.h"

namespace {

struct Source {
    unsigned codePage;
    const char* charmap;
};

const Source kSources[] = {{874, "IBM874"},  {932, "WINDOWS-31J"}, {1250, "CP1250"},
                           {1251, "CP1251"}, {1252, "CP1252"},     {1253, "CP1253"},
                           {1254, "CP1254"}, {1255, "CP1255"},     {1256, "CP1256"},
                           {1257, "CP1257"}, {1258, "CP1258"}};

struct Addition {
    unsigned codePage;
    char32_t character;
    unsigned bytes;
};

// What Windows writes and reads back that the charmap lacks.
const Addition kAdditions[] = {
    // HEBREW POINT HOLAM HASER FOR VAV, added to Windows' 1255 after Unicode's
    // CP1255.TXT was made.
    {1255, 0x05BA, 0xCA},
};

using Pairs = std::map<char32_t, unsigned>;

bool isLeftOut(char32_t c) {
    bool control = c >= 0x80 && c <= 0x9F;
    bool privateUse = c >= 0xE000 && c <= 0xF8FF;
    bool nonCharacter = (c >= 0xFDD0 && c <= 0xFDEF) || (c & 0xFFFE) == 0xFFFE;
    return control || privateUse || nonCharacter || c > 0xFFFF;
}

// "<U00E9>     /xe9         LATIN SMALL LETTER E WITH ACUTE": the character
// and its bytes.
bool parseMapping(std::string_view line, char32_t& character, unsigned& bytes,
                  std::size_t& byteCount) {
    std::size_t close = line.find('>');
    unsigned code = 0;
    if (line.substr(0, 2) != "<U" || close == std::string_view::npos ||
        !parseNumber(line.substr(2, close - 2), code, 16))
        return false;
    character = code;
    std::size_t at = line.find_first_not_of(" \t", close + 1);
    bytes = 0;
    byteCount = 0;
    while (at != std::string_view::npos && line.substr(at, 2) == "/x") {
        unsigned byte = 0;
        if (!parseNumber(line.substr(at + 2, 2), byte, 16)) return false;
        bytes = bytes << 8 | byte;
        ++byteCount;
        at += 4;
    }
    return byteCount == 1 || byteCount == 2;
}

bool readCharmap(std::string_view text, const std::string& name, Pairs& pairs, std::string& error) {
    bool inMap = false;
    std::set<unsigned> bytesSeen;
    bool read = forEachLine(text, [&](std::string_view line, std::size_t lineNumber) {
        std::string where = name + " line " + std::to_string(lineNumber) + ": ";
        if (line == "CHARMAP") inMap = true;
        if (line == "END CHARMAP") inMap = false;
        // %IRREVERSIBLE% marks a byte pair Windows reads but never writes.
        if (!inMap || line.empty() || line[0] != '<') return true;
        char32_t character = 0;
        unsigned bytes = 0;
        std::size_t byteCount = 0;
        if (!parseMapping(line, character, bytes, byteCount)) {
            error = where + "not a mapping";
            return false;
        }
        if (character < 0x80) {
            if (byteCount == 1 && bytes == character) return true;
            error = where + "ASCII is not itself";
            return false;
        }
        if (isLeftOut(character)) return true;
        if (!pairs.emplace(character, bytes).second || !bytesSeen.insert(bytes).second) {
            error = where + "a character or bytes mapped twice";
            return false;
        }
        return true;
    });
    if (read && pairs.empty()) error = name + ": no mappings";
    return read && !pairs.empty();
}

std::string hexBytes(unsigned bytes) {
    const char* digits = "0123456789ABCDEF";
    std::string hex = "0x";
    for (int shift = bytes > 0xFF ? 12 : 4; shift >= 0; shift -= 4)
        hex += digits[bytes >> shift & 15];
    return hex;
}

std::string tableOf(const Source& source, const Pairs& pairs) {
    std::string name = "kCodePage" + std::to_string(source.codePage);
    std::string table = "\n// " + std::to_string(source.codePage) + ": " + source.charmap + "\n" +
                        "const CodePagePair " + name + "[] = {\n";
    for (const auto& [character, bytes] : pairs)
        table += "    {" + hexCodePoint(character) + ", " + hexBytes(bytes) + "},\n";
    return table + "};\n";
}

// Reads a whole charmap, gzip (as Debian installs them) and plain alike, as
// inflateIfGzip makes of its bytes. On failure sets error to a message
// naming the file.
bool readGzipOrPlainFile(const std::filesystem::path& file, std::string& bytes,
                         std::string& error) {
    std::string raw;
    if (!readFileBytes(file, raw, error)) return false;
    std::string inflated;
    std::string_view view;
    if (!inflateIfGzip(SourceFile{pathText(file), raw}, inflated, view, error)) return false;
    bytes = view.data() == raw.data() ? std::move(raw) : std::move(inflated);
    return true;
}

bool makeTables(const std::filesystem::path& folder, std::string& tables, bool& noData,
                std::string& error) {
    tables =
        "// Generated by make_code_page_tables.cpp from glibc's charmaps: do not edit.\n"
        "// Remake it with: cmake --build build/native --target code-page-tables\n"
        "#include \"text/code_page_tables.h\"\n"
        "\n"
        "// clang-format off";
    std::string list = "\nconst CodePageTable kCodePageTables[] = {\n";
    for (const Source& source : kSources) {
        std::string text;
        std::filesystem::path file = folder / (std::string(source.charmap) + ".gz");
        if (!readGzipOrPlainFile(file, text, error)) {
            noData = !std::filesystem::exists(file);
            return false;
        }
        Pairs pairs;
        if (!readCharmap(text, source.charmap, pairs, error)) return false;
        for (const Addition& addition : kAdditions) {
            if (addition.codePage != source.codePage) continue;
            if (!pairs.emplace(addition.character, addition.bytes).second) {
                error = std::string(source.charmap) + " has " + hexCodePoint(addition.character) +
                        " already: drop it from the additions";
                return false;
            }
        }
        tables += tableOf(source, pairs);
        std::string name = "kCodePage" + std::to_string(source.codePage);
        list += "    {" + std::to_string(source.codePage) + ", " + name + ", sizeof " + name +
                " / sizeof " + name + "[0]},\n";
    }
    tables += list +
              "};\n"
              "const std::size_t kCodePageTableCount = sizeof kCodePageTables / sizeof "
              "kCodePageTables[0];\n"
              "// clang-format on\n";
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    return runTableGenerator(argc, argv, "make-code-page-tables",
                             "CHARMAP_FOLDER code_page_tables.cpp", makeTables);
}
