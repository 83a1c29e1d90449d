#pragma once

#include <filesystem>
#include <string>

#include "tests/packs/source_text.h"

// Reads a WordNet 3.0 database (index.noun, data.noun, noun.exc and the same
// for verb, adj and adv) with code of the check's own, making the entries the
// build's help states: one per lemma, its senses numbered one per line,
// nouns first, each "N. (noun) the synset's other words: its gloss", then an
// "Also: ..." line for each base the exception lists make it a form of; and
// one per irregular form that is no lemma, for each base its phrase and the
// base's senses of that part of speech. On failure sets error and returns
// false.
bool readWordNetTexts(const std::filesystem::path& dir, SourceTexts& texts, std::string& error);
