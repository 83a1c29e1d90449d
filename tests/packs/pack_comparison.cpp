/*
 * Counts every difference between the expected words and those read from a pack, with details for
 * the first few. comparePack checks the pack by itself for repeats, misplaced words and trailing
 * bytes, then looks up each expected word and compares its meaning line by line, and last names
 * the pack's words that nothing expected matched. compareReport adds to a Comparison already
 * begun, so its mismatches come after the pack's and share their count and limit.
 */
#include "tests/packs/pack_comparison.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "tests/packs/source_lines.h"
#include "text/long_lines.h"

namespace {

// Keeps no count of its own: both the total and the number kept are read from the Comparison, so a
// second Recorder on the same one carries on where the first stopped.
class Recorder {
  public:
    Recorder(Comparison& comparison, std::size_t keep) : comparison_(comparison), keep_(keep) {}
    // Counts a mismatch; true when it is one of those kept, to be filled in.
    Mismatch* add(std::string what, std::string_view word) {
        ++comparison_.mismatches;
        if (comparison_.first.size() >= keep_) return nullptr;
        Mismatch mismatch;
        mismatch.what = std::move(what);
        mismatch.word = std::string(word);
        comparison_.first.push_back(std::move(mismatch));
        // This points into a vector that the next add may reallocate, so a caller must fill the
        // mismatch in before adding another.
        return &comparison_.first.back();
    }

  private:
    Comparison& comparison_;
    std::size_t keep_;
};

// The flag is separate from the text so that an expected empty line is still shown, as a pair of
// quotes.
void setExpected(Mismatch& mismatch, std::string_view text) {
    mismatch.expected = std::string(text);
    mismatch.hasExpected = true;
}

void setFound(Mismatch& mismatch, std::string_view text) {
    mismatch.found = std::string(text);
    mismatch.hasFound = true;
}

void setOrigin(Mismatch& mismatch, const LineOrigin& origin) {
    mismatch.place = origin.place;
    mismatch.sourceLine = origin.sourceLine;
    mismatch.hasSourceLine = origin.hasSourceLine;
}

// Without a line break, find gives npos and substr returns the whole text.
std::string_view firstLine(std::string_view text) {
    return text.substr(0, text.find("\r\n"));
}

// The lines a pack holds for an expected meaning: each of its lines broken
// where a build breaks long lines (text/long_lines.h), with the expected line
// that each piece comes from.
struct ShownLines {
    std::vector<std::string> lines;
    // Runs parallel to lines. If the second of three expected lines is broken in two, this holds
    // 0, 1, 1, 2.
    std::vector<std::size_t> origin;
};

// Each line is broken by itself, on a copy, because breaking the whole meaning at once would lose
// which expected line a piece came from.
ShownLines shownLines(std::string_view meaning) {
    ShownLines shown;
    std::vector<std::string_view> expected = splitLines(meaning);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        std::string line(expected[i]);
        breakLongLines(line);
        for (std::string_view piece : splitLines(line)) {
            shown.lines.emplace_back(piece);
            shown.origin.push_back(i);
        }
    }
    return shown;
}

// The first line where the two meanings part, and how.
void compareMeaning(const ExpectedPackWord& word, std::string_view found,
                    const ExplainLine& explain, Comparison& comparison, Recorder& recorder) {
    // Equality alone is not enough: a meaning that matches but has a line over the limit must
    // still be held against the broken lines below.
    if (found == word.meaning && longestLineBytes(found) <= kMostLineBytes) {
        comparison.linesCompared += splitLines(found).size();
        return;
    }
    ShownLines shown = shownLines(word.meaning);
    const std::vector<std::string>& expected = shown.lines;
    std::vector<std::string_view> lines = splitLines(found);
    std::size_t at = 0;
    while (at < expected.size() && at < lines.size() && expected[at] == lines[at]) ++at;
    comparison.linesCompared += at;
    // Reached when the pack holds the long lines broken as expected: the whole texts differ, yet
    // every piece agrees.
    if (at == expected.size() && at == lines.size()) return;
    // One line of lookahead tells the cases apart. Expected A B C against found A C parts at 1,
    // where expected[2] equals lines[1], so B was dropped. Expected A B against found A X B parts
    // at 1, where lines[2] equals expected[1], so X was added. Anything else counts as a changed
    // line.
    bool dropped =
        at < expected.size() &&
        (at == lines.size() || (at + 1 < expected.size() && expected[at + 1] == lines[at]));
    bool added =
        !dropped && at < lines.size() &&
        (at == expected.size() || (at + 1 < lines.size() && lines[at + 1] == expected[at]));
    const char* what = dropped ? "a line of the meaning is missing"
                       : added
                           ? "the meaning has a line no source line accounts for"
                           : "a line of the meaning differs from what the rules make of the source";
    Mismatch* mismatch = recorder.add(what, word.word);
    if (mismatch == nullptr) return;
    if (at < expected.size()) {
        // explain takes an index into the unbroken meaning, so the piece's index is mapped back
        // first. For an added line this names the source of the line it stands before, and no
        // expected text is set.
        setOrigin(*mismatch, explain(word, shown.origin[at]));
        if (!added) setExpected(*mismatch, expected[at]);
    }
    if (at < lines.size() && !dropped) setFound(*mismatch, lines[at]);
}

}  // namespace

