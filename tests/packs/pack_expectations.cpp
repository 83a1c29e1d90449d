/*
 * Reads the tab-separated table of what each pack should be, and holds a pack's words, its build's
 * report and, when given, the source's texts to it. readPackExpectations gathers the rows by pack
 * and hands over the one asked for; unmetExpectations takes that and returns a sentence for each
 * thing not met, so an empty list means success. A mistake in the table ends the reading with an
 * error, while unmet expectations are collected to the end.
 */
#include "tests/packs/pack_expectations.h"

#include <array>
#include <set>
#include <unordered_map>

#include "tests/packs/build_report.h"
#include "tests/packs/written_text.h"
#include "text/lines.h"
#include "text/numbers.h"
#include "text/printable.h"

namespace {

// The table's fields, which its header names in any order.
enum Field { kPack, kWhat, kPlace, kWord, kSourceText, kPackText, kCount, kFields };
// Must stay in Field's order: forEachRow looks the names up one by one and then uses a Field as
// the index of the place found.
constexpr std::array<std::string_view, kFields> kFieldNames = {
    "pack", "what", "place", "word", "source_text", "pack_text", "count"};

using Row = std::array<std::string, kFields>;

// Keeps empty fields, so that the count of fields can be checked: "a", two tabs and "b" give three
// fields, and an empty line gives one.
std::vector<std::string_view> tabSeparated(std::string_view line) {
    std::vector<std::string_view> fields;
    for (std::size_t start = 0;;) {
        std::size_t tab = line.find('\t', start);
        fields.push_back(line.substr(start, tab - start));
        if (tab == std::string_view::npos) return fields;
        start = tab + 1;
    }
}

// Calls visit(row, lineNumber) for each row of the table, "-" read as an
// empty field; false, with error set, on a table that is not one.
template <typename Visit>
bool forEachRow(std::string_view table, std::string& error, Visit visit) {
    std::vector<std::size_t> places;  // of each field of the header, in Field's order
    std::size_t fieldCount = 0;
    bool read = forEachLine(table, [&](std::string_view line, std::size_t number) {
        line = withoutCarriageReturn(line);
        // Blank lines and comments are passed over before the header too, so the header is the
        // first line that is neither.
        if (line.empty() || line[0] == '#') return true;
        std::vector<std::string_view> values = tabSeparated(line);
        std::string at = "line " + std::to_string(number) + " of the table of expectations: ";
        if (places.empty()) {
            for (std::string_view name : kFieldNames) {
                std::size_t place = 0;
                while (place < values.size() && values[place] != name) ++place;
                if (place == values.size()) {
                    error = at + "the header lacks the field \"" + std::string(name) + "\"";
                    return false;
                }
                places.push_back(place);
            }
            // Counts all the header's columns, including ones not in kFieldNames. Such extra
            // columns are allowed and ignored, but each row must still fill them.
            fieldCount = values.size();
            return true;
        }
        if (values.size() != fieldCount) {
            error = at + std::to_string(values.size()) + " fields where the header names " +
                    std::to_string(fieldCount);
            return false;
        }
        Row row;
        for (std::size_t field = 0; field < kFields; ++field) {
            std::string_view value = values[places[field]];
            row[field] = value == "-" ? std::string() : std::string(value);
        }
        return visit(row, at);
    });
    // Reading a table of nothing but comments and blank lines succeeds without ever finding a
    // header. When read is false, error is already set and must not be overwritten.
    if (read && places.empty()) {
        error = "the table of expectations has no header";
        return false;
    }
    return read;
}

bool readCount(const Row& row, const std::string& at, std::size_t& count, std::string& error) {
    if (parseNumber(row[kCount], count)) return true;
    error = at + "the count \"" + row[kCount] + "\" is not a number";
    return false;
}

// Adds row to expectations, which are the row's pack's; false, with error
// set, on a row that states nothing the check knows, or states it twice.
bool addRow(const Row& row, const std::string& at, PackExpectations& expectations,
            std::set<std::string>& stated, std::string& error) {
    const std::string& what = row[kWhat];
    bool once = what == "code_page" || what == "irregular_forms" || what == "forms_named";
    // The insert runs just for the kinds that may stand once, so repair, holds and lacks rows can
    // be repeated freely. What is noted in stated also lets readPackExpectations see later which
    // rows were given.
    if (once && !stated.insert(what).second) {
        error = at + expectations.pack + " states its " + what + " twice";
        return false;
    }
    if (what == "code_page") {
        if (parseCodePage(row[kPackText], expectations.codePage)) return true;
        error = at + "no code page \"" + row[kPackText] + "\"; there are " + codePageChoices();
        return false;
    }
    if (what == "irregular_forms") {
        // "none" leaves irregularForms unset, which holdReport takes to mean that the report must
        // not mention any. A count of 0 is a different demand: the report must then say that it
        // gave 0.
        if (row[kCount] == "none") return true;
        expectations.irregularForms.emplace();
        return readCount(row, at, expectations.irregularForms->entries, error);
    }
    if (what == "forms_named") {
        // Read after irregular_forms' row, which must come first.
        if (!expectations.irregularForms) {
            error = at + "forms_named where no irregular_forms row before gives a count";
            return false;
        }
        return readCount(row, at, expectations.irregularForms->named, error);
    }
    if (what == "repair") {
        ExpectedRepair repair;
        if (row[kPlace] != "first" && row[kPlace] != "rest") {
            error = at + "a repair's place is first or rest, not \"" + row[kPlace] + "\"";
            return false;
        }
        repair.place = row[kPlace] == "first" ? RepairPlace::kFirstLine : RepairPlace::kOtherLines;
        repair.from = row[kSourceText];
        repair.to = row[kPackText];
        if (repair.from.empty()) {
            error = at + "a repair needs the text it replaces";
            return false;
        }
        if (!readCount(row, at, repair.times, error)) return false;
        // The table's order is kept, because holdReport compares it with the order in the report.
        expectations.repairs.push_back(repair);
        return true;
    }
    if (what == "holds" || what == "lacks") {
        ExpectedSample sample{row[kWord], what == "holds", row[kSourceText], row[kPackText]};
        if (sample.word.empty() || sample.packText.empty()) {
            error = at + "a word and its text must be given";
            return false;
        }
        // A held sample's source text is looked for in the source and must not show up unrepaired
        // in the pack; a lacks row has no use for one.
        if (!sample.held && !sample.sourceText.empty()) {
            error = at + "a text the pack lacks has no source text";
            return false;
        }
        expectations.samples.push_back(sample);
        return true;
    }
    error = at + "no expectation \"" + what +
            "\"; there are code_page, irregular_forms, forms_named, repair, holds and lacks";
    return false;
}

// The repair's line of the build's report, as the tool prints it.
std::string reportLine(const ExpectedRepair& repair) {
    // holdReport compares whole lines, so this must match the tool's wording character for
    // character; even a single repair reads "1 times".
    return "repaired " + printableText(repair.from) + " as " + printableText(repair.to) + " " +
           std::to_string(repair.times) + " times in " +
           (repair.place == RepairPlace::kFirstLine
                ? "the headwords and the first lines of their meanings"
                : "the lines of the meanings after the first");
}

// The code page the report says the word files were written in: the end of
// "wrote N words to OUT (a.txt to z.txt, PAGE)".
std::optional<std::string> reportedCodePage(std::string_view report) {
    std::optional<std::string> page;
    forEachLine(report, [&](std::string_view line, std::size_t) {
        line = withoutCarriageReturn(line);
        constexpr std::string_view kFiles = " (a.txt to z.txt, ";
        // Searching from the end keeps an output path that happens to contain the same words from
        // being taken for the closing part.
        std::size_t at = line.rfind(kFiles);
        // The order matters: back() is not allowed on an empty line, and a line that begins with
        // "wrote " cannot be empty.
        if (line.substr(0, 6) != "wrote " || at == std::string_view::npos || line.back() != ')')
            return true;
        at += kFiles.size();
        // The length leaves out the closing parenthesis: a line ending in "(a.txt to z.txt, 1251)"
        // gives "1251".
        page = std::string(line.substr(at, line.size() - 1 - at));
        return false;
    });
    return page;
}

// Appends to unmet what the report gets wrong about the code page, the repairs and the irregular
// forms. A report with no code page line is unmet as well, since an empty optional equals no
// string.
void holdReport(const PackExpectations& expectations, std::string_view report,
                std::vector<std::string>& unmet) {
    std::string page = describeCodePage(expectations.codePage);
    std::optional<std::string> reported = reportedCodePage(report);
    if (reported != page)
        unmet.push_back("the report says the word files are in " +
                        (reported ? *reported : std::string("no code page")) + ", not in " + page);

    // Every repair the report names, in its order, is one of the pack's
    // with its count, and the pack has no other.
    std::vector<std::string> made;
    bool irregular = false;
    forEachLine(report, [&](std::string_view line, std::size_t) {
        line = withoutCarriageReturn(line);
        if (line.substr(0, 9) == "repaired ") made.emplace_back(line);
        if (line.substr(0, 5) == "gave " &&
            line.find(" irregular forms of WordNet's exception lists") != std::string_view::npos)
            irregular = true;
        return true;
    });
    std::vector<std::string> expected;
    for (const ExpectedRepair& repair : expectations.repairs)
        expected.push_back(reportLine(repair));
    // Remembered so that order is complained of only when the two loops below found nothing
    // lacking and nothing extra.
    std::size_t before = unmet.size();
    auto absentFrom = [](const std::vector<std::string>& lines, const std::string& line) {
        for (const std::string& other : lines)
            if (other == line) return false;
        return true;
    };
    // Lines are compared whole, so a wrong count gives two complaints: with 3 times expected and 4
    // reported, the report lacks the first line and says the second.
    for (const std::string& line : expected)
        if (absentFrom(made, line)) unmet.push_back("the report lacks \"" + line + "\"");
    for (const std::string& line : made)
        if (absentFrom(expected, line))
            unmet.push_back("the report says \"" + line + "\", which the pack must not");
    // If the table gives repairs A then B and the report B then A, neither loop above adds
    // anything, and only this comparison of the sequences tells them apart.
    if (unmet.size() == before && made != expected)
        unmet.push_back("the report names the pack's repairs in another order");

    ReportedFigures figures = readReportedFigures(report);
    const std::optional<IrregularFormFigures>& forms = expectations.irregularForms;
    if (!forms && irregular)
        unmet.push_back(
            "the report says the pack has irregular forms of WordNet's exception "
            "lists, which it must not have");
    // A figure the report does not give is an empty optional, which equals no count, so silence is
    // unmet just like a wrong number.
    if (forms && (!irregular || figures.irregularForms != forms->entries ||
                  figures.formsNamed != forms->named))
        unmet.push_back("the report does not say it gave " + std::to_string(forms->entries) +
                        " irregular forms an entry of their own and named in the meaning of " +
                        std::to_string(forms->named) + " headwords what they are a form of");
}

// The samples' source texts that no line of source holds.
std::vector<const ExpectedSample*> notInSource(const std::vector<ExpectedSample>& samples,
                                               const SourceTexts& source) {
    // Starts with every sample that has a source text and shrinks as they are found. The pointers
    // refer to the caller's samples, which must outlive the result.
    std::vector<const ExpectedSample*> missing;
    for (const ExpectedSample& sample : samples)
        if (!sample.sourceText.empty()) missing.push_back(&sample);
    for (const SourceText& text : source.entries) {
        if (missing.empty()) break;
        for (std::size_t i = 0; i < missing.size();) {
            // The text may stand in any headword or line, not just under the sample's own word.
            bool found = text.word.find(missing[i]->sourceText) != std::string::npos;
            for (std::size_t line = 0; !found && line < text.lines.size(); ++line)
                found = text.lines[line].find(missing[i]->sourceText) != std::string::npos;
            if (found) {
                missing.erase(missing.begin() + static_cast<std::ptrdiff_t>(i));
            } else {
                // Advanced only when nothing was erased, because an erased sample's successor
                // moves into its place.
                ++i;
            }
        }
    }
    return missing;
}

// Looks for each sample as bytes in the pack's meanings, so the table's word and texts are
// converted to the pack's code page first.
void holdSamples(const PackExpectations& expectations, const PackWords& words,
                 std::vector<std::string>& unmet) {
    std::unordered_map<std::string_view, std::string_view> meanings;
    // For a word that stands in the pack twice, emplace keeps the first meaning.
    for (const PackWord& word : words.words) meanings.emplace(word.word, word.meaning);
    WrittenText written(expectations.codePage);
    for (const ExpectedSample& sample : expectations.samples) {
        std::string word = written.converted(sample.word);
        std::string text = written.converted(sample.packText);
        auto found = meanings.find(word);
        std::string of = "the meaning of \"" + sample.word + "\"";
        // Tested before held, so a word missing from the pack is also unmet for a "lacks" row:
        // that row speaks of a meaning that must exist.
        if (found == meanings.end()) {
            unmet.push_back("the pack lacks the word \"" + sample.word + "\"");
        } else if (sample.held && found->second.find(text) == std::string_view::npos) {
            unmet.push_back(of + " lacks \"" + sample.packText + "\"");
        } else if (!sample.held && found->second.find(text) != std::string_view::npos) {
            unmet.push_back(of + " holds \"" + sample.packText + "\", which it must not");
        } else if (sample.held && !sample.sourceText.empty()) {
            // The source's own spelling, where the pack writes another.
            std::string unmended = written.converted(sample.sourceText);
            // When both spellings convert to the same bytes, finding them is just what the sample
            // asks for, so they are compared only where they differ.
            if (unmended != text && found->second.find(unmended) != std::string_view::npos)
                unmet.push_back(of + " holds \"" + sample.sourceText +
                                "\" as the source spells it");
        }
    }
}

}  // namespace

