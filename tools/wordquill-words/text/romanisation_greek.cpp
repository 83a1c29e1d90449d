// Greek in Latin letters by ELOT 743 type 2 (transcription), which ISO
// 843:1997 and the UN's 1987 table give too, with the marks folded: the
// accents go, and a diaeresis only keeps two vowels apart.

#include <cstddef>
#include <iterator>
#include <vector>

#include "text/normalisation.h"
#include "text/romanisation.h"
#include "text/sorted_rows.h"

namespace {

constexpr char32_t kAcute = 0x0301, kGrave = 0x0300, kCircumflex = 0x0342;
constexpr char32_t kDiaeresis = 0x0308;

// Each letter by itself, sorted by character; the letters' older forms
// (ϐ, ϑ, ϕ, ...) as the letters they stand for.
const RomanisedRow kLetters[] = {
    {U'α', "a"},  {U'β', "v"},  {U'γ', "g"},  {U'δ', "d"}, {U'ε', "e"}, {U'ζ', "z"},  {U'η', "i"},
    {U'θ', "th"}, {U'ι', "i"},  {U'κ', "k"},  {U'λ', "l"}, {U'μ', "m"}, {U'ν', "n"},  {U'ξ', "x"},
    {U'ο', "o"},  {U'π', "p"},  {U'ρ', "r"},  {U'ς', "s"}, {U'σ', "s"}, {U'τ', "t"},  {U'υ', "y"},
    {U'φ', "f"},  {U'χ', "ch"}, {U'ψ', "ps"}, {U'ω', "o"}, {U'ϐ', "v"}, {U'ϑ', "th"}, {U'ϕ', "f"},
    {U'ϖ', "p"},  {U'ϰ', "k"},  {U'ϱ', "r"},  {U'ϲ', "s"}, {U'ϵ', "e"},
};

// A letter with what its marks tell.
struct Letter {
    char32_t base;
    bool accent = false;
    bool diaeresis = false;
};

bool isGreek(char32_t c) {
    return findRow(kLetters, std::size(kLetters), c) != nullptr;
}

bool isVowel(char32_t c) {
    return c == U'α' || c == U'ε' || c == U'η' || c == U'ι' || c == U'ο' || c == U'υ' || c == U'ω';
}

// The consonants before which αυ, ευ and ηυ are av, ev and iv.
bool isVoiced(char32_t c) {
    return c == U'β' || c == U'γ' || c == U'δ' || c == U'ζ' || c == U'λ' || c == U'μ' ||
           c == U'ν' || c == U'ρ' || c == U'ϐ';
}

std::vector<Letter> lettersOf(std::u32string_view text) {
    std::vector<Letter> letters;
    for (char32_t c : normalised(text, NormalForm::kNfd)) {
        // Marks are not written: a Greek letter's tell what they tell, a
        // breathing nothing.
        if (!letters.empty() && combiningClass(c) != 0) {
            if (c == kDiaeresis) letters.back().diaeresis = true;
            if (c == kAcute || c == kGrave || c == kCircumflex) letters.back().accent = true;
            continue;
        }
        letters.push_back({c});
    }
    return letters;
}

}  // namespace

std::string romanisedGreek(std::u32string_view text) {
    const std::vector<Letter> letters = lettersOf(text);
    std::string out;
    const std::size_t count = letters.size();
    auto at = [&](std::size_t i) { return i < count ? letters[i].base : U'\0'; };
    for (std::size_t i = 0; i < count; ++i) {
        const Letter& letter = letters[i];
        const RomanisedRow* row = findRow(kLetters, std::size(kLetters), letter.base);
        if (row == nullptr) {
            appendUnromanised(letter.base, out);
            continue;
        }
        const char32_t next = at(i + 1);
        // αυ, ευ, ηυ: υ is v before a vowel or a voiced consonant, f before
        // any other letter and at the end; a diaeresis on υ, or an accent on
        // the first vowel, says the two are read apart.
        const bool upsilonJoins = next == U'υ' && !letters[i + 1].diaeresis && !letter.accent;
        if ((letter.base == U'α' || letter.base == U'ε' || letter.base == U'η') && upsilonJoins) {
            const char32_t after = at(i + 2);
            out += row->latin;
            out += isVowel(after) || isVoiced(after) ? 'v' : 'f';
            ++i;
            continue;
        }
        if (letter.base == U'ο' && upsilonJoins) {
            out += "ou";
            ++i;
            continue;
        }
        if (letter.base == U'γ') {
            const char* nasal = next == U'γ'   ? "ng"
                                : next == U'κ' ? "gk"
                                : next == U'ξ' ? "nx"
                                : next == U'χ' ? "nch"
                                               : nullptr;
            if (nasal != nullptr) {
                out += nasal;
                ++i;
                continue;
            }
        }
        // μπ is b where a word begins or ends, mp inside it.
        if (letter.base == U'μ' && next == U'π' &&
            (i == 0 || !isGreek(at(i - 1)) || !isGreek(at(i + 2)))) {
            out += 'b';
            ++i;
            continue;
        }
        out += row->latin;
    }
    return out;
}
