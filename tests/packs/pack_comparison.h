#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "tests/packs/build_report.h"
#include "tests/packs/expected_pack.h"
#include "tests/packs/mismatch.h"
#include "tests/packs/pack_words.h"

// Where an expected line comes from, for a message: the source's place and
// its line, or what rule made it.
struct LineOrigin {
    std::string place;
    std::string sourceLine;
    bool hasSourceLine = false;  // else a line the rules make, such as a spelling line
};
using ExplainLine = std::function<LineOrigin(const ExpectedPackWord& word, std::size_t line)>;

// Holds a pack's words against the expected ones: every expected word in the
// file of its first letter, once, with the meaning expected; no word the
// source does not account for; no bytes after the last record. Each
// difference is counted, and the first few kept.
struct Comparison {
    std::size_t mismatches = 0;
    std::vector<Mismatch> first;
    std::size_t wordsCompared = 0;
    std::size_t linesCompared = 0;  // lines of the pack's meanings held against expected ones
};

Comparison comparePack(const ExpectedPack& expected, const PackWords& found,
                       const ExplainLine& explain, std::size_t keep);

// Holds the build's report to the check's own counts: entries read, words
// written, headwords skipped (by reason), merged entries and meanings left
// out, and irregular forms when the build was given them; adds a mismatch
// for each that differs or that the report does not give.
void compareReport(const ExpectedPack& expected, const ReportedFigures& reported,
                   bool irregularForms, Comparison& comparison, std::size_t keep);
