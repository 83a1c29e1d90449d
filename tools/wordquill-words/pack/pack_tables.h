#pragma once

#include <string>
#include <string_view>
#include <vector>

// The languages and code pages a dictionary pack may have, as
// packaging/languages.tsv and packaging/code_pages.tsv give them: the build
// compiles both files into the tool, so that the packs the build makes and
// those a user makes read one table. A field that a table gives as "-" is
// empty here.

// One row of languages.tsv.
struct PackLanguage {
    std::string code;             // FreeDict's code: "eng"
    std::string name;             // "English"
    std::string codePage;         // a code_page of code_pages.tsv: "1252", "utf-8"
    std::string windowsLanguage;  // "English (United States)"
    std::string letters;          // the letters beyond a to z, separated by spaces
    std::string note;             // what a pack's README says of it
};

// One row of code_pages.tsv.
struct PackCodePage {
    std::string codePage;     // the name --codepage takes: "1250", "utf-8"
    std::string name;         // what Windows calls it: "Central European"
    std::string others;       // the other languages whose setting gives it, in a few words
    std::string othersNamed;  // the same, by their names
};

// A table in the format of cmake/table.cmake: comments (#) and empty lines
// skipped, a header of field names, then one row a line, fields separated by
// one tab. Each row's fields are in the order of wanted; false, with problem
// set, when the header lacks one of them or a row has another number of
// fields than the header.
bool readPackTable(std::string_view text, const std::vector<std::string>& wanted,
                   std::vector<std::vector<std::string>>& rows, std::string& problem);

// The compiled-in tables, read once (a table the build compiled in that
// cannot be read is empty, and the test of the tables fails).
const std::vector<PackLanguage>& packLanguages();
const std::vector<PackCodePage>& packCodePages();

// The row of a code, or nullptr.
const PackLanguage* findPackLanguage(std::string_view code);
const PackCodePage* findPackCodePage(std::string_view codePage);

// A pack's title when none is given: its languages' names in order, joined
// by "-" ("English-German").
std::string defaultPackTitle(const std::vector<const PackLanguage*>& languages);

// languages with English last: a pack's code page and the Windows setting it
// asks for are those of the language other than English, where it has one,
// since a user is more likely to need that one.
std::vector<const PackLanguage*> languagesByNeed(const std::vector<const PackLanguage*>& languages);

// The text of the two tables as the build compiled them in.
extern const char* const kLanguagesTable;
extern const char* const kCodePagesTable;
