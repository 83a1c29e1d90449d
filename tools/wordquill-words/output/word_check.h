#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// What the program will make of one word file, read and parsed the way the
// program reads it.
struct WordFileCheck {
    char letter = 'a';
    bool readable = false;  // false: the program stops with "Importing Words Failed"
    std::size_t entries = 0;

    struct Record {
        std::size_t number = 0;  // from 1, in file order
        std::string word;
    };
    std::vector<Record> wrongLetter;  // words that do not begin with the letter

    bool orderBroken = false;  // the first record that orders before the one before it:
    Record breakBefore;        // the earlier record
    Record breakAfter;         // the record that should have come before it

    // Bytes at the end that do not make a complete record: either a last record
    // without its closing "#" (the program still loads it as an entry) or
    // bytes after the last closing "#" with no "#" among them (dropped).
    std::size_t tailBytes = 0;
    bool tailIsUnclosedRecord = false;
};

// Reads dir/<letter>.txt as the program reads words/<letter>.txt.
WordFileCheck checkWordFile(const std::filesystem::path& dir, char letter);

// The same for the bytes of a word file, parsed as the program parses them.
WordFileCheck checkWordFileBytes(char letter, std::string_view bytes);

// True when the program loads the file and finds every word in it.
bool passes(const WordFileCheck& check);
