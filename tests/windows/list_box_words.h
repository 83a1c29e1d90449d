#pragma once

#include <string>
#include <vector>

#include "store/entry.h"

// The words of entries as the word list shows them: a list box takes each
// item's text up to its first zero byte, so a word holding one shows only
// what comes before it.
inline std::vector<std::string> listBoxWords(const LetterList& entries) {
    std::vector<std::string> words;
    words.reserve(entries.size());
    for (const Entry& entry : entries) words.push_back(entry.word.substr(0, entry.word.find('\0')));
    return words;
}
