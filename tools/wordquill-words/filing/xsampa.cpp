/*
 * Converts between IPA and X-SAMPA. Writing looks up one character at a time in the spellings,
 * while reading takes the longest symbol at each place, through an index built once. The two meet
 * in appendXsampa, which reads back its own output to decide whether a tie bar can stay. A
 * symbol's place in kXsampaSymbols is what the index, the flags of used symbols and the key share.
 */
#include "filing/xsampa.h"

#include <algorithm>
#include <array>

#include "text/numbers.h"
#include "text/sorted_rows.h"
#include "text/unicode_letters.h"
#include "text/utf8.h"
#include "text/white_space.h"

namespace {

// Relies on the spellings being sorted by character; null when the table lacks it.
const XsampaSpelling* spellingOf(char32_t character) {
    return findRow(kXsampaSpellings, kXsampaSpellingCount, character);
}

// The symbols by their first byte, longest first, for the longest match.
using SymbolIndex = std::array<std::vector<std::size_t>, 128>;

// Built on the first call and shared afterwards. Each list holds places in kXsampaSymbols, not the
// symbols themselves.
const SymbolIndex& symbolIndex() {
    static const SymbolIndex index = [] {
        SymbolIndex made;
        for (std::size_t i = 0; i < kXsampaSymbolCount; ++i)
            made[static_cast<unsigned char>(kXsampaSymbols[i].symbol[0]) & 0x7F].push_back(i);
        for (std::vector<std::size_t>& symbols : made) {
            // Longest first lets xsampaSymbolAt stop at its first match; otherwise "r" would hide
            // "r\`".
            std::stable_sort(symbols.begin(), symbols.end(), [](std::size_t a, std::size_t b) {
                return std::string_view(kXsampaSymbols[a].symbol).size() >
                       std::string_view(kXsampaSymbols[b].symbol).size();
            });
        }
        return made;
    }();
    return index;
}

// "&#124;" or "&#x7C;" at text[at]: its character and length, or 0.
std::size_t characterReference(std::string_view text, std::size_t at, char32_t& character) {
    if (text.substr(at, 2) != "&#") return 0;
    std::size_t end = text.find(';', at + 2);
    // The bound keeps a stray "&#" from pairing with a semicolon far on. In "&#124;" the semicolon
    // is 5 bytes on, the number is the 3 bytes before it, and 6 is returned.
    if (end == std::string_view::npos || end - at > 10) return 0;
    if (!parseCharacterNumber(text.substr(at + 2, end - at - 2), character)) return 0;
    return end + 1 - at;
}

bool isTie(const XsampaSpelling& spelling) {
    return std::string_view(spelling.xsampa) == "_";
}

bool isVariantSeparator(const XsampaSpelling& spelling) {
    return std::string_view(spelling.xsampa) == ", ";
}

void trimBlanksAtEnd(std::string& out, std::size_t keep) {
    while (out.size() > keep && isBlank(out.back())) out.pop_back();
}

}  // namespace

std::size_t xsampaSymbolAt(std::string_view text) {
    if (text.empty() || static_cast<unsigned char>(text[0]) >= 0x80) return kXsampaSymbolCount;
    for (std::size_t i : symbolIndex()[static_cast<unsigned char>(text[0])]) {
        std::string_view symbol = kXsampaSymbols[i].symbol;
        if (text.substr(0, symbol.size()) == symbol) return i;
    }
    return kXsampaSymbolCount;
}

// Malformed UTF-8 makes it false and empty text true. A character reference passes as plain ASCII,
// whatever character it names.
bool isSpelledInXsampa(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        char32_t character = 0;
        std::size_t length = decodeUtf8(text, at, character);
        if (length == 0 || (character >= 0x80 && spellingOf(character) == nullptr)) return false;
        at += length;
    }
    return true;
}

