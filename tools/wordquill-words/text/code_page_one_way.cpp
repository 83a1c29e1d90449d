// The characters a code page lacks that it still writes, one way, as the
// bytes of a character it holds that a reader takes for the same: Windows
// shows that character for them. Each entry is checked under Wine against
// Windows' own conversion (tests/tools/code_page_windows_test.cpp). Windows'
// best fit is no guide: it writes "a" for "ä".
#include "text/code_page_tables.h"

// clang-format off
// Sorted by code page and character.
const OneWayPair kOneWayPairs[] = {
    // 932 has the full-width forms of these Latin-1 signs, which Japanese
    // text uses for them, and no others.
    {932, 0x00A2, 0x8191, 0xFFE0},  // ¢ as full-width ￠
    {932, 0x00A3, 0x8192, 0xFFE1},  // £ as full-width ￡
    {932, 0x00A5, 0x818F, 0xFFE5},  // ¥ as full-width ￥ (0x5C is the backslash)
    {932, 0x00A6, 0xFA55, 0xFFE4},  // ¦ as full-width ￤
    {932, 0x00AC, 0x81CA, 0xFFE2},  // ¬ as full-width ￢
    {932, 0x00AF, 0x8150, 0xFFE3},  // ¯ as full-width ￣
    // The middle dot as the katakana middle dot, the one 932 has.
    {932, 0x00B7, 0x8145, 0x30FB},  // · as ・
    // Canonically the same character: 932 has the Angstrom sign, which
    // composes into the letter.
    {932, 0x00C5, 0x81F0, 0x212B},  // Å as the Angstrom sign Å
    // JIS X 0208's own punctuation, which Microsoft's table reads as other
    // characters of the same look: the em dash (row 1, cell 29), the double
    // vertical line (1-34), the minus sign (1-61) and the wave dash (1-33).
    {932, 0x2014, 0x815C, 0x2015},  // — as the horizontal bar ―
    {932, 0x2016, 0x8161, 0x2225},  // ‖ as parallel to ∥
    {932, 0x2212, 0x817C, 0xFF0D},  // − as full-width hyphen-minus －
    {932, 0x301C, 0x8160, 0xFF5E},  // 〜 as full-width tilde ～, drawn as a wave
    // Two ideographs 932 has only as IBM's compatibility ideographs, which
    // are canonically the same.
    {932, 0x51DE, 0xFB58, 0xFA15},  // 凞 as 凞 U+FA15
    {932, 0x8612, 0xFB9F, 0xFA20},  // 蘒 as 蘒 U+FA20
    // Romanian writes s and t with a comma below; 1250 has only the older
    // cedilla forms, which Romanian was written with before Unicode told the
    // two apart, and which every Romanian reader reads as these letters.
    {1250, 0x0218, 0xAA, 0x015E},  // Ș as Ş
    {1250, 0x0219, 0xBA, 0x015F},  // ș as ş
    {1250, 0x021A, 0xDE, 0x0162},  // Ț as Ţ
    {1250, 0x021B, 0xFE, 0x0163},  // ț as ţ
    // 1254 has the cedilla s of Turkish, but no t with a cedilla.
    {1254, 0x0218, 0xDE, 0x015E},  // Ș as Ş
    {1254, 0x0219, 0xFE, 0x015F},  // ș as ş
};
// clang-format on
const std::size_t kOneWayPairCount = sizeof kOneWayPairs / sizeof kOneWayPairs[0];
