/*
 * Normalises in two stages: each character is replaced by its full decomposition and the marks are
 * put in canonical order, then the composed forms go through one more pass that joins pairs again.
 * Hangul is tried by arithmetic before the sorted tables are searched. composedText does the same
 * for UTF-8, cutting its input before each character that startsComposition accepts, so that a
 * piece can be normalised without looking at its neighbours.
 */
#include "text/normalisation.h"

#include <algorithm>

#include "text/normalisation_tables.h"
#include "text/sorted_rows.h"
#include "text/utf8.h"

namespace {

// Hangul syllables are composed and decomposed by arithmetic (the Unicode
// Standard, chapter 3.12).
constexpr char32_t kSyllableFirst = 0xAC00;
constexpr char32_t kLeadingFirst = 0x1100;
constexpr char32_t kVowelFirst = 0x1161;
constexpr char32_t kTrailingBase = 0x11A7;  // one before the first trailing consonant
constexpr char32_t kLeadingCount = 19;
constexpr char32_t kVowelCount = 21;
constexpr char32_t kTrailingCount = 28;  // with "none"
// 588, which makes 11172 syllables in all, the last one U+D7A3.
constexpr char32_t kSyllablesPerLeading = kVowelCount * kTrailingCount;
constexpr char32_t kSyllableCount = kLeadingCount * kSyllablesPerLeading;

bool isSyllable(char32_t c) {
    return c >= kSyllableFirst && c < kSyllableFirst + kSyllableCount;
}

bool decomposeSyllable(char32_t c, std::u32string& out) {
    if (!isSyllable(c)) return false;
    // U+D55C has index 10588: leading 18, vowel 4 / 28 = 0 and trailing 4, so it becomes U+1112
    // U+1161 U+11AB.
    char32_t index = c - kSyllableFirst;
    out += kLeadingFirst + index / kSyllablesPerLeading;
    out += kVowelFirst + index % kSyllablesPerLeading / kTrailingCount;
    if (index % kTrailingCount != 0) out += kTrailingBase + index % kTrailingCount;
    return true;
}

// The syllable leading consonant + vowel or syllable + trailing consonant
// make; 0 when they make none.
char32_t composeSyllable(char32_t first, char32_t second) {
    if (first >= kLeadingFirst && first < kLeadingFirst + kLeadingCount && second >= kVowelFirst &&
        second < kVowelFirst + kVowelCount) {
        return kSyllableFirst +
               ((first - kLeadingFirst) * kVowelCount + (second - kVowelFirst)) * kTrailingCount;
    }
    // Only a syllable that has no trailing consonant yet can take one: U+D558 and U+11AB make
    // U+D55C, which takes no more.
    bool withoutTrailing = isSyllable(first) && (first - kSyllableFirst) % kTrailingCount == 0;
    // kTrailingBase itself must stay excluded: it would give first back as a composite, and
    // composed would then drop the second character.
    if (withoutTrailing && second > kTrailingBase && second < kTrailingBase + kTrailingCount)
        return first + (second - kTrailingBase);
    return 0;
}

void appendDecomposed(char32_t c, bool compatibility, std::u32string& out) {
    if (decomposeSyllable(c, out)) return;
    const Decomposition* row =
        compatibility ? findRow(kCompatibilityDecompositions, kCompatibilityDecompositionCount, c)
                      : nullptr;
    // A miss in the compatibility table only means that the character has no separate row there,
    // so the canonical table is asked for both kinds.
    if (row == nullptr) row = findRow(kCanonicalDecompositions, kCanonicalDecompositionCount, c);
    if (row == nullptr) {
        out += c;
        return;
    }
    // One lookup is enough, as the pool holds full decompositions; their order is left to
    // orderCanonically.
    out.append(kDecompositionPool + row->start, row->length);
}

// Sorts each run of non-starters by combining class, keeping the order of
// equal ones: the canonical order.
void orderCanonically(std::u32string& text) {
    std::size_t at = 0;
    while (at < text.size()) {
        if (combiningClass(text[at]) == 0) {
            ++at;
            continue;
        }
        std::size_t end = at;
        while (end < text.size() && combiningClass(text[end]) != 0) ++end;
        // The sort has to be stable, since marks of equal class in another order are a different
        // text. After "a", U+0301 (230) and U+0323 (220) change places.
        std::stable_sort(text.begin() + at, text.begin() + end, [](char32_t a, char32_t b) {
            return combiningClass(a) < combiningClass(b);
        });
        at = end;
    }
}

// The primary composite of first and second; 0 when they have none.
char32_t compositeOf(char32_t first, char32_t second) {
    if (char32_t syllable = composeSyllable(first, second)) return syllable;
    const Composition* end = kCompositions + kCompositionCount;
    const Composition* row = std::lower_bound(
        kCompositions, end, std::pair(first, second), [](const Composition& r, auto pair) {
            // This must match the order the table is sorted in: by first, then by second.
            return r.first < pair.first || (r.first == pair.first && r.second < pair.second);
        });
    // lower_bound may stop at the end or at the row of a later pair, so both characters are
    // compared again.
    return row != end && row->first == first && row->second == second ? row->composite : 0;
}

// Composes a canonically ordered text: each character with the last starter
// before it, unless a character between them blocks it (one of class 0, or
// of a class not below its own).
std::u32string composed(const std::u32string& text) {
    std::u32string out;
    out.reserve(text.size());
    // Until a starter has been seen there is nothing to compose with, and leading marks are copied
    // as they are.
    std::size_t starter = std::u32string::npos;
    unsigned lastClass = 0;
    for (char32_t c : text) {
        unsigned cc = combiningClass(c);
        if (starter != std::u32string::npos) {
            // A character right after the starter is never blocked, so two starters can compose,
            // as Hangul vowels need. In "a" U+0323 U+0302 the first mark gives U+1EA1, nothing is
            // left in between, and the second gives U+1EAD.
            bool blocked = out.size() > starter + 1 && (lastClass == 0 || lastClass >= cc);
            char32_t composite = blocked ? 0 : compositeOf(out[starter], c);
            if (composite != 0) {
                out[starter] = composite;
                // lastClass stays as it was: a character absorbed into the starter is not in out
                // and blocks nothing.
                continue;
            }
        }
        // Set before c is appended, while out.size() is still the index c will get.
        if (cc == 0) starter = out.size();
        lastClass = cc;
        out += c;
    }
    return out;
}

bool isCompositionSecond(char32_t c) {
    // Hangul vowels and trailing consonants are checked by range because the tables leave out
    // Hangul.
    if (c >= kVowelFirst && c < kVowelFirst + kVowelCount) return true;
    if (c > kTrailingBase && c < kTrailingBase + kTrailingCount) return true;
    return std::binary_search(kCompositionSeconds, kCompositionSeconds + kCompositionSecondCount,
                              c);
}

}  // namespace

