/*
 * Prepares a headword and hands it to the romaniser of the chosen script. The text is decoded, put
 * in lower case and composed first, since the romanisers expect it in that shape. For characters
 * outside their tables they can call appendUnromanised, which folds a character to ASCII letters
 * or writes it unchanged. The alphabet list is made by sending each letter through romanisedForms,
 * so it shows what a word of that one letter would get.
 */
#include "text/romanisation.h"

#include "text/normalisation.h"
#include "text/unicode_letters.h"
#include "text/utf8.h"

namespace {

std::u32string decodedLowerCase(std::string_view utf8) {
    std::u32string text;
    for (std::size_t at = 0; at < utf8.size();) {
        char32_t character = 0;
        std::size_t length = decodeUtf8(utf8, at, character);
        if (length == 0) {
            // A byte that does not decode becomes U+FFFD and counts as one byte, so the loop
            // always moves on.
            character = 0xFFFD;
            length = 1;
        }
        text += lowerCase(character);
        at += length;
    }
    // Composing lets one table row match both spellings of a letter: U+0433 U+0301 becomes U+0453,
    // the ѓ of the Macedonian table.
    return normalised(text, NormalForm::kNfc);
}

// The base letters of character, folded until they are ASCII; empty when
// they never are.
bool appendAsciiBase(char32_t character, std::string& out) {
    std::u32string letters(1, character);
    // Each round replaces the letters beyond ASCII by their base letters. The limit ends the loop
    // even if base letters led back to each other; as the successful round only confirms, at most
    // seven foldings count.
    for (int step = 0; step < 8; ++step) {
        bool ascii = true;
        std::u32string next;
        for (char32_t letter : letters) {
            if (letter < 0x80) {
                next += letter;
                continue;
            }
            ascii = false;
            std::u32string_view base = baseLetters(letter);
            // out is still untouched here, so the caller can append the character itself after a
            // failure.
            if (base.empty()) return false;
            for (char32_t b : base) next += lowerCase(b);
        }
        if (ascii) {
            out.append(letters.begin(), letters.end());
            return true;
        }
        letters = std::move(next);
    }
    return false;
}

}  // namespace

const std::vector<RomanisationName>& romanisationNames() {
    static const std::vector<RomanisationName> names = {
        {Romanisation::kGreek, "greek",
         "ELOT 743 type 2, the transcription of ISO 843:1997 and of the UN's 1987 table"},
        {Romanisation::kSerbian, "serbian", "the Serbian Latin alphabet"},
        {Romanisation::kMacedonian, "macedonian",
         "the official romanisation of Macedonian (ISO/R 9:1968), with gj and kj for its "
         "ǵ and ḱ"},
        {Romanisation::kJapanese, "japanese",
         "modified Hepburn, and the kana spelled out as a Japanese keyboard takes them"},
        {Romanisation::kSanskrit, "sanskrit",
         "the International Alphabet of Sanskrit Transliteration (IAST)"},
    };
    return names;
}

bool romanisationNamed(std::string_view name, Romanisation& romanisation) {
    for (const RomanisationName& row : romanisationNames()) {
        if (name != row.name) continue;
        // Written only on a match; an unknown name leaves the caller's value alone.
        romanisation = row.romanisation;
        return true;
    }
    return false;
}

std::vector<RomanisedLetter> romanisedLetters(Romanisation romanisation) {
    // The alphabets in their own order; each letter written as the tables
    // write it alone.
    const char* alphabet =
        romanisation == Romanisation::kGreek ? "αβγδεζηθικλμνξοπρστυφχψω"
        : romanisation == Romanisation::kSerbian ? "абвгдђежзијклљмнњопрстћуфхцчџш"
        : romanisation == Romanisation::kMacedonian ? "абвгдѓежзѕијклљмнњопрстќуфхцчџш"
                                                    : "";
    // Japanese and Sanskrit have no alphabet above, so their list comes back empty.
    std::vector<RomanisedLetter> letters;
    std::string_view text(alphabet);
    for (std::size_t at = 0; at < text.size();) {
        char32_t c = 0;
        std::size_t length = decodeUtf8(text, at, c);
        std::string letter(text.substr(at, length));
        std::vector<std::string> forms = romanisedForms(romanisation, letter);
        letters.push_back({letter, forms.empty() ? std::string() : forms[0]});
        at += length;
    }
    return letters;
}

void appendUnromanised(char32_t character, std::string& out) {
    if (character < 0x80) {
        out += static_cast<char>(character);
        return;
    }
    // The fallback relies on appendAsciiBase adding nothing when it fails.
    if (!appendAsciiBase(character, out)) appendUtf8(character, out);
}

std::vector<std::string> romanisedForms(Romanisation romanisation, std::string_view utf8,
                                        bool phrase) {
    const std::u32string text = decodedLowerCase(utf8);
    switch (romanisation) {
        case Romanisation::kNone:
            return {};
        case Romanisation::kGreek:
            return {romanisedGreek(text)};
        case Romanisation::kSerbian:
            return {romanisedSerbian(text)};
        case Romanisation::kMacedonian:
            return {romanisedMacedonian(text)};
        case Romanisation::kJapanese:
            // Only Japanese makes use of phrase and may return several forms.
            return romanisedJapanese(text, phrase);
        case Romanisation::kSanskrit:
            return {romanisedSanskrit(text)};
    }
    return {};
}
