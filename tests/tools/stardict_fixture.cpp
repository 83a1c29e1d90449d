/*
 * Builds the bytes of a StarDict dictionary in memory, then writes them out as its files. Each
 * record's fields are packed into one run of data for the .dict, and the index gets the word with
 * that run's offset and size. The .ifo text comes after the loop because it states the size of the
 * finished index.
 */
#include "tests/tools/stardict_fixture.h"

#include <gtest/gtest.h>

#include "tests/tools/tool_test_support.h"

namespace fs = std::filesystem;

namespace {

bool isUpper(char type) {
    return type >= 'A' && type <= 'Z';
}

// The .dict bytes of one record in the typed form or, with sameTypes, without
// type letters and with the last field running to the end.
std::string starDictData(const StarDictRecord& record, bool sameTypes) {
    std::string data;
    for (std::size_t i = 0; i < record.fields.size(); ++i) {
        const StarDictField& field = record.fields[i];
        // The index gives the size of the whole record, so its last field needs neither size nor
        // NUL: "ab" and "cd" of type m become "ab\0cd".
        bool last = sameTypes && i + 1 == record.fields.size();
        if (!sameTypes) data += field.type;
        if (isUpper(field.type) && !last) data += bigEndian32(field.bytes.size());
        data += field.bytes;
        if (!isUpper(field.type) && !last) data += '\0';
    }
    return data;
}

}  // namespace

// The highest byte goes first, so 258 gives 00 00 01 02; bits above the low 32 are dropped.
std::string bigEndian32(unsigned long long number) {
    std::string bytes;
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes += static_cast<char>((number >> shift) & 0xFF);
    return bytes;
}

fs::path writeStarDict(const fs::path& base, const std::vector<StarDictRecord>& records,
                       const StarDictLayout& layout) {
    std::string idx;
    std::string dict;
    for (const StarDictRecord& record : records) {
        std::string data = starDictData(record, layout.sameTypes);
        idx += record.word + '\0';
        // The upper half of a 64-bit offset, zero for data this small.
        if (layout.offsets64) idx += bigEndian32(0);
        // Must run before data is appended, while dict.size() is still this record's offset: runs
        // of 5 and 3 bytes start at 0 and 5.
        idx += bigEndian32(dict.size()) + bigEndian32(data.size());
        dict += data;
    }
    std::string ifo = "StarDict's dict ifo file\n";
    ifo += layout.offsets64 ? "version=3.0.0\nidxoffsetbits=64\n" : "version=2.4.2\n";
    // idxfilesize counts the index uncompressed, even when it is written as .idx.gz.
    ifo += "bookname=Test dictionary\nwordcount=" + std::to_string(records.size()) +
           "\nidxfilesize=" + std::to_string(idx.size()) + "\n";
    if (layout.sameTypes && !records.empty()) {
        ifo += "sametypesequence=";
        for (const StarDictField& field : records.front().fields) ifo += field.type;
        ifo += "\n";
    }
    if (!layout.synonyms.empty() && layout.synonymCount)
        ifo += "synwordcount=" + std::to_string(layout.synonyms.size()) + "\n";
    ifo += layout.extraIfo;

    const std::string name = base.string();
    writeBytes(name + ".ifo", ifo);
    if (layout.compressed) {
        writeBytes(name + ".idx.gz", gzipped(idx));
        writeBytes(name + ".dict.dz", gzipped(dict));
    } else {
        writeBytes(name + ".idx", idx);
        writeBytes(name + ".dict", dict);
    }
    if (!layout.synonyms.empty()) {
        std::string syn;
        // The record number is written as given, not checked against records.
        for (const auto& [word, record] : layout.synonyms) syn += word + '\0' + bigEndian32(record);
        writeBytes(name + ".syn", syn);
    }
    return name + ".ifo";
}
