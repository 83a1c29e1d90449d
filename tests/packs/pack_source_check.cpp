/*
 * Works out what a pack should hold from its source and compares the pack's word files with that.
 * The source is read and, where asked, romanised; the irregular forms and the pack's words are
 * then read too, and a failure in any of these steps ends the check before anything is compared.
 * The expected pack is built from the texts first and the irregular forms are added to it
 * afterwards. Comparison calls back into explainLine, which traces a line of a meaning to the
 * source line it came from.
 */
#include "tests/packs/pack_source_check.h"

#include "tests/packs/dictd_texts.h"
#include "tests/packs/exception_lists.h"
#include "tests/packs/expected_pack.h"
#include "tests/packs/pack_words.h"
#include "tests/packs/romanised_texts.h"
#include "tests/packs/source_lines.h"
#include "tests/packs/stardict_texts.h"
#include "tests/packs/wordnet_texts.h"

namespace {

// Chooses the reader by the format's option name, which is held without its dashes: the error text
// adds them.
bool readSource(const BuildOptions& options, SourceTexts& texts, std::string& error) {
    std::string kind = options.format->option;
    if (kind == "dictd") return readDictdTexts(options.source, texts, error);
    if (kind == "stardict") return readStarDictTexts(options.source, texts, error);
    if (kind == "wordnet") return readWordNetTexts(options.source, texts, error);
    error = "the check reads dictd, StarDict and WordNet sources, not --" + kind;
    return false;
}

// Which of a word's lines an expected line is: of which merged meaning, and
// which line of it.
enum class LineKind { kInPart, kBetweenParts, kAfterParts };
struct LinePlace {
    // The default is what placeOf returns when no part claims the line.
    LineKind kind = LineKind::kAfterParts;
    std::size_t part = 0;
    std::size_t line = 0;  // within the part
};

LinePlace placeOf(const ExpectedPackWord& word, std::size_t line) {
    std::size_t lineStart = 0;  // the line's offset in the meaning
    for (std::size_t i = 0; i < line; ++i) lineStart = word.meaning.find("\r\n", lineStart) + 2;
    for (std::size_t part = 0; part < word.parts.size(); ++part) {
        const WordPart& at = word.parts[part];
        if (lineStart < at.offset) return {LineKind::kBetweenParts, part, 0};
        // A line starting exactly at the part's end still belongs to it: that is its last line
        // when empty, or the one line of an empty part.
        if (lineStart > at.offset + at.length) continue;
        std::size_t within = 0;
        // Counts the line breaks from the part's start to the line; npos is never below lineStart,
        // so a part's last line ends the loop too.
        for (std::size_t p = at.offset; (p = word.meaning.find("\r\n", p)) < lineStart; p += 2)
            ++within;
        return {LineKind::kInPart, part, within};
    }
    return {};
}

LineOrigin explainLine(const SourceTexts& texts, const std::vector<Repair>& repairs,
                       WrittenText& written, const ExpectedPackWord& word, std::size_t line) {
    // Tested first, so that the parts of an irregular form's own entry are never looked up.
    if (word.irregularForm)
        return {"an irregular form of WordNet's exception lists: its bases' phrases and meanings",
                {}};
    LinePlace place = placeOf(word, line);
    if (place.kind == LineKind::kBetweenParts)
        return {"the empty line between merged meanings", {}};
    if (place.kind == LineKind::kAfterParts)
        return {"an \"Also:\" line of WordNet's exception lists: the word is an irregular form",
                {}};
    const SourceText& text = texts.entries[word.parts[place.part].entry];
    std::string where = describePlace(text) + " (key \"" + text.key + "\")";
    // Worked out afresh from the entry, because the number of lines set above the source's own is
    // needed to map the line back.
    ExpectedEntry entry = expectEntry(text, repairs, written);
    if (place.line < entry.openingLines)
        return {where + ": the spelling line set atop a respelled headword's meaning", {}};
    std::size_t sourceLine = place.line - entry.openingLines;
    if (sourceLine >= text.lines.size()) return {where, {}};
    return {where + ", line " + std::to_string(sourceLine + 1), text.lines[sourceLine], true};
}

}  // namespace

bool checkPackSource(const BuildOptions& options, const std::optional<std::string>& report,
                     std::size_t keep, SourceCheck& check, std::string& error,
                     const PackExpectations* expectations) {
    SourceTexts read;
    if (!readSource(options, read, error)) return false;
    // Taken before romanising, which can turn one entry into several.
    const std::size_t entriesRead = read.entries.size();
    SourceTexts romanised;
    if (options.romanisation != Romanisation::kNone)
        romanised = romanisedTexts(read, options.romanisation);
    // Both sets stay alive to the end: explain refers to texts, and the expectations are held
    // against the source as read, not as romanised.
    const SourceTexts& texts = options.romanisation == Romanisation::kNone ? read : romanised;
    std::vector<FormOfBase> forms;
    if (!options.irregularForms.empty() &&
        !readExceptionLists(options.irregularForms, forms, error))
        return false;
    PackWords found;
    if (!readPackWords(options.out, found, error)) return false;

    // One WrittenText serves the expected words, the irregular forms and the explanations, so all
    // are written for the same code page.
    WrittenText written(options.codePage);
    ExpectedPack expected = expectPack(texts, options.repairs, written);
    expected.sourceEntries = entriesRead;  // not the romanised words they became
    if (!options.irregularForms.empty()) expectIrregularForms(forms, written, expected);
    // The counts are taken after the irregular forms are added, so words includes them. Nothing in
    // check is set before every read has succeeded.
    check.entries = expected.sourceEntries;
    check.lines = expected.sourceLines;
    check.skipped = skippedCount(expected);
    check.words = expected.words.size();
    check.irregularForms = expected.irregularForms;

    ExplainLine explain = [&](const ExpectedPackWord& word, std::size_t line) {
        return explainLine(texts, options.repairs, written, word, line);
    };
    // This replaces the whole comparison, so it has to come before compareReport, which works on
    // the same one.
    check.comparison = comparePack(expected, found, explain, keep);
    if (report)
        compareReport(expected, readReportedFigures(*report), !options.irregularForms.empty(),
                      check.comparison, keep);
    if (expectations) {
        if (report) {
            check.unmet = unmetExpectations(*expectations, found, *report, &read);
        } else {
            // A missing report counts as an unmet expectation, not as a failure of the check
            // itself.
            check.unmet.push_back("no build report to hold to the pack's expectations");
        }
    }
    // True means that the check ran; whether the pack matches is told by comparison and unmet.
    return true;
}
