#pragma once

#include <array>
#include <cstddef>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "filing/repairs.h"
#include "tests/packs/exception_lists.h"
#include "tests/packs/expected_entry.h"
#include "tests/packs/source_text.h"
#include "tests/packs/written_text.h"

// One word a pack must hold and its meaning, as the build's documented rules
// make them from the source: the meanings of the entries filed under it, in
// the source's order, an empty line between them and one equal to another
// left out; for an English source given WordNet's exception lists, "Also:"
// lines after them, or an irregular form's entry of its own.
// One merged meaning's place in a word's meaning, and the entry it is of.
struct WordPart {
    std::size_t offset = 0;
    std::size_t length = 0;
    std::size_t entry = 0;
};

struct ExpectedPackWord {
    std::string word;
    std::string meaning;
    // The merged meanings' places in meaning; the irregular forms' lines
    // follow them.
    std::vector<WordPart> parts;
    bool irregularForm = false;  // an entry of its own for a form that is no headword
};

// Why a headword has no word file, as the build reports it.
enum class SkipKind { kEmpty, kDigit, kOtherAscii, kNotLatin };
constexpr std::size_t kSkipKinds = 4;

struct ExpectedPack {
    std::vector<ExpectedPackWord> words;
    std::unordered_map<std::string, std::size_t> places;  // by word
    std::size_t sourceEntries = 0;
    std::size_t sourceLines = 0;     // of the entries filed
    std::size_t merged = 0;          // entries filed under a word another entry has
    std::size_t repeatsDropped = 0;  // of them, those whose meaning it has already
    std::array<std::set<std::string>, kSkipKinds> skipped;  // distinct headwords as typed
    std::size_t irregularForms = 0;                         // forms given an entry of their own
    std::size_t formsNamed = 0;  // headwords whose meaning names what they are a form of
};

// The words the source's entries make; each entry's expectation is
// expectEntry's.
ExpectedPack expectPack(const SourceTexts& texts, const std::vector<Repair>& repairs,
                        WrittenText& written);

// Adds what the exception lists' forms make of a pack's words (build --help,
// --irregular-forms).
void expectIrregularForms(const std::vector<FormOfBase>& forms, WrittenText& written,
                          ExpectedPack& pack);

std::size_t skippedCount(const ExpectedPack& pack);
