/*
 * Answers lookups in the sorted code page tables by binary search and writes the bytes found.
 * findCodePageTable picks the table that the append functions then take; both of those hand their
 * packed value to appendPairBytes, and leave out untouched when they find nothing.
 */
#include "text/code_page_lookup.h"

#include <algorithm>

#include "text/sorted_rows.h"

const CodePageTable* findCodePageTable(unsigned number) {
    const CodePageTable* end = kCodePageTables + kCodePageTableCount;
    const CodePageTable* table =
        std::lower_bound(kCodePageTables, end, number,
                         [](const CodePageTable& t, unsigned n) { return t.number < n; });
    return table != end && table->number == number ? table : nullptr;
}

std::string codePageNumbers() {
    std::string numbers;
    for (std::size_t i = 0; i < kCodePageTableCount; ++i)
        numbers += (i > 0 ? ", " : "") + std::to_string(kCodePageTables[i].number);
    return numbers;
}

void appendPairBytes(unsigned bytes, std::string& out) {
    // 0x8191 becomes 0x81 then 0x91; 0xAA is written as one byte.
    if (bytes > 0xFF) out += static_cast<char>(bytes >> 8);
    out += static_cast<char>(bytes & 0xFF);
}

bool appendHeldBytes(const CodePageTable& table, char32_t character, std::string& out) {
    // The tables hold nothing below 0x80, so ASCII is answered without a search.
    if (character < 0x80) {
        out += static_cast<char>(character);
        return true;
    }
    const CodePagePair* pair = findRow(table.pairs, table.pairCount, character);
    if (pair == nullptr) return false;
    appendPairBytes(pair->bytes, out);
    return true;
}

bool appendOneWayBytes(const CodePageTable& table, char32_t character, std::string& out) {
    const OneWayPair* end = kOneWayPairs + kOneWayPairCount;
    const OneWayPair* pair = std::lower_bound(
        kOneWayPairs, end, std::pair(table.number, character), [](const OneWayPair& p, auto key) {
            return p.codePage < key.first || (p.codePage == key.first && p.character < key.second);
        });
    // lower_bound gives the first row not below the key, perhaps another character's: 0x00A2 in
    // 1250 lands on the row of 0x0218.
    if (pair == end || pair->codePage != table.number || pair->character != character) return false;
    appendPairBytes(pair->bytes, out);
    return true;
}
