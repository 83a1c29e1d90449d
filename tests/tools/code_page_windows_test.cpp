// Every entry of the code page tables held against Windows' own conversion
// (run under Wine by the tests), with no best fit: what Windows writes and
// reads back, what it shows for the bytes of a one-way pair, and that it
// holds no printable character a table lacks.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "text/code_page_lookup.h"
#include "text/code_page_tables.h"

namespace {

// The bytes Windows writes for character; false when it writes none.
bool windowsBytes(unsigned codePage, char16_t character, std::string& bytes) {
    wchar_t wide = static_cast<wchar_t>(character);
    char out[8];
    BOOL usedDefault = FALSE;
    // With no best fit, Windows writes its default character for one the page lacks and still
    // returns a positive length, so usedDefault is what tells that replacement from a true "?".
    int length = WideCharToMultiByte(codePage, WC_NO_BEST_FIT_CHARS, &wide, 1, out, sizeof out,
                                     nullptr, &usedDefault);
    if (length <= 0 || usedDefault) return false;
    bytes.assign(out, static_cast<std::size_t>(length));
    return true;
}

// What Windows reads bytes as; empty when they are not a character of it.
std::u16string windowsCharacters(unsigned codePage, const std::string& bytes) {
    wchar_t wide[8];
    // The flag makes the call return 0 for bytes the page does not define, and that 0 becomes the
    // empty string.
    int length = MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, bytes.data(),
                                     static_cast<int>(bytes.size()), wide, 8);
    return length > 0 ? std::u16string(wide, wide + length) : std::u16string();
}

std::string pairBytes(unsigned bytes) {
    std::string out;
    appendPairBytes(bytes, out);
    return out;
}

TEST(CodePageWindows, WritesAndReadsEveryPairAsTheTableSays) {
    std::size_t checked = 0;
    for (std::size_t t = 0; t < kCodePageTableCount; ++t) {
        const CodePageTable& table = kCodePageTables[t];
        for (char16_t c = 0; c < 0x80; ++c) {
            std::string bytes;
            // The expected string is built with an explicit length, so that U+0000 is compared as
            // one zero byte and not as an empty string.
            EXPECT_TRUE(windowsBytes(table.number, c, bytes) && bytes == std::string(1, char(c)))
                << table.number << " writes ASCII " << unsigned(c) << " otherwise";
        }
        for (std::size_t i = 0; i < table.pairCount; ++i) {
            const CodePagePair& pair = table.pairs[i];
            std::string bytes;
            EXPECT_TRUE(windowsBytes(table.number, pair.character, bytes))
                << table.number << " U+" << std::hex << unsigned(pair.character);
            EXPECT_EQ(bytes, pairBytes(pair.bytes))
                << table.number << " U+" << std::hex << unsigned(pair.character);
            EXPECT_EQ(windowsCharacters(table.number, pairBytes(pair.bytes)),
                      std::u16string(1, pair.character))
                << table.number << " reads " << std::hex << pair.bytes;
            ++checked;
        }
    }
    // The sum of pairCount over the tables, ASCII left out. It keeps an empty or shortened table
    // from passing unnoticed, and changes with each pair added or removed.
    EXPECT_EQ(checked, 8560u);
}

TEST(CodePageWindows, ShowsEachOneWayPairAsTheListSaysAndWritesNoneOfThem) {
    for (std::size_t i = 0; i < kOneWayPairCount; ++i) {
        const OneWayPair& pair = kOneWayPairs[i];
        EXPECT_EQ(windowsCharacters(pair.codePage, pairBytes(pair.bytes)),
                  std::u16string(1, pair.shown))
            << pair.codePage << " shows " << std::hex << pair.bytes;
        std::string bytes;
        // Windows shows pair.shown for these bytes but has none for pair.character, which is what
        // makes the pair one-way.
        EXPECT_FALSE(windowsBytes(pair.codePage, pair.character, bytes))
            << pair.codePage << " writes U+" << std::hex << unsigned(pair.character)
            << " itself: it belongs in the table";
    }
}

// Controls and ASCII, surrogates and private use (U+D800 to U+F8FF), and the noncharacters U+FDD0
// to U+FDEF, U+FFFE and U+FFFF.
bool isLeftOut(char32_t c) {
    return c < 0xA0 || (c >= 0xD800 && c <= 0xF8FF) || (c >= 0xFDD0 && c <= 0xFDEF) || c >= 0xFFFE;
}

TEST(CodePageWindows, HoldsNoPrintableCharacterTheTableLacks) {
    for (std::size_t t = 0; t < kCodePageTableCount; ++t) {
        const CodePageTable& table = kCodePageTables[t];
        std::size_t missing = 0;
        // The counter is wider than 16 bits because a char16_t would wrap from 0xFFFF to 0 and
        // never end the loop.
        for (char32_t c = 0xA0; c < 0x10000; ++c) {
            std::string bytes;
            // A character counts as held by Windows only if it survives the way out and back; one
            // that is read back as another is passed over.
            if (isLeftOut(c) || !windowsBytes(table.number, static_cast<char16_t>(c), bytes) ||
                windowsCharacters(table.number, bytes) != std::u16string(1, char16_t(c)))
                continue;
            std::string held;
            // Different bytes count as missing too. Past five the characters are counted but not
            // named: with 7 missing, five failures name one each and the check below gives the
            // total.
            if ((!appendHeldBytes(table, c, held) || held != bytes) && ++missing <= 5)
                ADD_FAILURE() << table.number << " holds U+" << std::hex << unsigned(c);
        }
        EXPECT_EQ(missing, 0u) << table.number;
    }
}

}  // namespace
