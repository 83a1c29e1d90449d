#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// What the program will make of one word file, parsed the way the program
// parses it.
struct WordFileCheck {
    char letter = 'a';
    bool readable = false;  // false: the program cannot load it; problem says why
    std::string problem;
    std::size_t entries = 0;
    std::uint64_t textBytes = 0;  // the entries' words and meanings

    struct Record {
        std::size_t number = 0;  // from 1, in file order
        std::string word;
    };
    std::vector<Record> wrongLetter;  // words that do not begin with the letter
    // Words that hold a NUL byte: the list box shows them cut short there.
    std::vector<Record> wordsWithNul;
    // Entries whose meaning holds a NUL byte: the meaning box shows it cut
    // short there.
    std::vector<Record> meaningsWithNul;

    // Entries whose meaning is slow to show: a line longer than kSlowLineBytes
    // or more than kSlowMeaningBytes in all (text/long_lines.h). They are
    // shown whole, and do not fail the check.
    struct SlowMeaning {
        std::size_t number = 0;  // from 1, in file order
        std::string word;
        std::size_t bytes = 0;
        std::size_t longestLine = 0;
    };
    std::vector<SlowMeaning> slowMeanings;

    bool orderBroken = false;  // the first record that orders before the one before it:
    Record breakBefore;        // the earlier record
    Record breakAfter;         // the record that should have come before it

    // Bytes at the end that do not make a complete record: either a last record
    // without its closing "#" (the program still loads it as an entry) or
    // bytes after the last closing "#" with no "#" among them (dropped).
    std::size_t tailBytes = 0;
    bool tailIsUnclosedRecord = false;
};

// Checks the bytes of the word file of letter, parsed as the program parses
// them.
WordFileCheck checkWordFileBytes(char letter, std::string_view bytes);

// A file the program cannot load, and why.
WordFileCheck unloadableWordFile(char letter, std::string problem);

// True when the program loads the file and finds every word in it.
bool passes(const WordFileCheck& check);

// What the entries of a checked file cost the program to load, by the rule
// of store/load_limits.h: their words and meanings and kProgramEntryCost
// each.
std::uint64_t loadCost(const WordFileCheck& check);
