#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "sources/source.h"
#include "sources/source_file.h"

// Reads a dictd dictionary: index is NAME.index, whose lines are headword TAB
// offset TAB length (in dictd's base 64) into NAME.dict.dz (dictzip) or
// NAME.dict beside it. Each index line but dictd's own "00-database-..."
// entries becomes one entry; the notice is the text of 00-database-info. A
// database without 00-database-utf8 is read as Windows-1252, as a line of the
// report says. On failure sets error and returns false.
bool readDictd(const std::filesystem::path& index, ReadSource& source, std::string& error);

// The same for the index's and the definitions file's bytes (the latter as it
// lies on disk, gzip or plain).
bool readDictdFiles(const SourceFile& index, const SourceFile& definitions, ReadSource& source,
                    std::string& error);

// Decodes a number in dictd's base 64 (A-Z a-z 0-9 + /, most significant
// digit first). False on an empty text, another character, or overflow.
bool decodeDictdNumber(std::string_view text, unsigned long long& number);
