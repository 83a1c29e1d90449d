#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

// Small StarDict dictionaries written by the tests.

struct StarDictField {
    char type;
    std::string bytes;
};

struct StarDictRecord {
    std::string word;
    std::vector<StarDictField> fields;
};

struct StarDictLayout {
    // Leave the type letters out of the data and name them in the .ifo's
    // sametypesequence (every record then has the same types).
    bool sameTypes = false;
    bool compressed = false;  // NAME.idx.gz and NAME.dict.dz instead of NAME.idx and NAME.dict
    bool offsets64 = false;   // version 3.0.0 with idxoffsetbits=64
    std::vector<std::pair<std::string, unsigned>> synonyms;  // word, record number
    bool synonymCount = true;  // the .ifo gives synwordcount, which it may leave out
    std::string extraIfo;      // more "key=value\n" lines
};

// The 32-bit big-endian bytes of number.
std::string bigEndian32(unsigned long long number);

// Writes base.ifo, base.idx, base.dict (or their compressed forms) and
// base.syn when there are synonyms. Returns the path of base.ifo.
std::filesystem::path writeStarDict(const std::filesystem::path& base,
                                    const std::vector<StarDictRecord>& records,
                                    const StarDictLayout& layout);
