#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "sources/source.h"
#include "sources/source_file.h"

// Reads a WordNet 3.0 database (index.noun, data.noun and the same for verb,
// adj and adv, with the exception lists noun.exc, verb.exc, adj.exc and
// adv.exc where they exist) from dir. Each lemma becomes one entry,
// underscores shown as spaces; its meaning lists all its senses, nouns first,
// then verbs, adjectives and adverbs, each in WordNet's own order, one per
// line with CR LF between: "1. (noun) quill pen: gloss", the synset's other
// words before the colon (senseText). An irregular form that is no lemma
// becomes an entry of its own: for each base, what it is of it and the base's
// senses of that part of speech ("plural of goose", then "1. (noun) ...");
// a form that is a lemma ends its meaning with a line "Also: form of the verb
// find" for each base (formPhrase). The notice is the license the index
// files carry in their header. On failure sets error and returns false.
bool readWordNet(const std::filesystem::path& dir, ReadSource& source, std::string& error);

// The files of a WordNet database, for noun, verb, adj and adv in this order
// (kPartsOfSpeech); an exception list may be missing.
struct WordNetFiles {
    SourceFile index[4];
    SourceFile data[4];
    std::optional<SourceFile> exceptions[4];
};

// The same for the files' bytes. Entries beyond the bounds of
// source_limits.h, and lines of more fields than kMaxLineFields, are a
// failure.
bool readWordNetFiles(const WordNetFiles& files, ReadSource& source, std::string& error);
