#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "filing/repairs.h"
#include "tests/packs/source_text.h"
#include "tests/packs/written_text.h"

// One source entry as the pack must hold it, by the build's documented
// rules: the pack's repairs made (repairText); the headword
// made what a user types (normaliseHeadword); a synonym's meaning opened by
// its record's headword, and a respelled headword's by its spelling, each on
// a line of its own unless the meaning opens with it already; then each line
// written in the code page (WrittenText).
struct ExpectedEntry {
    std::string word;     // as the word file holds it
    std::string typed;    // UTF-8, what the build reports a skipped headword as
    std::string meaning;  // as the word file holds it, lines joined by CR LF
    // The lines of spelling the meaning opens with before the source's lines:
    // the record's headword, the headword's own.
    std::size_t openingLines = 0;
};

ExpectedEntry expectEntry(const SourceText& text, const std::vector<Repair>& repairs,
                          WrittenText& written);

// True when word begins with a to z: only such words are filed.
bool isFiled(std::string_view word);
