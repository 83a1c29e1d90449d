#include "filing/headword.h"

#include "store/entry.h"
#include "text/control_bytes.h"
#include "text/unicode_letters.h"
#include "text/utf8.h"
#include "text/white_space.h"

namespace {

// The apostrophe, and its typographic forms U+2019 and U+02BC.
std::size_t apostropheLength(std::string_view word) {
    for (std::string_view mark : {"'", "\xE2\x80\x99", "\xCA\xBC"}) {
        if (word.substr(0, mark.size()) == mark) return mark.size();
    }
    return 0;
}

// The zero-width no-break space, U+FEFF: a byte-order mark that stands
// where files were joined, nothing a headword shows.
constexpr std::string_view kZeroWidthNoBreakSpace = "\xEF\xBB\xBF";

// raw without white space at its ends and each run of it inside as one
// space; joined tells whether a run inside was other than one space.
std::string normaliseSpace(std::string_view raw, bool& joined) {
    std::string word;
    word.reserve(raw.size());
    std::string_view gap;  // the run of white space since the last byte kept
    std::size_t gapStart = 0;
    joined = false;
    for (std::size_t i = 0; i < raw.size(); ++i) {
        char c = raw[i];
        if (raw.compare(i, kZeroWidthNoBreakSpace.size(), kZeroWidthNoBreakSpace) == 0) {
            i += kZeroWidthNoBreakSpace.size() - 1;
            continue;
        }
        // A control byte shows as nothing a reader could type; a NUL would
        // cut the word short in the list box.
        if (isWhiteSpace(c) || isControlByte(c)) {
            if (gap.empty()) gapStart = i;
            if (!word.empty()) gap = raw.substr(gapStart, i + 1 - gapStart);
            continue;
        }
        if (!gap.empty()) {
            word += ' ';
            joined = joined || gap != " ";
        }
        gap = {};
        word += c;
    }
    return word;
}

// Replaces the first character of word by its base letters until it is a to
// z ("ǖ" by "ü", then by "u"); leaves word as it is when that never happens.
bool foldFirstLetter(std::string& word) {
    std::string folded = word;
    // Each step takes off at least one mark, so a few steps always suffice.
    for (int step = 0; step < 8; ++step) {
        char32_t first = 0;
        std::size_t length = folded.empty() ? 0 : decodeUtf8(folded, 0, first);
        if (length == 0) return false;
        if (letterIndex(folded[0]) >= 0) {  // a first letter the program files
            word = std::move(folded);
            return true;
        }
        std::u32string_view base = baseLetters(first);
        if (base.empty()) return false;
        std::string start;
        for (char32_t letter : base) appendUtf8(lowerCase(letter), start);
        folded.replace(0, length, start);
    }
    return false;
}

// text with each typographic mark as what a keyboard types for it.
std::string withMarksPlain(std::string_view text) {
    return mappedUtf8(text, [](char32_t character, std::string& out) {
        std::u32string_view typed = keyboardForm(character);
        if (typed.empty()) appendUtf8(character, out);  // the same bytes: UTF-8 has one form
        for (char32_t c : typed) out += static_cast<char>(c);
    });
}

// spelling as typed: in lower case, without leading apostrophes, its first
// letter folded; the flags say which happened.
std::string typedForm(const std::string& spelling, Headword& headword) {
    std::string typed = lowerCaseText(spelling);
    std::size_t apostrophes = 0;
    while (std::size_t length = apostropheLength(std::string_view(typed).substr(apostrophes)))
        apostrophes += length;
    // A headword that is nothing but apostrophes keeps them.
    headword.apostropheDropped = apostrophes > 0 && apostrophes < typed.size();
    if (headword.apostropheDropped) typed.erase(0, apostrophes);
    headword.firstLetterFolded =
        !typed.empty() && letterIndex(typed[0]) < 0 && foldFirstLetter(typed);
    return typed;
}

}  // namespace

Headword normaliseHeadword(std::string_view raw) {
    Headword headword;
    headword.spelling = normaliseSpace(raw, headword.spacesJoined);
    headword.typed = typedForm(headword.spelling, headword);
    std::string plain = withMarksPlain(headword.spelling);
    if (plain == headword.spelling) return headword;
    // A no-break space made plain joins the white space beside it.
    Headword keyboard;
    bool plainJoined = false;
    std::string typed = typedForm(normaliseSpace(plain, plainJoined), keyboard);
    if (typed == headword.typed) return headword;
    headword.typed = std::move(typed);
    headword.apostropheDropped = keyboard.apostropheDropped;
    headword.firstLetterFolded = keyboard.firstLetterFolded;
    headword.marksMadePlain = true;
    return headword;
}

bool opensWith(std::string_view meaning, std::string_view spelling) {
    // Only as much of the first line as can hold spelling and the character
    // after it: lower case maps each character to one, of at most 4 bytes.
    // Synonyms ask this of one meaning again and again, however long its line.
    std::size_t enough = 4 * (spelling.size() + 1);
    std::size_t lineEnd = meaning.substr(0, enough).find_first_of("\r\n");
    std::string line =
        lowerCaseText(meaning.substr(0, lineEnd == std::string_view::npos ? enough : lineEnd));
    std::string lowerSpelling = lowerCaseText(spelling);
    if (line.compare(0, lowerSpelling.size(), lowerSpelling) != 0) return false;
    char32_t next = 0;
    if (line.size() == lowerSpelling.size() || decodeUtf8(line, lowerSpelling.size(), next) == 0)
        return true;
    // The word goes on with a letter or digit of the Latin alphabets.
    bool goesOn = (next >= 'a' && next <= 'z') || (next >= '0' && next <= '9') ||
                  (next >= 0xC0 && next <= 0x24F && next != 0xD7 && next != 0xF7);
    return !goesOn;
}
