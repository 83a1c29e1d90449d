#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "sources/source.h"
#include "text/romanisation.h"

// What romaniseHeadwords did.
struct RomanisedCounts {
    std::size_t entries = 0;  // source entries given a romanised word
    std::size_t words = 0;    // the romanised words made, each its own entry
    std::size_t kanjiPronunciationsDropped = 0;
    // The first few words made, each of another first letter: typed, spelled.
    std::vector<std::pair<std::string, std::string>> examples;
};

constexpr std::size_t kRomanisedExamples = 4;

// The forms a first line of a definition names, in its order: the text of
// each part between its top-level commas, as headwordOfFirstLine reads a
// line ("東京 /…/, とうきょう /…/" names 東京 and とうきょう), with the form
// a reading is for where a "(FORM)" note opens that part (romaniseHeadwords
// takes it when FORM is one of the line's forms).
struct LineForm {
    std::string form;
    std::string readingOf;  // empty unless a note names it
};
std::vector<LineForm> formsOfFirstLine(const std::string& line);

// Gives each entry whose headword is written in another script the words a
// user types it by: for every form its first line names (its word, when the
// line names none), each romanised form that begins with a to z, followed
// by a space and the headword as the line spells it first ("politis
// πολίτης", "tokyo 東京"), so that different headwords of one romanised
// form stay apart and the list shows which is which. An entry with no such
// form, or only forms in Latin letters already, stays as it is. For Japanese, a phrase (the line
// after the first names an expression or an interjection) is given its particles as spoken too, and
// the pronunciations of forms written with kanji, which the sources give as machine readings of the
// kanji's names, are left out of the first line.
void romaniseHeadwords(Romanisation romanisation, std::vector<SourceEntry>& entries,
                       RomanisedCounts& counts);
