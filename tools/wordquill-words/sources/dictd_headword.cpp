/*
 * Cuts the headword out of a definition's first line and folds headwords into the shape of an
 * index key, so that the two can be compared. The cutting functions return views into the caller's
 * line, which last only as long as that text, while keyOf and lowerCaseWords build new strings
 * through one shared loop. isSign settles what counts as punctuation for keyOf,
 * keyHoldsPunctuation and beginsAsAWord alike, so a change to its ranges shifts all three.
 */
#include "sources/dictd_headword.h"

#include "sources/pronunciation_span.h"
#include "text/unicode_letters.h"
#include "text/utf8.h"
#include "text/white_space.h"

namespace {

bool isAsciiLetterOrDigit(char32_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// A character that is no letter, digit or white space.
bool isSign(char32_t c) {
    if (c < 0x80) return !isAsciiLetterOrDigit(c) && !isWhiteSpace(static_cast<char>(c));
    // The no-break space U+00A0 falls here and counts as a sign, so keyOf drops it without leaving
    // a space.
    if (c <= 0xBF) return c != 0xAA && c != 0xB5 && c != 0xBA;  // ª µ º are letters
    if (c == 0xD7 || c == 0xF7) return true;                    // × ÷
    // The gaps are deliberate to keep: U+3005 (々) and the full-width letters and digits stay in a
    // key.
    return (c >= 0x2000 && c <= 0x2BFF) ||  // punctuation, signs, arrows, shapes
           (c >= 0x2E00 && c <= 0x2E7F) ||  // more punctuation
           (c >= 0x3000 && c <= 0x3004) || (c >= 0x3008 && c <= 0x3020) ||  // CJK's
           (c >= 0xFE10 && c <= 0xFE6F) ||                                  // their forms
           (c >= 0xFF01 && c <= 0xFF0F) || (c >= 0xFF1A && c <= 0xFF20) ||  // full width
           (c >= 0xFF3B && c <= 0xFF40) || (c >= 0xFF5B && c <= 0xFF65);
}

bool isApostrophe(char32_t c) {
    return c == '\'' || c == 0x2019 || c == 0x02BC;
}

// line without the "[...]" and "(...)" it opens with, each followed by
// white space.
std::string_view withoutLeadingNotes(std::string_view line) {
    for (;;) {
        std::size_t start = line.find_first_not_of(" \t");
        if (start == std::string_view::npos) return {};
        line.remove_prefix(start);
        char close = line[0] == '[' ? ']' : line[0] == '(' ? ')' : '\0';
        std::size_t end = close == '\0' ? std::string_view::npos : line.find(close);
        // A bracket closes a note only when a blank follows: "(s)he" stays whole, and so does a
        // line that is nothing but "(dirak)".
        if (end == std::string_view::npos || end + 1 >= line.size() || !isBlank(line[end + 1]))
            return line;
        line.remove_prefix(end + 1);
    }
}

std::string_view trimmed(std::string_view text) {
    std::size_t start = text.find_first_not_of(" \t\r");
    if (start == std::string_view::npos) return {};
    return trimEnd(text.substr(start));
}

}  // namespace

std::string_view headwordOfFirstLine(std::string_view line) {
    line = withoutLeadingNotes(line);
    PronunciationSpan span;
    if (findPronunciation(line, 0, span)) return trimmed(line.substr(0, span.begin));
    // Starts at 1 because the test looks at the character before: "abad <g>" is cut at 5, and
    // trimming leaves "abad".
    for (std::size_t at = 1; at < line.size(); ++at) {
        if (isBlank(line[at - 1]) && (line[at] == '<' || line[at] == '('))
            return trimmed(line.substr(0, at));
    }
    return trimmed(line);
}

bool keyHoldsPunctuation(std::string_view key) {
    for (char c : key) {
        // Where char is signed, a byte of a multi-byte character is negative and would pass as
        // ASCII without the cast.
        if (static_cast<unsigned char>(c) < 0x80 && isSign(static_cast<unsigned char>(c)))
            return true;
    }
    return false;
}

namespace {

// text in lower case, white space as lowerCaseWords has it, and signs dropped
// when dropSigns.
std::string words(std::string_view text, bool dropSigns) {
    std::string lower = lowerCaseText(text);
    std::string key;
    bool spacePending = false;
    for (std::size_t at = 0; at < lower.size();) {
        char32_t c = 0;
        std::size_t length = decodeUtf8(lower, at, c);
        if (length == 0) {  // not UTF-8: kept, as the index maker would
            key += lower[at++];
            continue;
        }
        std::string_view character = std::string_view(lower).substr(at, length);
        at += length;
        if (c < 0x80 && isWhiteSpace(static_cast<char>(c))) {
            spacePending = !key.empty();
        } else if (!dropSigns || !isSign(c)) {
            // A space is owed until the next kept character, so none ends the key and "a - b"
            // gives "a b", not two spaces.
            if (spacePending) key += ' ';
            spacePending = false;
            key += character;
        }
    }
    return key;
}

}  // namespace

std::string keyOf(std::string_view headword) {
    return words(headword, true);
}

std::string lowerCaseWords(std::string_view text) {
    return words(text, false);
}

bool beginsAsAWord(std::string_view headword) {
    for (std::size_t at = 0; at < headword.size();) {
        char32_t c = 0;
        std::size_t length = decodeUtf8(headword, at, c);
        if (length == 0) return false;
        // Tested before isSign, which would refuse "'" and U+2019: "'neath" is judged by its "n",
        // "-able" by its "-".
        if (!isApostrophe(c))
            return !isSign(c) && !(c < 0x80 && isWhiteSpace(static_cast<char>(c)));
        at += length;
    }
    return false;
}
