#include "sources/dictd.h"

#include <string_view>

#include "sources/definition_text.h"
#include "sources/gzip_file.h"
#include "sources/source_file.h"
#include "sources/source_limits.h"
#include "text/lines.h"
#include "text/windows_1252.h"

namespace fs = std::filesystem;

namespace {

int base64Digit(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

// The definitions file beside index: NAME.dict.dz, else NAME.dict.
bool findDefinitions(const fs::path& index, fs::path& definitions, std::string& error) {
    std::string base;
    if (!nameWithout(index.string(), ".index", base)) {
        error = index.string() + ": a dictd index file's name ends in .index";
        return false;
    }
    definitions = findBeside(base, {".dict.dz", ".dict"});
    if (!definitions.empty()) return true;
    error = "found neither " + base + ".dict.dz nor " + base + ".dict beside the index";
    return false;
}

bool isDictdInfo(std::string_view headword) {
    return headword.substr(0, 10) == "00database" || headword.substr(0, 11) == "00-database";
}

// The definition text as a meaning: blank lines at both ends dropped, CR LF.
std::string meaningOf(std::string_view definition) {
    std::string meaning;
    appendDefinition(definition, meaning);
    return meaning;
}

}  // namespace

bool decodeDictdNumber(std::string_view text, unsigned long long& number) {
    if (text.empty()) return false;
    number = 0;
    for (char c : text) {
        int digit = base64Digit(c);
        if (digit < 0 || number > (~0ULL >> 6)) return false;
        number = number * 64 + static_cast<unsigned long long>(digit);
    }
    return true;
}

bool readDictd(const fs::path& index, std::vector<Entry>& entries, std::string& info,
               bool& eightBit, std::string& error) {
    fs::path definitionsFile;
    std::string lines;
    std::string definitions;
    if (!readFileBytes(index, lines, error) || !findDefinitions(index, definitionsFile, error) ||
        !readFileBytes(definitionsFile, definitions, error))
        return false;
    return readDictdFiles(SourceFile{index.string(), lines},
                          SourceFile{definitionsFile.string(), definitions}, entries, info,
                          eightBit, error);
}

bool readDictdFiles(const SourceFile& index, const SourceFile& definitionsFile,
                    std::vector<Entry>& entries, std::string& info, bool& eightBit,
                    std::string& error) {
    std::string inflated;
    std::string_view definitions;
    if (!inflateIfGzip(definitionsFile, inflated, definitions, error)) return false;

    SourceBudget budget;
    bool utf8 = false;
    std::size_t firstEntry = entries.size();
    bool read = forEachLine(index.bytes, [&](std::string_view line, std::size_t lineNumber) {
        line = withoutCarriageReturn(line);
        if (line.empty()) return true;

        auto fail = [&](const std::string& problem) {
            error = lineProblem(index.name, lineNumber, problem);
            return false;
        };
        std::size_t tab1 = line.find('\t');
        std::size_t tab2 = tab1 == std::string_view::npos ? tab1 : line.find('\t', tab1 + 1);
        if (tab2 == std::string_view::npos) return fail("not headword TAB offset TAB length");
        std::size_t tab3 = line.find('\t', tab2 + 1);
        std::string_view headword = line.substr(0, tab1);
        unsigned long long offset = 0;
        unsigned long long length = 0;
        if (!decodeDictdNumber(line.substr(tab1 + 1, tab2 - tab1 - 1), offset) ||
            !decodeDictdNumber(
                line.substr(tab2 + 1, tab3 == std::string_view::npos ? std::string_view::npos
                                                                     : tab3 - tab2 - 1),
                length))
            return fail("offset or length is not a dictd base-64 number");
        if (offset > definitions.size() || length > definitions.size() - offset)
            return fail("the definition lies beyond the end of " + definitionsFile.name);

        std::string_view definition =
            definitions.substr(static_cast<std::size_t>(offset), static_cast<std::size_t>(length));
        std::string problem;
        if (!spendEntry(budget, headword.size() + definition.size(), problem)) return fail(problem);
        if (isDictdInfo(headword)) {
            if (headword == "00-database-info" || headword == "00databaseinfo")
                info = meaningOf(definition);
            if (headword == "00-database-utf8" || headword == "00databaseutf8") utf8 = true;
            return true;
        }
        entries.push_back(Entry{std::string(headword), meaningOf(definition)});
        return true;
    });
    eightBit = read && !utf8;
    if (eightBit) {
        for (std::size_t i = firstEntry; i < entries.size(); ++i) {
            entries[i].word = eightBitToUtf8(entries[i].word);
            entries[i].meaning = eightBitToUtf8(entries[i].meaning);
        }
        info = eightBitToUtf8(info);
    }
    return read;
}