bool readPackExpectations(std::string_view table, std::string_view pack,
                          PackExpectations& expectations, std::string& error) {
    // Every row is read, so that a mistake in any is found by every pack's check.
    std::unordered_map<std::string, PackExpectations> all;
    // Kept by pack beside the expectations themselves, so that a row is a repeat only within its
    // own pack and a value never stated can be told from a default one.
    std::unordered_map<std::string, std::set<std::string>> stated;
    bool read = forEachRow(table, error, [&](const Row& row, const std::string& at) {
        PackExpectations& of = all[row[kPack]];
        of.pack = row[kPack];
        return addRow(row, at, of, stated[row[kPack]], error);
    });
    if (!read) return false;
    auto found = all.find(std::string(pack));
    if (found == all.end()) {
        error = "the table of expectations states nothing of the pack " + std::string(pack);
        return false;
    }
    // Both must be stated outright, so a pack without irregular forms still needs its row saying
    // "none".
    for (std::string_view what : {"code_page", "irregular_forms"}) {
        if (stated[found->first].count(std::string(what)) == 0) {
            error = "the table of expectations does not state " + std::string(pack) + "'s " +
                    std::string(what);
            return false;
        }
    }
    if (found->second.irregularForms && stated[found->first].count("forms_named") == 0) {
        error = "the table of expectations gives " + std::string(pack) +
                " irregular forms but no forms_named";
        return false;
    }
    // The caller's object is written only here, after every check has passed, so a failure leaves
    // it as it was.
    expectations = found->second;
    return true;
}

// Names come in the order in which the table first mentions them. Rows are checked for their
// number of fields but not for what they state, so a table can pass here and still fail in
// readPackExpectations.
bool readExpectedPackNames(std::string_view table, std::vector<std::string>& names,
                           std::string& error) {
    std::set<std::string> seen;
    return forEachRow(table, error, [&](const Row& row, const std::string&) {
        if (seen.insert(row[kPack]).second) names.push_back(row[kPack]);
        return true;
    });
}

std::vector<std::string> unmetExpectations(const PackExpectations& expectations,
                                           const PackWords& words, std::string_view report,
                                           const SourceTexts* source) {
    std::vector<std::string> unmet;
    holdReport(expectations, report, unmet);
    holdSamples(expectations, words, unmet);
    // Without source texts this part is skipped, and the samples are held to the pack alone.
    if (source) {
        for (const ExpectedSample* sample : notInSource(expectations.samples, *source))
            unmet.push_back("the source does not hold \"" + sample->sourceText +
                            "\", which the table gives as its spelling in \"" + sample->word +
                            "\"");
    }
    return unmet;
}
