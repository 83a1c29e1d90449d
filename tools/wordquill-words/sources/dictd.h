#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "sources/source_file.h"
#include "store/entry.h"

// Reads a dictionary in the dictd format: index is NAME.index, whose lines
// are headword TAB offset TAB length (offset and length in dictd's base 64),
// and the definitions are in NAME.dict.dz (dictzip, read with zlib) or
// NAME.dict beside it. Each index line becomes one entry; its meaning is the
// definition with line breaks as CR LF and the blank lines at its ends
// dropped. dictd's own entries ("00-database-..." and "00database...") are
// no words: info is set to the text of 00-database-info, where dictionaries
// name their source and license. A database without the entry
// 00-database-utf8 is 8-bit text: eightBit is set and its text is read as
// Windows-1252 (eightBitToUtf8). On failure sets error and returns false.
bool readDictd(const std::filesystem::path& index, std::vector<Entry>& entries, std::string& info,
               bool& eightBit, std::string& error);

// The same for the index's and the definitions file's bytes (the latter as it
// lies on disk, gzip or plain). Entries and definitions beyond the bounds of
// source_limits.h are a failure.
bool readDictdFiles(const SourceFile& index, const SourceFile& definitions,
                    std::vector<Entry>& entries, std::string& info, bool& eightBit,
                    std::string& error);

// Decodes a number in dictd's base 64 (A-Z a-z 0-9 + /, most significant
// digit first). False on an empty text, another character, or overflow.
bool decodeDictdNumber(std::string_view text, unsigned long long& number);
