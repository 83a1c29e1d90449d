#include "text/unicode_letters.h"

#include <iterator>

#include "text/ascii_case.h"
#include "text/sorted_rows.h"
#include "text/unicode_tables.h"
#include "text/utf8.h"

namespace {

// Letters that Unicode does not decompose but that a reader knows by a plain
// letter, sorted by character.
const BaseLetters kPlainLetters[] = {
    {0x00C6, {'A', 'E'}}, {0x00D0, {'D'}},      {0x00D8, {'O'}},      {0x00DE, {'T', 'H'}},
    {0x00DF, {'s', 's'}}, {0x00E6, {'a', 'e'}}, {0x00F0, {'d'}},      {0x00F8, {'o'}},
    {0x00FE, {'t', 'h'}}, {0x0110, {'D'}},      {0x0111, {'d'}},      {0x0126, {'H'}},
    {0x0127, {'h'}},      {0x0131, {'i'}},      {0x0138, {'k'}},      {0x0141, {'L'}},
    {0x0142, {'l'}},      {0x0152, {'O', 'E'}}, {0x0153, {'o', 'e'}}, {0x0166, {'T'}},
    {0x0167, {'t'}},      {0x0180, {'b'}},      {0x0192, {'f'}},      {0x01E4, {'G'}},
    {0x01E5, {'g'}},      {0x0268, {'i'}},      {0x1E9E, {'S', 'S'}},
};

// The typographic marks that stand for a character of a keyboard, and that
// character (or three, for the ellipsis), sorted by character. Only marks:
// a letter that a keyboard lacks ("ø", Hawaiian's "ʻ") is none.
const BaseLetters kTypographicMarks[] = {
    {0x00A0, {' '}},   // no-break space
    {0x02BC, {'\''}},  // modifier letter apostrophe, an apostrophe in the sources
    {0x02C8, {'\''}},  // the stress mark, which some sources write for an apostrophe
    {0x2010, {'-'}},  {0x2011, {'-'}},  {0x2012, {'-'}},           {0x2013, {'-'}},
    {0x2014, {'-'}},  {0x2015, {'-'}},  {0x2018, {'\''}},          {0x2019, {'\''}},
    {0x201A, {'\''}}, {0x201B, {'\''}}, {0x201C, {'"'}},           {0x201D, {'"'}},
    {0x201E, {'"'}},  {0x201F, {'"'}},  {0x2026, {'.', '.', '.'}},  // horizontal ellipsis
    {0x2032, {'\''}},                                               // prime
    {0x2033, {'"'}},                                                // double prime
    {0x2044, {'/'}},                                                // fraction slash
    {0x2212, {'-'}},                                                // minus sign
};

std::u32string_view lettersOf(const BaseLetters& row) {
    std::size_t count = 0;
    while (count < std::size(row.base) && row.base[count] != 0) ++count;
    return std::u32string_view(row.base, count);
}

}  // namespace

char32_t lowerCase(char32_t character) {
    if (character < 0x80) {
        return static_cast<unsigned char>(lowerAscii(static_cast<char>(character)));
    }
    const CaseMapping* row = findRow(kLowerCases, kLowerCaseCount, character);
    return row ? row->lower : character;
}

std::string lowerCaseText(std::string_view utf8) {
    return mappedUtf8(
        utf8, [](char32_t character, std::string& out) { appendUtf8(lowerCase(character), out); });
}

std::u32string_view baseLetters(char32_t character) {
    if (character < 0x80) return {};
    if (std::u32string_view typed = keyboardForm(character); !typed.empty()) return typed;
    if (const BaseLetters* row = findRow(kPlainLetters, std::size(kPlainLetters), character))
        return lettersOf(*row);
    if (const BaseLetters* row = findRow(kBaseLetters, kBaseLetterCount, character))
        return lettersOf(*row);
    return {};
}

std::u32string_view keyboardForm(char32_t character) {
    const BaseLetters* row = findRow(kTypographicMarks, std::size(kTypographicMarks), character);
    return row ? lettersOf(*row) : std::u32string_view();
}

bool isCombiningMark(char32_t character) {
    return findRun(kCombiningMarks, kCombiningMarkRunCount, character) != nullptr;
}
