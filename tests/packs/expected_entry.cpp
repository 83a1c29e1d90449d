/*
 * Makes the expected entry in stages, each working on the last one's result: repair a copy of the
 * source, normalise the headword, put spelling lines before the meaning, and write word and
 * meaning in the code page last. Whether a meaning already opens with a spelling is therefore
 * decided before either is written in the code page.
 */
#include "tests/packs/expected_entry.h"

#include "filing/headword.h"
#include "tests/packs/repaired_text.h"
#include "tests/packs/source_lines.h"

namespace {

// meaning opened by spelling on a line of its own; an empty meaning is the
// spelling alone.
std::string openedWith(const std::string& spelling, const std::string& meaning) {
    return meaning.empty() ? spelling : spelling + "\r\n" + meaning;
}

}  // namespace

ExpectedEntry expectEntry(const SourceText& text, const std::vector<Repair>& repairs,
                          WrittenText& written) {
    SourceText repaired;
    if (!repairs.empty()) {
        repaired = text;
        repairText(repairs, repaired);
    }
    const SourceText& source = repairs.empty() ? text : repaired;

    Headword headword = normaliseHeadword(written.composedWord(source.word));
    std::string meaning = joinedLines(source.lines);
    ExpectedEntry expected;
    if (source.synonymOf) {
        Headword owner = normaliseHeadword(written.composedWord(*source.synonymOf));
        if (owner.typed != headword.typed && !opensWith(meaning, owner.spelling)) {
            meaning = openedWith(owner.spelling, meaning);
            ++expected.openingLines;
        }
    }
    // This runs after the owner's line is added, so the headword's own spelling ends up on top. An
    // entry "élan", typed "elan", with the meaning "vigour and spirit" becomes two lines, with
    // openingLines 1.
    if ((headword.apostropheDropped || headword.firstLetterFolded || headword.marksMadePlain) &&
        !opensWith(meaning, headword.spelling) && !opensWith(meaning, headword.typed)) {
        meaning = openedWith(headword.spelling, meaning);
        ++expected.openingLines;
    }

    std::vector<std::string_view> lines = splitLines(meaning);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) expected.meaning += "\r\n";
        expected.meaning += written.line(lines[i]);
    }
    // Must come before typed is moved from.
    expected.word = written.word(headword.typed);
    expected.typed = std::move(headword.typed);
    return expected;
}

bool isFiled(std::string_view word) {
    return !word.empty() && word[0] >= 'a' && word[0] <= 'z';
}
