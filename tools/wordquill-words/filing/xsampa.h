#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// X-SAMPA, the ASCII transcription of the IPA: a pronunciation the code page
// cannot hold is written in it whole ("/ˈwɔːtə/" as "/\"wO:t@/").

// One X-SAMPA symbol with the IPA character it stands for and that
// character's name: the key a reader needs, and the way back to the IPA.
struct XsampaSymbol {
    const char* symbol;  // "S"
    const char* ipa;     // "ʃ" in UTF-8; a diacritic on its own
    const char* name;    // "voiceless postalveolar fricative"
};

// A character that dictionaries write in pronunciations, and its X-SAMPA:
// one symbol ("ʃ" is "S"), several ("ʧ" is "tS", "ã" is "a~"), or none for
// a mark X-SAMPA has no symbol for. Look-alikes the sources write for an
// IPA letter (Greek "ε" for "ɛ") are written as that letter. Every ASCII
// character the table leaves out is written as it is.
struct XsampaSpelling {
    char32_t character;
    const char* xsampa;
    const char* name;  // Unicode's name of character
};

// The symbols in the order of the key (vowels, consonants, diacritics,
// suprasegmentals), and the spellings sorted by character.
extern const XsampaSymbol kXsampaSymbols[];
extern const std::size_t kXsampaSymbolCount;
extern const XsampaSpelling kXsampaSpellings[];
extern const std::size_t kXsampaSpellingCount;

// Appends the pronunciation ipa (UTF-8, without its slashes) to out in
// X-SAMPA. Beyond the table: a numeric character reference ("&#124;") is
// read as its character; the tie bar is written "_" unless "_" and what
// follows would read as a diacritic ("t_S", but "tT" for "t͡θ"); the "~"
// between two variants becomes ", ", since X-SAMPA's "~" is nasal; a
// character the table lacks is appended as it is, for the conversion into
// the code page to write as it writes any other.
void appendXsampa(std::string_view ipa, std::string& out);

// True when every character of text is ASCII or one the table spells: the
// text is IPA, or what the sources write for it, and so a pronunciation.
bool isSpelledInXsampa(std::string_view text);

// The place in kXsampaSymbols of the longest symbol that text begins with,
// or kXsampaSymbolCount for none: the longest match every X-SAMPA reader
// takes ("r\`" before "r\" before "r").
std::size_t xsampaSymbolAt(std::string_view text);

// Marks in used (one flag per symbol) every symbol that xsampa is read as.
void markXsampaSymbols(std::string_view xsampa, std::vector<bool>& used);

// xsampa read back into the IPA, symbol by symbol, longest match first; what
// is no symbol stays as it is.
std::string ipaOfXsampa(std::string_view xsampa);

// The key to the symbols flagged in used, one UTF-8 line each:
// "symbol TAB IPA TAB name", a diacritic shown on a dotted circle ("◌̃").
std::string xsampaKey(const std::vector<bool>& used);
