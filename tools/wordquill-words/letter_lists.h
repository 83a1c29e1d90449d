#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "code_page.h"
#include "store/entry.h"

// What the tool writes for each "#" of a source: a word file cannot hold one.
constexpr const char* kHashReplacement = "No.";

// What happened to the source entries on their way into the letter lists.
struct FilingCounts {
    std::size_t sourceEntries = 0;
    std::size_t filed = 0;                     // entries in the letter lists after merging
    std::size_t merged = 0;                    // entries folded into another with the same headword
    std::size_t hashesReplaced = 0;            // "#" bytes in words and meanings
    std::size_t skipped = 0;                   // headwords whose first byte is not a to z
    std::vector<std::string> skippedExamples;  // the first few of them
};

constexpr std::size_t kSkippedExamples = 5;

// Normalises each headword (normaliseHeadword), converts word and meaning into
// the code page, replaces every "#" by kHashReplacement and appends the entry
// to the letter list of its first byte; an entry whose word does not begin
// with a to z is counted instead.
void fileEntries(const std::vector<Entry>& source, Conversion& conversion, WordStore& letters,
                 FilingCounts& counts);

// Puts each letter list in the order the search relies on (ordersBefore) and
// merges entries with equal words into the first of them, their meanings
// joined by an empty line (a meaning equal to one already there is dropped).
// Entries keep their source order within equal words.
void sortAndMerge(WordStore& letters, FilingCounts& counts);
