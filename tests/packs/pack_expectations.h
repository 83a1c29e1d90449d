#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "filing/repairs.h"
#include "tests/packs/pack_words.h"
#include "tests/packs/source_text.h"
#include "text/code_page.h"

// What a dictionary pack must hold, as tests/packs/pack_expectations.tsv
// states it for each pack, apart from the options packaging/packs.tsv gives
// its build: its code page, whether it has WordNet's irregular forms, each
// repair of its source with how often it is made, and words whose meanings
// must hold a text (as the source spells it and as the pack must write it)
// or must not. A built pack is held to it through its word files and its
// report alone, so that an option lost or gained in the list is noticed.

struct ExpectedRepair {
    RepairPlace place = RepairPlace::kFirstLine;
    std::string from;  // UTF-8
    std::string to;
    std::size_t times = 0;  // as the build's report counts them
};

// A word of the pack and a text of its meaning.
struct ExpectedSample {
    std::string word;  // UTF-8, as the pack files it
    bool held = true;  // false: the meaning must not hold packText
    // As the source spells it, which the source must hold; empty for a text
    // the build writes itself ("Also: form of the verb find").
    std::string sourceText;
    std::string packText;  // UTF-8, as the pack must hold it in its code page
};

struct IrregularFormFigures {
    std::size_t entries = 0;  // forms given an entry of their own
    std::size_t named = 0;    // headwords whose meaning names what they are a form of
};

struct PackExpectations {
    std::string pack;
    CodePage codePage;
    std::optional<IrregularFormFigures> irregularForms;  // none: the pack has none
    std::vector<ExpectedRepair> repairs;                 // in the order the build makes them
    std::vector<ExpectedSample> samples;
};

// Reads pack's rows of the table's text; on a mistake in any row of the
// table, or when it states nothing, or not every part, of pack, sets error
// and returns false.
bool readPackExpectations(std::string_view table, std::string_view pack,
                          PackExpectations& expectations, std::string& error);

// The names of the packs the table states, in its order, each once; on a
// mistake in the table sets error and returns false.
bool readExpectedPackNames(std::string_view table, std::vector<std::string>& names,
                           std::string& error);

// What of expectations the built pack (its words and its build's report)
// does not hold, one sentence each; source, when given, is the pack's source
// as the check reads it, which must hold each sample's source text.
std::vector<std::string> unmetExpectations(const PackExpectations& expectations,
                                           const PackWords& words, std::string_view report,
                                           const SourceTexts* source);
