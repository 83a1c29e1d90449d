#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "sources/source.h"
#include "sources/source_file.h"

// Reads a StarDict dictionary: ifo is NAME.ifo, with NAME.idx (or .idx.gz),
// NAME.dict.dz (or .dict) and, when present, NAME.syn beside it. Every record
// of the index becomes an entry, its meaning the text of its fields
// (stardict_record.h); every synonym becomes an entry that shares its
// record's meaning (SourceEntry::synonymOf). Numeric character references in
// headwords are decoded. The notice is the .ifo's infoText. On failure sets
// error and returns false.
bool readStarDict(const std::filesystem::path& ifo, ReadSource& source, std::string& error);

// The files of a StarDict dictionary as they lie on disk: the index and the
// data gzip or plain, the synonyms plain, when there are any.
struct StarDictFiles {
    SourceFile ifo;
    SourceFile idx;
    SourceFile dict;
    std::optional<SourceFile> syn;
};

// The same for the files' bytes.
bool readStarDictFiles(const StarDictFiles& files, ReadSource& source, std::string& error);