unsigned combiningClass(char32_t character) {
    const CombiningClassRun* run = findRun(kCombiningClasses, kCombiningClassRunCount, character);
    return run != nullptr ? run->combiningClass : 0;
}

std::u32string normalised(std::u32string_view text, NormalForm form) {
    bool compatibility = form == NormalForm::kNfkd || form == NormalForm::kNfkc;
    std::u32string decomposed;
    decomposed.reserve(text.size());
    for (char32_t c : text) appendDecomposed(c, compatibility, decomposed);
    orderCanonically(decomposed);
    if (form == NormalForm::kNfd || form == NormalForm::kNfkd) return decomposed;
    return composed(decomposed);
}

bool startsComposition(char32_t character) {
    // Below U+0300 Unicode has no mark, nothing that composes with what comes
    // before it and nothing that composing changes.
    if (character < 0x300) return true;
    if (combiningClass(character) != 0 || isCompositionSecond(character)) return false;
    // A starter without a decomposition is its own, and composes into itself.
    if (!isSyllable(character) &&
        findRow(kCanonicalDecompositions, kCanonicalDecompositionCount, character) == nullptr)
        return true;
    // Syllables and starters with a decomposition are tried out: U+1EA1 comes back as itself,
    // while U+212B comes back as U+00C5 and is refused.
    std::u32string alone(1, character);
    std::u32string decomposed = normalised(alone, NormalForm::kNfd);
    return combiningClass(decomposed[0]) == 0 && !isCompositionSecond(decomposed[0]) &&
           composed(decomposed) == alone;
}

std::string composedText(std::string_view utf8) {
    if (std::all_of(utf8.begin(), utf8.end(),
                    [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        return std::string(utf8);
    std::string out;
    out.reserve(utf8.size());
    std::u32string part;
    auto finishPart = [&] {
        if (part.empty()) return;
        // A single character that startsComposition accepts is already composed, which spares the
        // common case a normalisation.
        if (part.size() != 1 || !startsComposition(part[0]))
            part = normalised(part, NormalForm::kNfc);
        for (char32_t c : part) appendUtf8(c, out);
        part.clear();
    };
    for (std::size_t at = 0; at < utf8.size();) {
        char32_t c = 0;
        std::size_t length = decodeUtf8(utf8, at, c);
        if (length == 0) {
            // The part before the bad byte has to be written first to keep the order, and nothing
            // composes across that byte.
            finishPart();
            out += utf8[at++];
            continue;
        }
        // The cut comes before c is added: "e" opens a part, U+0301 joins it, and the next letter
        // sends both off as U+00E9.
        if (startsComposition(c)) finishPart();
        part += c;
        at += length;
    }
    finishPart();
    return out;
}
