// Sanskrit in Devanagari by IAST, the marks folded: ā ī ū as a i u, ṛ ṝ as
// r, ḷ ḹ as l, ṅ ñ ṇ as n, ṭ ḍ as t d, ś ṣ as s, ṃ (anusvāra, and the
// candrabindu) as m, ḥ (visarga) as h. A consonant carries the vowel a
// unless a vowel sign or a virāma follows it.

#include <iterator>

#include "text/romanisation.h"
#include "text/sorted_rows.h"

namespace {

enum class Kind { kVowel, kConsonant, kVowelSign, kVirama, kOther };

struct Devanagari {
    char32_t character;
    Kind kind;
    const char* latin;
};

// Sorted by character.
const Devanagari kLetters[] = {
    {U'ँ', Kind::kOther, "m"},       {U'ं', Kind::kOther, "m"},       {U'ः', Kind::kOther, "h"},
    {U'अ', Kind::kVowel, "a"},      {U'आ', Kind::kVowel, "a"},      {U'इ', Kind::kVowel, "i"},
    {U'ई', Kind::kVowel, "i"},      {U'उ', Kind::kVowel, "u"},      {U'ऊ', Kind::kVowel, "u"},
    {U'ऋ', Kind::kVowel, "r"},      {U'ऌ', Kind::kVowel, "l"},      {U'ए', Kind::kVowel, "e"},
    {U'ऐ', Kind::kVowel, "ai"},     {U'ओ', Kind::kVowel, "o"},      {U'औ', Kind::kVowel, "au"},
    {U'क', Kind::kConsonant, "k"},  {U'ख', Kind::kConsonant, "kh"}, {U'ग', Kind::kConsonant, "g"},
    {U'घ', Kind::kConsonant, "gh"}, {U'ङ', Kind::kConsonant, "n"},  {U'च', Kind::kConsonant, "c"},
    {U'छ', Kind::kConsonant, "ch"}, {U'ज', Kind::kConsonant, "j"},  {U'झ', Kind::kConsonant, "jh"},
    {U'ञ', Kind::kConsonant, "n"},  {U'ट', Kind::kConsonant, "t"},  {U'ठ', Kind::kConsonant, "th"},
    {U'ड', Kind::kConsonant, "d"},  {U'ढ', Kind::kConsonant, "dh"}, {U'ण', Kind::kConsonant, "n"},
    {U'त', Kind::kConsonant, "t"},  {U'थ', Kind::kConsonant, "th"}, {U'द', Kind::kConsonant, "d"},
    {U'ध', Kind::kConsonant, "dh"}, {U'न', Kind::kConsonant, "n"},  {U'प', Kind::kConsonant, "p"},
    {U'फ', Kind::kConsonant, "ph"}, {U'ब', Kind::kConsonant, "b"},  {U'भ', Kind::kConsonant, "bh"},
    {U'म', Kind::kConsonant, "m"},  {U'य', Kind::kConsonant, "y"},  {U'र', Kind::kConsonant, "r"},
    {U'ल', Kind::kConsonant, "l"},  {U'ळ', Kind::kConsonant, "l"},  {U'व', Kind::kConsonant, "v"},
    {U'श', Kind::kConsonant, "s"},  {U'ष', Kind::kConsonant, "s"},  {U'स', Kind::kConsonant, "s"},
    {U'ह', Kind::kConsonant, "h"},  {U'ऽ', Kind::kOther, "'"},      {U'ा', Kind::kVowelSign, "a"},
    {U'ि', Kind::kVowelSign, "i"},  {U'ी', Kind::kVowelSign, "i"},  {U'ु', Kind::kVowelSign, "u"},
    {U'ू', Kind::kVowelSign, "u"},   {U'ृ', Kind::kVowelSign, "r"},   {U'ॄ', Kind::kVowelSign, "r"},
    {U'े', Kind::kVowelSign, "e"},   {U'ै', Kind::kVowelSign, "ai"},  {U'ो', Kind::kVowelSign, "o"},
    {U'ौ', Kind::kVowelSign, "au"}, {U'्', Kind::kVirama, ""},       {U'ॐ', Kind::kOther, "om"},
    {U'ॠ', Kind::kVowel, "r"},      {U'ॡ', Kind::kVowel, "l"},      {U'ॢ', Kind::kVowelSign, "l"},
    {U'ॣ', Kind::kVowelSign, "l"},   {U'०', Kind::kOther, "0"},      {U'१', Kind::kOther, "1"},
    {U'२', Kind::kOther, "2"},      {U'३', Kind::kOther, "3"},      {U'४', Kind::kOther, "4"},
    {U'५', Kind::kOther, "5"},      {U'६', Kind::kOther, "6"},      {U'७', Kind::kOther, "7"},
    {U'८', Kind::kOther, "8"},      {U'९', Kind::kOther, "9"},
};

constexpr char32_t kNukta = U'़';

}  // namespace

std::string romanisedSanskrit(std::u32string_view text) {
    std::string out;
    bool vowelOwed = false;  // a consonant written, its vowel not yet
    for (char32_t c : text) {
        if (c == kNukta) continue;  // a dot below that Sanskrit does not write
        const Devanagari* row = findRow(kLetters, std::size(kLetters), c);
        const Kind kind = row ? row->kind : Kind::kOther;
        if (vowelOwed && kind != Kind::kVowelSign && kind != Kind::kVirama) out += 'a';
        vowelOwed = kind == Kind::kConsonant;
        if (row != nullptr)
            out += row->latin;
        else
            appendUnromanised(c, out);
    }
    if (vowelOwed) out += 'a';
    return out;
}
