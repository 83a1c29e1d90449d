/*
 * Picks the figures out of a build's printed report so that tests can compare them. Each line is
 * tried against every known phrase: the phrase identifies the line, and the number is then read
 * right after a fixed beginning or right before a fixed text. A figure whose line does not appear
 * keeps its initial value.
 */
#include "tests/packs/build_report.h"

#include <string>

#include "text/lines.h"

namespace {

// The number that line has after prefix, if it begins so.
std::optional<std::size_t> numberAfter(std::string_view line, std::string_view prefix) {
    if (line.substr(0, prefix.size()) != prefix) return std::nullopt;
    std::size_t at = prefix.size();
    std::size_t end = at;
    while (end < line.size() && line[end] >= '0' && line[end] <= '9') ++end;
    // The beginning alone is not enough: "read many" gives nothing for "read ", while "read 120
    // entries" gives 120.
    if (end == at) return std::nullopt;
    return std::stoull(std::string(line.substr(at, end - at)));
}

// The number before the first of texts that line holds after it.
std::optional<std::size_t> numberBefore(std::string_view line, std::string_view text) {
    std::size_t at = line.find(text);
    if (at == std::string_view::npos) return std::nullopt;
    std::size_t start = at;
    while (start > 0 && line[start - 1] >= '0' && line[start - 1] <= '9') --start;
    // The digits must touch the text, so callers pass it with its leading space: "5 meanings"
    // gives 5 for " meanings".
    if (start == at) return std::nullopt;
    return std::stoull(std::string(line.substr(start, at - start)));
}

// The reasons for a skipped headword, in SkipKind's order, as the report's
// indented lines give them after their count.
constexpr std::string_view kSkipTexts[kSkipKinds][2] = {
    {" is empty", " are empty"},
    {" begins with a digit", " begin with a digit"},
    {" begins with another ASCII character", " begin with another ASCII character"},
    {" begins with a character that has no base letter",
     " begin with a character that has no base letter"}};

void readLine(std::string_view line, ReportedFigures& figures) {
    // The first number found for a figure stays; later lines that match as well do not change it.
    auto set = [](std::optional<std::size_t>& figure, std::optional<std::size_t> number) {
        if (!figure && number) figure = number;
    };
    if (line.find(" entries from the ") != std::string_view::npos)
        set(figures.entriesRead, numberAfter(line, "read "));
    if (line.find(" words to ") != std::string_view::npos)
        set(figures.wordsWritten, numberAfter(line, "wrote "));
    if (line.find(" entries into another with the same headword") != std::string_view::npos) {
        set(figures.merged, numberAfter(line, "merged "));
        set(figures.repeatsDropped, numberBefore(line, " meanings that one of them already had"));
    }
    if (line.find(" headwords that do not begin with a to z") != std::string_view::npos)
        set(figures.skipped, numberAfter(line, "skipped "));
    if (line.substr(0, 2) == "  ") {
        for (std::size_t kind = 0; kind < kSkipKinds; ++kind) {
            // Singular and plural are both tried, as the wording follows the count: "1 is empty"
            // but "3 are empty".
            for (std::string_view text : kSkipTexts[kind]) {
                std::size_t at = line.find(text);
                if (at == std::string_view::npos) continue;
                // Cutting the line at the reason leaves the indent and the count: "  3 are empty"
                // becomes "  3", which gives 3. Unlike the figures above, a later line for the
                // same reason replaces the count.
                if (auto number = numberAfter(line.substr(0, at), "  "))
                    figures.skippedByKind[kind] = *number;
            }
        }
    }
    // One line carries two figures, one at its beginning and one further on, and each is set on
    // its own, so either may be absent.
    if (line.find(" irregular forms of WordNet's exception lists") != std::string_view::npos) {
        set(figures.irregularForms, numberAfter(line, "gave "));
        set(figures.formsNamed, numberBefore(line, " headwords what they are a form of"));
    }
}

}  // namespace

ReportedFigures readReportedFigures(std::string_view report) {
    ReportedFigures figures;
    forEachLine(report, [&](std::string_view line, std::size_t) {
        readLine(withoutCarriageReturn(line), figures);
        return true;
    });
    return figures;
}