void appendXsampa(std::string_view ipa, std::string& out) {
    const std::size_t start = out.size();
    std::size_t tie = std::string::npos;  // where a tie bar waits for what follows it
    for (std::size_t at = 0; at < ipa.size();) {
        char32_t character = 0;
        // Tried before plain decoding, which would take the "&" as a character of its own.
        std::size_t length = characterReference(ipa, at, character);
        if (length == 0) length = decodeUtf8(ipa, at, character);
        if (length == 0) {
            out += ipa[at++];  // not UTF-8: for the conversion to count
            continue;
        }
        at += length;
        const XsampaSpelling* spelling = spellingOf(character);
        std::size_t before = out.size();
        if (spelling == nullptr) {
            appendUtf8(character, out);
        } else if (isVariantSeparator(*spelling)) {
            // With the blanks on both sides dropped, "a ~ b" becomes "a, b". Trimming stops at
            // start, so text that out held before the call is untouched.
            trimBlanksAtEnd(out, start);
            out += ", ";
            while (at < ipa.size() && isBlank(ipa[at])) ++at;
        } else if (isTie(*spelling)) {
            // Remembers where the "_" goes; whether it stays is known only once the next character
            // is written.
            if (tie == std::string::npos) tie = out.size();
            out += '_';
            continue;
        } else {
            out += spelling->xsampa;
        }
        // A mark spelled as nothing adds no text, so the tie goes on waiting for the character
        // after it.
        if (tie != std::string::npos && out.size() > before) {
            // For "t͡ʃ" the tail is "_S", which is no longer symbol, so "t_S" stays. For "t͡θ" it
            // is "_T", a diacritic, so the "_" is erased and "tT" is left.
            std::size_t symbol = xsampaSymbolAt(std::string_view(out).substr(tie));
            // Read with what follows, "_" would be a diacritic: no tie then.
            if (symbol < kXsampaSymbolCount &&
                std::string_view(kXsampaSymbols[symbol].symbol).size() > 1)
                out.erase(tie, 1);
            tie = std::string::npos;
        }
    }
    // A tie bar with nothing written after it joins nothing.
    if (tie != std::string::npos) out.erase(tie, 1);
}

void markXsampaSymbols(std::string_view xsampa, std::vector<bool>& used) {
    // Flags already set survive the resize, so one vector can gather the symbols of many
    // pronunciations.
    used.resize(kXsampaSymbolCount);
    for (std::size_t at = 0; at < xsampa.size();) {
        std::size_t symbol = xsampaSymbolAt(xsampa.substr(at));
        if (symbol == kXsampaSymbolCount) {
            ++at;
            continue;
        }
        used[symbol] = true;
        at += std::string_view(kXsampaSymbols[symbol].symbol).size();
    }
}

// Does not always restore the IPA first written: "ʧ" is spelled "tS" and comes back as two
// letters.
std::string ipaOfXsampa(std::string_view xsampa) {
    std::string ipa;
    for (std::size_t at = 0; at < xsampa.size();) {
        std::size_t symbol = xsampaSymbolAt(xsampa.substr(at));
        if (symbol == kXsampaSymbolCount) {
            ipa += xsampa[at++];
            continue;
        }
        ipa += kXsampaSymbols[symbol].ipa;
        at += std::string_view(kXsampaSymbols[symbol].symbol).size();
    }
    return ipa;
}

std::string xsampaKey(const std::vector<bool>& used) {
    std::string key;
    // The flags may be fewer than the symbols, even none when nothing was marked; those absent
    // count as unused.
    for (std::size_t i = 0; i < kXsampaSymbolCount && i < used.size(); ++i) {
        if (!used[i]) continue;
        const XsampaSymbol& symbol = kXsampaSymbols[i];
        char32_t first = 0;
        decodeUtf8(symbol.ipa, 0, first);
        // Judged by the first character alone. Without the dotted circle, a combining mark would
        // attach to the tab before it.
        bool diacritic = isCombiningMark(first);
        key += std::string(symbol.symbol) + "\t" + (diacritic ? "\xE2\x97\x8C" : "") + symbol.ipa +
               "\t" + symbol.name + "\n";
    }
    return key;
}
