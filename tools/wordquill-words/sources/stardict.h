#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "sources/source_file.h"
#include "store/entry.h"

// What a StarDict dictionary held besides its entries, for the build report.
struct StarDictCounts {
    std::size_t records = 0;        // records of NAME.idx, each an entry
    std::size_t synonyms = 0;       // records of NAME.syn, each an entry with its record's meaning
    std::size_t skippedFields = 0;  // data fields that are not text: sounds, pictures, resources
                                    // and types this reader does not know
    std::size_t localeFields = 0;   // text fields of type l that are not UTF-8 (kept as they are)
};

// Reads a StarDict dictionary: ifo is NAME.ifo, with NAME.idx (or NAME.idx.gz),
// NAME.dict.dz (or NAME.dict) and, when present, NAME.syn beside it. Every
// record of the index becomes an entry, and so does every synonym, with the
// meaning of the record it names, opened by that record's headword on a line
// of its own unless the synonym is typed the same or the meaning opens with
// it already; numeric character references in headwords
// ("&#8217;") are decoded. A meaning is the record's text fields, each
// turned into plain text (markup_text.h) and begun on a line of its own; a
// phonetic field is written "/.../". info is set to the dictionary's name,
// author, email, website, date and description. Data outside the files' bounds
// is an error, never read: on failure sets error and returns false.
bool readStarDict(const std::filesystem::path& ifo, std::vector<Entry>& entries, std::string& info,
                  StarDictCounts& counts, std::string& error);

// The files of a StarDict dictionary as they lie on disk: the index and the
// data gzip or plain, the synonyms plain, when there are any.
struct StarDictFiles {
    SourceFile ifo;
    SourceFile idx;
    SourceFile dict;
    std::optional<SourceFile> syn;
};

// The same for the files' bytes. Records beyond the bounds of
// source_limits.h are a failure.
bool readStarDictFiles(const StarDictFiles& files, std::vector<Entry>& entries, std::string& info,
                       StarDictCounts& counts, std::string& error);