Comparison comparePack(const ExpectedPack& expected, const PackWords& found,
                       const ExplainLine& explain, std::size_t keep) {
    Comparison comparison;
    Recorder recorder(comparison, keep);
    std::unordered_map<std::string_view, std::size_t> foundPlaces;
    foundPlaces.reserve(found.words.size());
    for (std::size_t i = 0; i < found.words.size(); ++i) {
        const PackWord& word = found.words[i];
        // On a repeat emplace leaves the first place as it is, so later lookups compare the first
        // of the two.
        if (!foundPlaces.emplace(word.word, i).second) {
            if (Mismatch* m = recorder.add("the word stands in the pack twice", word.word))
                setFound(*m, firstLine(word.meaning));
        }
        // The test for an empty word must come first, since there is no first letter to compare;
        // such a word is counted as misplaced.
        if (word.word.empty() || word.word[0] != word.file) {
            if (Mismatch* m = recorder.add(std::string("the word stands in ") + word.file +
                                               ".txt, not in the file of its first letter",
                                           word.word))
                setFound(*m, firstLine(word.meaning));
        }
    }
    for (const auto& [file, tail] : found.tails) {
        if (Mismatch* m = recorder.add(
                std::string("bytes after the last whole record of ") + file + ".txt", {}))
            setFound(*m, tail.substr(0, 200));
    }
    std::vector<bool> accounted(found.words.size());
    for (const ExpectedPackWord& word : expected.words) {
        auto place = foundPlaces.find(word.word);
        if (place == foundPlaces.end()) {
            if (Mismatch* m = recorder.add("a word of the source is not in the pack", word.word)) {
                // The whole word is absent, so its first line stands for it in the message.
                setOrigin(*m, explain(word, 0));
                setExpected(*m, firstLine(word.meaning));
            }
            continue;
        }
        ++comparison.wordsCompared;
        accounted[place->second] = true;
        compareMeaning(word, found.words[place->second].meaning, explain, comparison, recorder);
    }
    // A word twice in the pack was told of already.
    for (std::size_t i = 0; i < found.words.size(); ++i) {
        const PackWord& word = found.words[i];
        // Every word was entered in the map above, so the lookup adds nothing; an index other than
        // the one stored marks a repeat.
        if (accounted[i] || foundPlaces[word.word] != i) continue;
        if (Mismatch* m =
                recorder.add("a word of the pack that no source entry accounts for", word.word))
            setFound(*m, firstLine(word.meaning));
    }
    return comparison;
}

namespace {

// A figure the report leaves out counts as a mismatch just as a wrong one does, with its own
// wording.
void compareFigure(const char* what, std::optional<std::size_t> reported, std::size_t made,
                   Recorder& recorder) {
    if (reported && *reported == made) return;
    std::string text = reported ? std::string("the build reports ") + std::to_string(*reported) +
                                      " " + what + ", the source makes " + std::to_string(made)
                                : std::string("the build's report does not say how many ") + what +
                                      " (the source makes " + std::to_string(made) + ")";
    // The sentence holds both numbers, so nothing is filled in and a null result needs no check.
    // With no word or texts set, the message is this one line.
    recorder.add(std::move(text), {});
}

}  // namespace

void compareReport(const ExpectedPack& expected, const ReportedFigures& reported,
                   bool irregularForms, Comparison& comparison, std::size_t keep) {
    Recorder recorder(comparison, keep);
    compareFigure("entries read", reported.entriesRead, expected.sourceEntries, recorder);
    compareFigure("words written", reported.wordsWritten, expected.words.size(), recorder);
    compareFigure("entries merged into another", reported.merged, expected.merged, recorder);
    compareFigure("merged meanings left out as repeats", reported.repeatsDropped,
                  expected.repeatsDropped, recorder);
    compareFigure("headwords skipped", reported.skipped, skippedCount(expected), recorder);
    // The order must follow the indexes of skippedByKind and expected.skipped, as the loop below
    // uses one index for all three.
    static const char* const kKinds[kSkipKinds] = {
        "empty headwords skipped", "headwords skipped that begin with a digit",
        "headwords skipped that begin with another ASCII character",
        "headwords skipped that begin with a character without a base letter a to z"};
    for (std::size_t kind = 0; kind < kSkipKinds; ++kind)
        compareFigure(kKinds[kind], reported.skippedByKind[kind], expected.skipped[kind].size(),
                      recorder);
    // Without irregular forms in the build, their figures must not be asked for, because an absent
    // figure would be counted as a mismatch.
    if (!irregularForms) return;
    compareFigure("irregular forms given an entry", reported.irregularForms,
                  expected.irregularForms, recorder);
    compareFigure("headwords named as an irregular form", reported.formsNamed, expected.formsNamed,
                  recorder);
}
