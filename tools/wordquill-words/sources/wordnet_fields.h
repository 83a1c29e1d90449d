#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// How the lines of WordNet's index, data and exception files split into
// fields, and how its words read.

// The most fields a line is split into: WordNet's longest lines have a few
// thousand, and a longer one would take far more memory than its bytes.
constexpr std::size_t kMaxLineFields = std::size_t{1} << 16;

// Sets fields to line split at single spaces, empty fields dropped (lines end
// in spaces), at most maxFields of them; false when line has more.
bool splitFields(std::string_view line, std::vector<std::string_view>& fields,
                 std::size_t maxFields = kMaxLineFields);

// A WordNet word or gloss as it reads: WordNet joins the words of a
// collocation with "_", shown as spaces.
std::string readableText(std::string_view text);

enum class WordClass { kNoun, kVerb, kAdjective, kAdverb };

struct PartOfSpeech {
    WordClass wordClass;
    const char* fileName;  // index.NAME, data.NAME, NAME.exc
    const char* label;     // as a meaning shows it: "1. (noun) ..."
};

// In the order a meaning lists them.
inline constexpr PartOfSpeech kPartsOfSpeech[] = {{WordClass::kNoun, "noun", "noun"},
                                                  {WordClass::kVerb, "verb", "verb"},
                                                  {WordClass::kAdjective, "adj", "adjective"},
                                                  {WordClass::kAdverb, "adv", "adverb"}};
