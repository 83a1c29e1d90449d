/*
 * Parses tab-separated tables and turns the two compiled-in ones into typed rows. readPackTable
 * picks the wanted columns by header name, and readRows passes each picked row to a lambda that
 * builds a struct from it by position. The results are kept in function-local statics, filled on
 * the first call. The find functions scan them in table order and return pointers into them, valid
 * for the rest of the run because the vectors never change.
 */
#include "pack/pack_tables.h"

#include <cstddef>

#include "text/lines.h"

namespace {

// A line with n tabs gives n + 1 values, so two tabs in a row give an empty one, and even an empty
// line gives one.
std::vector<std::string> fields(std::string_view line) {
    std::vector<std::string> values;
    std::size_t start = 0;
    for (;;) {
        std::size_t tab = line.find('\t', start);
        // For the last field tab is npos, and npos - start is at least what is left, so substr
        // stops at the line's end.
        values.emplace_back(line.substr(start, tab - start));
        if (tab == std::string_view::npos) return values;
        start = tab + 1;
    }
}

// "-" stands for an empty field.
std::string value(const std::string& field) {
    return field == "-" ? std::string() : field;
}

// make sees the fields in the order of wanted, so a lambda's row[n] must change together with the
// list of names. One bad line empties the whole table, and problem is dropped.
template <typename Row, typename Make>
std::vector<Row> readRows(const char* text, const std::vector<std::string>& wanted, Make make) {
    std::vector<std::vector<std::string>> rows;
    std::string problem;
    std::vector<Row> table;
    if (!readPackTable(text, wanted, rows, problem)) return table;
    for (const std::vector<std::string>& row : rows) table.push_back(make(row));
    return table;
}

}  // namespace

bool readPackTable(std::string_view text, const std::vector<std::string>& wanted,
                   std::vector<std::vector<std::string>>& rows, std::string& problem) {
    std::vector<std::string> header;
    std::vector<std::size_t> places;
    rows.clear();
    return forEachLine(text, [&](std::string_view line, std::size_t number) {
        line = withoutCarriageReturn(line);
        if (line.empty() || line[0] == '#') return true;
        std::vector<std::string> values = fields(line);
        // fields never returns an empty vector, so an empty header means that no header line has
        // been read yet.
        if (header.empty()) {
            header = values;
            for (const std::string& name : wanted) {
                std::size_t place = 0;
                while (place < header.size() && header[place] != name) ++place;
                if (place == header.size()) {
                    problem = "the table has no field \"" + name + "\"";
                    return false;
                }
                // places[i] is the column of wanted[i]: wanted {"name", "code"} under a header
                // "code", "name" gives {1, 0}. Columns not wanted are ignored.
                places.push_back(place);
            }
            return true;
        }
        // This also keeps values[place] below in range, as each place is less than header.size().
        if (values.size() != header.size()) {
            problem = "line " + std::to_string(number) + ": " + std::to_string(values.size()) +
                      " fields, where the header names " + std::to_string(header.size());
            return false;
        }
        std::vector<std::string> row;
        for (std::size_t place : places) row.push_back(values[place]);
        rows.push_back(std::move(row));
        return true;
    });
}

const std::vector<PackLanguage>& packLanguages() {
    static const std::vector<PackLanguage> languages = readRows<PackLanguage>(
        kLanguagesTable, {"code", "name", "code_page", "windows_language", "letters", "note"},
        [](const std::vector<std::string>& row) {
            return PackLanguage{row[0],        row[1],        row[2],
                                value(row[3]), value(row[4]), value(row[5])};
        });
    return languages;
}

const std::vector<PackCodePage>& packCodePages() {
    static const std::vector<PackCodePage> codePages = readRows<PackCodePage>(
        kCodePagesTable, {"code_page", "name", "others", "others_named"},
        [](const std::vector<std::string>& row) {
            return PackCodePage{row[0], row[1], value(row[2]), value(row[3])};
        });
    return codePages;
}

const PackLanguage* findPackLanguage(std::string_view code) {
    for (const PackLanguage& language : packLanguages()) {
        if (language.code == code) return &language;
    }
    return nullptr;
}

const PackCodePage* findPackCodePage(std::string_view codePage) {
    for (const PackCodePage& page : packCodePages()) {
        if (page.codePage == codePage) return &page;
    }
    return nullptr;
}

std::string defaultPackTitle(const std::vector<const PackLanguage*>& languages) {
    std::string title;
    // The pointers must not be null, here and in languagesByNeed.
    for (const PackLanguage* language : languages)
        title += (title.empty() ? "" : "-") + language->name;
    return title;
}

std::vector<const PackLanguage*> languagesByNeed(
    const std::vector<const PackLanguage*>& languages) {
    std::vector<const PackLanguage*> byNeed;
    // Two passes keep the given order among the other languages: deu, eng, fra becomes deu, fra,
    // eng.
    for (const PackLanguage* language : languages) {
        if (language->code != "eng") byNeed.push_back(language);
    }
    for (const PackLanguage* language : languages) {
        if (language->code == "eng") byNeed.push_back(language);
    }
    return byNeed;
}
