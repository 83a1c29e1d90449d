#pragma once

#include <string>
#include <string_view>
#include <vector>

// Headwords written in another script, given the Latin letters a user types
// them in: Wordquill finds a word only by a first letter a to z. Each
// romanisation follows a published standard, with the marks of its letters
// folded to the plain letters a keyboard types; romanisation_*.cpp each hold
// one as a reviewed table.
enum class Romanisation {
    kNone,
    kGreek,       // ELOT 743 type 2 (ISO 843:1997's transcription, the UN's 1987 table)
    kSerbian,     // the Serbian Latin alphabet
    kMacedonian,  // the official romanisation, with the digraphs people type
    kJapanese,    // modified Hepburn, and the kana spelled out
    kSanskrit,    // IAST
};

struct RomanisationName {
    Romanisation romanisation;
    const char* name;      // as --romanise takes it
    const char* standard;  // what it follows, for help and README texts
};

// Every romanisation the tool knows but kNone, in a fixed order.
const std::vector<RomanisationName>& romanisationNames();

// The romanisation of that name; false when there is none.
bool romanisationNamed(std::string_view name, Romanisation& romanisation);

// The forms utf8 is typed in, in lower case: the script's letters
// romanised, their marks folded, every other character as it is (a Latin
// letter without its marks), each form once. One form, but for Japanese:
// Hepburn, then the kana spelled out where that differs, then, for a phrase,
// its particles as spoken where that differs again. None for kNone.
std::vector<std::string> romanisedForms(Romanisation romanisation, std::string_view utf8,
                                        bool phrase = false);

// A row of a romanisation's table: a letter of the script and the Latin
// letters written for it. Each table is sorted by character, for findRow
// (sorted_rows.h).
struct RomanisedRow {
    char32_t character;
    const char* latin;
};

// One romanisation each; text is in lower case and composed (NFC).
std::string romanisedGreek(std::u32string_view text);
std::string romanisedSerbian(std::u32string_view text);
std::string romanisedMacedonian(std::u32string_view text);
std::vector<std::string> romanisedJapanese(std::u32string_view text, bool phrase);
std::string romanisedSanskrit(std::u32string_view text);

// A letter of a script and what the romanisation writes for it, for the
// table a pack's README gives: the alphabet's letters in its order, small.
struct RomanisedLetter {
    std::string letter;  // UTF-8
    std::string latin;
};
std::vector<RomanisedLetter> romanisedLetters(Romanisation romanisation);

// A character that is no letter of the script romanised: an ASCII one as
// it is, another by its base letters (unicode_letters.h) when they are
// ASCII, else as it is.
void appendUnromanised(char32_t character, std::string& out);
