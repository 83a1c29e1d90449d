#include "text/code_page_tables.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "text/code_page_lookup.h"
#include "text/normalisation.h"

namespace {

bool isLeftOut(char32_t c) {
    return (c >= 0x80 && c <= 0x9F) || (c >= 0xE000 && c <= 0xF8FF) ||
           (c >= 0xFDD0 && c <= 0xFDEF) || c >= 0xFFFE;
}

// Each table is sorted, beyond ASCII, free of what no dictionary should put
// on the screen, and writes no two characters alike: a table of round trips.
TEST(CodePageTables, HoldEachCharacterOnceAsBytesOfItsOwn) {
    ASSERT_EQ(kCodePageTableCount, 11u);
    for (std::size_t t = 0; t < kCodePageTableCount; ++t) {
        const CodePageTable& table = kCodePageTables[t];
        if (t > 0) {
            EXPECT_LT(kCodePageTables[t - 1].number, table.number);
        }
        EXPECT_EQ(findCodePageTable(table.number), &table);
        std::set<unsigned> bytesSeen;
        for (std::size_t i = 0; i < table.pairCount; ++i) {
            const CodePagePair& pair = table.pairs[i];
            if (i > 0) {
                EXPECT_LT(table.pairs[i - 1].character, pair.character) << table.number;
            }
            EXPECT_GE(pair.character, 0x80) << table.number;
            EXPECT_FALSE(isLeftOut(pair.character)) << table.number << " " << pair.character;
            EXPECT_TRUE(pair.bytes >= 0x80 && (pair.bytes < 0x100 || pair.bytes >= 0x8100))
                << table.number << " " << pair.bytes;
            EXPECT_TRUE(bytesSeen.insert(pair.bytes).second) << table.number << " " << pair.bytes;
        }
    }
}

// A one-way pair writes the bytes of a character the table holds, and what
// Windows shows for them is that character; the one it stands for is not in
// the table.
TEST(CodePageTables, WriteOneWayOnlyTheBytesOfACharacterTheyHold) {
    for (std::size_t i = 0; i < kOneWayPairCount; ++i) {
        const OneWayPair& pair = kOneWayPairs[i];
        if (i > 0) {
            const OneWayPair& before = kOneWayPairs[i - 1];
            EXPECT_TRUE(before.codePage < pair.codePage ||
                        (before.codePage == pair.codePage && before.character < pair.character))
                << pair.codePage << " " << pair.character;
        }
        const CodePageTable* table = findCodePageTable(pair.codePage);
        ASSERT_NE(table, nullptr) << pair.codePage;
        std::string bytes;
        EXPECT_FALSE(appendHeldBytes(*table, pair.character, bytes)) << pair.character;
        std::string shown;
        ASSERT_TRUE(appendHeldBytes(*table, pair.shown, shown)) << pair.shown;
        std::string written;
        ASSERT_TRUE(appendOneWayBytes(*table, pair.character, written));
        EXPECT_EQ(written, shown) << pair.codePage << " " << pair.character;
    }
}

// Composing turns some characters a table holds into others it lacks (the
// Angstrom sign into the letter Å): each of those is written one way as the
// bytes of the character it came from, so that composing loses nothing.
TEST(CodePageTables, WriteOneWayWhatComposingMakesOfTheirCharacters) {
    std::size_t found = 0;
    for (std::size_t t = 0; t < kCodePageTableCount; ++t) {
        const CodePageTable& table = kCodePageTables[t];
        for (std::size_t i = 0; i < table.pairCount; ++i) {
            std::u32string alone(1, table.pairs[i].character);
            std::u32string composed = normalised(alone, NormalForm::kNfc);
            std::string bytes;
            if (composed.size() != 1 || composed == alone ||
                appendHeldBytes(table, composed[0], bytes))
                continue;
            ++found;
            ASSERT_TRUE(appendOneWayBytes(table, composed[0], bytes))
                << table.number << " " << static_cast<unsigned>(composed[0]);
            std::string own;
            appendPairBytes(table.pairs[i].bytes, own);
            EXPECT_EQ(bytes, own) << table.number << " " << static_cast<unsigned>(composed[0]);
        }
    }
    EXPECT_EQ(found, 3u);  // 932's Angstrom sign and two of IBM's ideographs
}

}  // namespace
