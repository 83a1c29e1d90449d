#include "text/code_page_character.h"

#include <bitset>
#include <cstddef>

#include "text/code_page_lookup.h"
#include "text/normalisation.h"
#include "text/unicode_letters.h"
#include "text/windows_1252.h"

namespace {

// Base letters are simpler than their character, so the chain is short.
constexpr int kMostSteps = 8;
// More marks on one character than any script puts there.
constexpr std::size_t kMostMarks = 8;

// The base letter composed with the marks of subset (bit i for marks[i]),
// then the others; false when the code page does not hold every piece, or
// the sequence is not canonically the character.
bool appendSplit(const CodePageTable& table, const std::u32string& decomposed, unsigned subset,
                 std::string& out) {
    std::u32string composedPart(1, decomposed[0]);
    std::u32string rest;
    for (std::size_t i = 1; i < decomposed.size(); ++i)
        (subset >> (i - 1) & 1 ? composedPart : rest) += decomposed[i];
    composedPart = normalised(composedPart, NormalForm::kNfc);
    if (composedPart.size() != 1 || normalised(composedPart + rest, NormalForm::kNfd) != decomposed)
        return false;
    std::string bytes;
    if (!appendHeldBytes(table, composedPart[0], bytes)) return false;
    for (char32_t mark : rest) {
        if (!appendHeldBytes(table, mark, bytes)) return false;
    }
    out += bytes;
    return true;
}

// A canonically equivalent sequence the code page holds: the base letter
// composed with as many of the marks as it holds so, the rest after it.
bool appendEquivalent(const CodePageTable& table, char32_t character, std::string& out) {
    std::u32string decomposed = normalised(std::u32string(1, character), NormalForm::kNfd);
    std::size_t marks = decomposed.size() - 1;
    if (marks == 0 || marks > kMostMarks || combiningClass(decomposed[0]) != 0) return false;
    for (std::size_t taken = marks; taken-- > 0;) {
        for (unsigned subset = 0; subset < 1u << marks; ++subset) {
            if (std::bitset<kMostMarks>(subset).count() == taken &&
                appendSplit(table, decomposed, subset, out))
                return true;
        }
    }
    return false;
}

bool appendBaseLetters(const CodePageTable& table, char32_t character, std::string& out, int step);

// A piece of a decomposition: written whole, or as its own base letters.
bool appendPiece(const CodePageTable& table, char32_t piece, std::string& out, int step) {
    return appendHeldBytes(table, piece, out) || appendOneWayBytes(table, piece, out) ||
           appendEquivalent(table, piece, out) ||
           (step < kMostSteps && appendBaseLetters(table, piece, out, step + 1));
}

// The compatibility decomposition, each piece written as the code page can.
bool appendCompatibility(const CodePageTable& table, char32_t character, std::string& out) {
    std::u32string alone(1, character);
    std::u32string compatible = normalised(alone, NormalForm::kNfkc);
    if (compatible == alone) return false;
    std::string bytes;
    for (char32_t piece : compatible) {
        if (!appendPiece(table, piece, bytes, 0)) return false;
    }
    out += bytes;
    return true;
}

bool appendBaseLetters(const CodePageTable& table, char32_t character, std::string& out, int step) {
    // A C1 control in a UTF-8 source is a Windows-1252 character that was
    // taken for Latin-1 on its way there ("\xC2\x85" for "..."): that one it is.
    char32_t meant = character <= 0xFF ? windows1252Character(character & 0xFF) : 0;
    std::u32string_view base = meant != 0 ? std::u32string_view(&meant, 1) : baseLetters(character);
    if (base.empty()) return false;
    std::string bytes;
    for (char32_t letter : base) {
        if (!appendPiece(table, letter, bytes, step)) return false;
    }
    out += bytes;
    return true;
}

}  // namespace

WrittenCharacter writeCharacter(const CodePageTable& table, char32_t character) {
    WrittenCharacter written;
    std::string& bytes = written.bytes;
    if (appendHeldBytes(table, character, bytes)) {
        written.writing = Writing::kHeld;
    } else if (appendOneWayBytes(table, character, bytes)) {
        written.writing = Writing::kOneWay;
    } else if (appendEquivalent(table, character, bytes)) {
        written.writing = Writing::kEquivalent;
    } else if (appendCompatibility(table, character, bytes)) {
        written.writing = Writing::kCompatibility;
    } else if (appendBaseLetters(table, character, bytes, 0)) {
        written.writing = Writing::kBaseLetters;
    } else if (isCombiningMark(character)) {
        written.writing = Writing::kMarkDropped;
    } else {
        bytes = kReplacementByte;
        written.writing = Writing::kReplaced;
    }
    return written;
}
