#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// One entry of a pack's source as the check reads it with code of its own,
// in UTF-8: the word the source files it under and its definition's lines.

// Where an entry stands in its source, for messages.
enum class SourcePlaceKind {
    kIndexLine,  // a line of a dictd index, numbered from 1
    kRecord,     // a record of a StarDict index, numbered from 0
    kSynonym,    // a record of a StarDict .syn file, numbered from 0
    kLemma,      // a WordNet lemma, numbered from 0 in the order the index files give them
    kForm,       // an irregular form of WordNet's exception lists that is no lemma
};

struct SourceText {
    std::string word;                      // dictd's key or the headword its first line spells
    std::string key;                       // the index's own key, for messages
    std::vector<std::string> lines;        // the definition's lines, blank ends dropped
    std::optional<std::string> synonymOf;  // a StarDict synonym's record's word
    SourcePlaceKind placeKind = SourcePlaceKind::kIndexLine;
    std::size_t place = 0;
};

struct SourceTexts {
    std::vector<SourceText> entries;
};

// "index line 12", "record 3", "synonym 0", "lemma 5", "irregular form 2":
// where text stands.
std::string describePlace(const SourceText& text);
