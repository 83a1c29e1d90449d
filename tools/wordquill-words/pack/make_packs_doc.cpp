// docs/packs.md, the table of the dictionary packs, from the tables of
// packaging/ (packs.tsv, left_out.tsv, and languages.tsv and code_pages.tsv
// as the tool has them compiled in) and the figures of the latest build of
// the packs (pack_figures.tsv):
//   make-packs-doc figures TABLES FIGURES_DIR OUT
//       collects make_pack.cmake's FIGURES_DIR/NAME.figures of every pack
//       into the figures table OUT;
//   make-packs-doc doc TABLES FIGURES OUT
//       writes the document OUT and prints its totals;
//   make-packs-doc compare TABLES FIGURES DOC
//       fails unless DOC is the document, byte for byte.
// TABLES is packaging/. The packs' settings are pack's own (packSettingSummary).
#include <cstdint>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "pack/pack_readme.h"
#include "pack/pack_tables.h"
#include "pack/pack_text.h"
#include "text/numbers.h"
#include "text/path_text.h"

namespace {

bool readText(const std::string& file, std::string& text) {
    // Binary, so that line ends arrive unchanged and compare can go byte for byte.
    std::ifstream in(pathFromText(file), std::ios::binary);
    std::stringstream bytes;
    // An empty file is no failure: inserting no bytes sets the fail bit of the string stream, not
    // of in, and text becomes empty. A file that cannot be opened sets it on in, which decides the
    // result.
    bytes << in.rdbuf();
    text = bytes.str();
    if (!in) std::cerr << "make-packs-doc: cannot read " << file << "\n";
    return static_cast<bool>(in);
}

bool writeText(const std::string& file, const std::string& text) {
    std::ofstream out(pathFromText(file), std::ios::binary);
    out << text;
    // Closing writes out what is still buffered, so a disk that fills up only then shows in the
    // test below. Left to the destructor, that error would go unseen.
    out.close();
    if (!out) std::cerr << "make-packs-doc: cannot write " << file << "\n";
    return static_cast<bool>(out);
}

// Callers take the cells of a row by the place of their name in fields: with name, from, to,
// code_page and title, row[3] is the code page. Either failure is already printed when this
// returns false, so callers only pass it on.
bool readTable(const std::string& file, const std::vector<std::string>& fields,
               std::vector<std::vector<std::string>>& rows) {
    std::string text;
    std::string problem;
    if (!readText(file, text)) return false;
    if (readPackTable(text, fields, rows, problem)) return true;
    std::cerr << "make-packs-doc: " << file << ": " << problem << "\n";
    return false;
}

// The counts of one pack, filled from its .figures file by collectFigures and from a row of the
// figures table by packsDocument.
struct Figures {
    std::uint64_t entries = 0;
    std::uint64_t zipBytes = 0;
    std::uint64_t unpackedBytes = 0;
};

// The number make_pack.cmake's figures give as "set(PACK_FIELD N)".
bool figure(const std::string& text, const std::string& field, std::uint64_t& number) {
    // The space at the end keeps a field from matching a longer one that begins the same. For
    // ZIP_BYTES in "set(PACK_ZIP_BYTES 1200)" the start is 19 characters long, the bracket is
    // found at 23, and the four characters between are parsed. The first match in the text counts.
    std::string start = "set(PACK_" + field + " ";
    std::size_t at = text.find(start);
    if (at == std::string::npos) return false;
    at += start.size();
    std::size_t end = text.find(')', at);
    // The bracket is checked before the length is worked out from it; without one the figure
    // counts as missing.
    return end != std::string::npos &&
           parseNumber(std::string_view(text).substr(at, end - at), number);
}

// packsDocument reads this table back and asks readTable for these names, so a column renamed here
// must be renamed there too.
const char kFigureFields[] = "name\tentries\tzip_bytes\tunpacked_bytes\n";

// Returns the exit status of the program. The table is gathered whole before writeText, so a pack
// whose figures are missing or incomplete ends the run with an existing OUT untouched.
int collectFigures(const std::string& tables, const std::string& folder, const std::string& out) {
    std::vector<std::vector<std::string>> packs;
    if (!readTable(tables + "/packs.tsv", {"name"}, packs)) return 1;
    std::string table =
        "# The figures of the latest build of the dictionary packs, for docs/packs.md\n"
        "# (tools/wordquill-words/pack/make_packs_doc.cpp): the words of each pack's\n"
        "# word files, the bytes of its ZIP and of all it unpacks to. The packs_readme\n"
        "# target writes it with docs/packs.md after the packs target.\n";
    table += kFigureFields;
    // The rows follow the order of packs.tsv, so the table does not depend on the order in which
    // the packs were built.
    for (const std::vector<std::string>& pack : packs) {
        std::string file = folder + "/" + pack[0] + ".figures";
        std::string text;
        Figures figures;
        if (!readText(file, text)) return 1;
        if (!figure(text, "ENTRIES", figures.entries) ||
            !figure(text, "ZIP_BYTES", figures.zipBytes) ||
            !figure(text, "UNPACKED_BYTES", figures.unpackedBytes)) {
            std::cerr << "make-packs-doc: " << file << " lacks a figure\n";
            return 1;
        }
        table += pack[0] + "\t" + std::to_string(figures.entries) + "\t" +
                 std::to_string(figures.zipBytes) + "\t" + std::to_string(figures.unpackedBytes) +
                 "\n";
    }
    return writeText(out, table) ? 0 : 1;
}

// The document and its line of totals; false on a pack the tables or the
// figures do not know.
bool packsDocument(const std::string& tables, const std::string& figuresFile, std::string& document,
                   std::string& totals) {
    std::vector<std::vector<std::string>> packs;
    std::vector<std::vector<std::string>> leftOut;
    std::vector<std::vector<std::string>> figureRows;
    // The tables are read in turn and the first that fails ends it, so only that one is reported.
    if (!readTable(tables + "/packs.tsv", {"name", "from", "to", "code_page", "title"}, packs) ||
        !readTable(tables + "/left_out.tsv", {"name", "package", "reason"}, leftOut) ||
        !readTable(figuresFile, {"name", "entries", "zip_bytes", "unpacked_bytes"}, figureRows))
        return false;
    std::map<std::string, Figures> figures;
    for (const std::vector<std::string>& row : figureRows) {
        // The brackets add the pack when it is new. Should a name come twice, the later row's
        // figures replace the earlier ones.
        Figures& pack = figures[row[0]];
        if (!parseNumber(row[1], pack.entries) || !parseNumber(row[2], pack.zipBytes) ||
            !parseNumber(row[3], pack.unpackedBytes)) {
            std::cerr << "make-packs-doc: " << figuresFile << ": " << row[0]
                      << " has a figure that is not a number\n";
            return false;
        }
    }
    // Seven columns, the last three set to the right; the cells added for each pack below must
    // keep this order and number.
    std::string rows =
        "| pack | dictionary | code page | Windows setting it needs | entries | ZIP | unpacked |\n"
        "| --- | --- | --- | --- | ---: | ---: | ---: |\n";
    std::uint64_t zipTotal = 0;
    std::uint64_t unpackedTotal = 0;
    std::map<std::string, std::size_t> perCodePage;
    for (const std::vector<std::string>& row : packs) {
        const std::string& name = row[0];
        PackDescription pack;
        // Fields 1 and 2 are from and to. The dash stands for no language in to alone; in from it
        // is looked up like any other code. The languages are added in this order, which
        // defaultPackTitle is then given.
        for (std::size_t field = 1; field <= 2; ++field) {
            const std::string& code = row[field];
            if (field == 2 && code == "-") continue;  // a dictionary of one language
            const PackLanguage* language = findPackLanguage(code);
            if (language == nullptr) {
                std::cerr << "make-packs-doc: " << name << ": no language \"" << code << "\"\n";
                return false;
            }
            pack.languages.push_back(language);
        }
        pack.codePage = findPackCodePage(row[3]);
        auto found = figures.find(name);
        // Both lookups are tested before either result is used. When both fail, the message names
        // the code page. Missing figures are what a pack gets that was added to packs.tsv after
        // the figures were last collected; figures of a pack that is not in packs.tsv are never
        // looked up and enter no total.
        if (pack.codePage == nullptr || found == figures.end()) {
            std::cerr << "make-packs-doc: " << name
                      << (pack.codePage == nullptr ? ": no code page \"" + row[3] + "\"\n"
                                                   : ": no figures in " + figuresFile +
                                                         ": build the packs, then the "
                                                         "packs_readme target\n");
            return false;
        }
        // A dash in the title column asks for the title made from the languages.
        const std::string title = row[4] == "-" ? defaultPackTitle(pack.languages) : row[4];
        rows += "| `" + name + "` | " + title + " | " + row[3] + " (" + pack.codePage->name +
                ") | " + packSettingSummary(pack) + " | " + withThousands(found->second.entries) +
                " | " + sizeText(found->second.zipBytes) + " | " +
                sizeText(found->second.unpackedBytes) + " |\n";
        // The totals add bytes rather than the sizes shown in the rows, so sizeText is applied
        // once to each sum.
        zipTotal += found->second.zipBytes;
        unpackedTotal += found->second.unpackedBytes;
        // Keyed by the table's own text for the code page, which the loop below looks up by the
        // codePage of each known page.
        ++perCodePage[row[3]];
    }
    std::string counts;
    // Going through the known pages gives the counts in that table's order instead of the map's
    // order by text. Pages no pack uses are left out: 3 packs in A, none in B and 5 in C give "3
    // in A, 5 in C".
    for (const PackCodePage& page : packCodePages()) {
        auto count = perCodePage.find(page.codePage);
        if (count == perCodePage.end()) continue;
        counts +=
            (counts.empty() ? "" : ", ") + std::to_string(count->second) + " in " + page.codePage;
    }
    // Goes into the document's first paragraph and is also what main prints, so the two agree.
    totals = std::to_string(packs.size()) + " packs (" + counts + "): " + sizeText(zipTotal) +
             " of ZIPs, " + sizeText(unpackedTotal) + " unpacked";
    std::string leftOutRows =
        "| dictionary | Debian package | why it has no pack |\n| --- | --- | --- |\n";
    for (const std::vector<std::string>& row : leftOut)
        leftOutRows += "| `" + row[0] + "` | " + row[1] + " | " + row[2] + " |\n";
    // Only totals, rows, the number of dictionaries left out and their rows are worked out. The
    // other numbers in the prose, such as the pack counts and times of the check, are fixed text
    // that changes only by hand. Any edit to this text makes compare fail until the document is
    // written again.
    document =
        "# Dictionary packs\n"
        "\n"
        "<!-- The packs_readme target writes this file from packaging/packs.tsv,\n"
        "     packaging/left_out.tsv and the figures of the latest build of the packs. -->\n"
        "\n"
        "Each pack is one ZIP, `Wordquill-VERSION-NAME.zip`, made by\n"
        "`cmake --build build/windows --target packs` from the list\n"
        "`packaging/packs.tsv` (see the README's section on dictionaries in other\n"
        "languages). " +
        totals +
        ".\n"
        "\n"
        "Before a pack is zipped, `pack-source-check` (`tests/packs/`, built for\n"
        "Windows with the tests and run under Wine as the tool is) holds its words\n"
        "against the source, given the build's very arguments and report: it reads\n"
        "the dictd, StarDict or WordNet source with code of its own (zlib, the index\n"
        "formats), makes each entry what the build's documented rules make it (the\n"
        "headword a user types, the pack's repairs outside pronunciations, X-SAMPA,\n"
        "base letters, NFC and NFKC, the conversion, \"No.\", the spelling line,\n"
        "merging, irregular forms), each rule by the tool's own function for it, and\n"
        "fails on the first few words or lines that are missing, changed or\n"
        "unaccounted for, and on figures of the report that differ from its own\n"
        "counts. The tests hold each pack they build against its source the same way\n"
        "(`pack_source_NAME`). `bench/pack_source_check.sh` times the check on every\n"
        "pack: the 182 packs there were before the romanised ones hold 4,578,498\n"
        "source entries and 14,708,417 lines, checked one after another in 35 s\n"
        "natively and 134 s under Wine, where it takes 7 to 9 s for German-English,\n"
        "English-German and the Littr\xC3\xA9 and 3 s or less for each of the others;\n"
        "run beside the builds, it made the packs target take 20 to 22 s instead of\n"
        "14 on 16 cores. The 205 of today hold 5,509,130 source entries and\n"
        "19,386,450 lines.\n"
        "\n" +
        rows +
        "\n"
        "## Dictionaries left out\n"
        "\n"
        "Wordquill finds a word by the letters a to z typed first, so the\n" +
        std::to_string(leftOut.size()) +
        " FreeDict dictionaries of Debian whose headwords are written\n"
        "in another script have no pack (`packaging/left_out.tsv`):\n"
        "\n" +
        leftOutRows;
    return true;
}

// The first line where two texts differ, numbered from 1.
std::size_t firstDifferentLine(const std::string& a, const std::string& b) {
    std::size_t line = 1;
    // For "a", newline, "b" against "a", newline, "c" the newline raises line to 2 and the loop
    // stops at the third character. When one text is the beginning of the other, the result is the
    // line where the shorter one ends. Equal texts would give their last line, but main asks only
    // when they differ.
    for (std::size_t i = 0; i < a.size() && i < b.size() && a[i] == b[i]; ++i) line += a[i] == '\n';
    return line;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    // Each mode takes exactly three paths after its name. Wrong use ends with 2, a failure in the
    // work with 1.
    if (args.size() != 4 || (args[0] != "figures" && args[0] != "doc" && args[0] != "compare")) {
        std::cerr << "usage: make-packs-doc figures TABLES FIGURES_DIR OUT\n"
                     "       make-packs-doc doc TABLES FIGURES OUT\n"
                     "       make-packs-doc compare TABLES FIGURES DOC\n";
        return 2;
    }
    // This mode leaves before packsDocument because it makes the very table that packsDocument
    // reads.
    if (args[0] == "figures") return collectFigures(args[1], args[2], args[3]);
    std::string document;
    std::string totals;
    // Both remaining modes make the whole document in memory first, so a bad table or an unknown
    // pack ends the run before the file is opened.
    if (!packsDocument(args[1], args[2], document, totals)) return 1;
    if (args[0] == "doc") {
        if (!writeText(args[3], document)) return 1;
        std::cout << "wrote " << args[3] << "\n" << totals << "\n";
        return 0;
    }
    std::string committed;
    if (!readText(args[3], committed)) return 1;
    if (committed != document) {
        std::cerr << args[3] << " is not what the tables and " << args[2]
                  << " make of it, from line " << firstDifferentLine(committed, document)
                  << " on: remake it with the packs_readme target (after the packs target) or "
                     "the packs_doc target (from the figures of the latest build)\n";
        return 1;
    }
    std::cout << args[3] << " is whole: " << totals << "\n";
    return 0;
}
