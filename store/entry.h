#pragma once

#include <array>
#include <string>
#include <vector>

// One dictionary record: the bytes before its first '#' and those between its
// first and second '#', exactly as they stand in the word file.
struct Entry {
    std::string word;
    std::string meaning;
};

inline bool operator==(const Entry& a, const Entry& b) {
    return a.word == b.word && a.meaning == b.meaning;
}

// The entries of one word file, in the order of its records.
using LetterList = std::vector<Entry>;

// One letter list per lower-case letter: the list of byte c stands at c - 'a'.
constexpr int kLetterCount = 26;
using WordStore = std::array<LetterList, kLetterCount>;

// The whole dictionary: filled once by importWords, only read afterwards.
extern WordStore wordStore;
