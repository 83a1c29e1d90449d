#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "store/entry.h"

// Reads a WordNet 3.0 database (index.noun, data.noun and the same for verb,
// adj and adv) from dir. Each lemma becomes one entry, underscores shown as
// spaces; its meaning lists all its senses, nouns first, then verbs,
// adjectives and adverbs, each in WordNet's own order, one per line with CR LF
// between: "1. (noun) gloss". license is set to the license text the index
// files carry in their header. On failure sets error and returns false.
bool readWordNet(const std::filesystem::path& dir, std::vector<Entry>& entries,
                 std::string& license, std::string& error);
