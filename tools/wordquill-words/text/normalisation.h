#pragma once

#include <string>
#include <string_view>

// Unicode's normalisation forms (Unicode Standard Annex #15), from Unicode's
// own data (normalisation_tables.h). The conversion into a code page writes
// a text composed (NFC), and looks to the other forms for what a code page
// lacks.
enum class NormalForm { kNfd, kNfc, kNfkd, kNfkc };

// text in the normal form.
std::u32string normalised(std::u32string_view text, NormalForm form);

// The canonical combining class of character: 0 for a starter.
unsigned combiningClass(char32_t character);

// True when the composed form of any text is the composed form of its parts
// cut before each such character: a starter that composes with nothing before
// it, and that composing leaves as it is ("a", "é", but not a combining
// acute, nor the Angstrom sign, which composes into "Å").
bool startsComposition(char32_t character);

// utf8 in its composed form (NFC); bytes that are not UTF-8 stay as they are,
// and each one cuts the text.
std::string composedText(std::string_view utf8);
