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

// One letter list per lower-case letter a to z, in the order of the letters.
constexpr int kLetterCount = 26;
using WordStore = std::array<LetterList, kLetterCount>;

// The index of the letter list of byte c, or -1 when c is not one of a to z:
// a plain range test on the byte, so upper case and 0x80 to 0xFF are outside.
constexpr int letterIndex(char c) {
    return c >= 'a' && c <= 'z' ? c - 'a' : -1;
}

// The letter whose list stands at index, 0 to kLetterCount - 1.
constexpr char letterAt(int index) {
    return static_cast<char>('a' + index);
}

// The whole dictionary: filled once by importWords, only read afterwards.
extern WordStore wordStore;
