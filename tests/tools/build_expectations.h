#pragma once

#include <filesystem>
#include <string>
#include <vector>

// A word the built files must hold, with its meaning, both in code page 1252.
struct ExpectedWord {
    std::string word;
    std::string meaning;
};

// Checks a words folder the tool built: check passes on it, it loads with
// importWords, searchPrefix finds every expected word with its meaning, and
// it holds no other words.
void expectBuiltWords(const std::filesystem::path& words,
                      const std::vector<ExpectedWord>& expected);
