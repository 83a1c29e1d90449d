#pragma once

#include <filesystem>
#include <string>

#include "tests/packs/source_text.h"

// Reads a dictd dictionary, NAME.index with NAME.dict.dz or NAME.dict beside
// it, with zlib and code of the check's own: every index line but dictd's own
// "00-database..." entries is an entry, its definition's text read as UTF-8,
// or as Windows-1252 where the dictionary has no 00-database-utf8 entry. Each
// entry's word is the one the build's documented rule files it under: its
// key, or, where no key holds an ASCII sign, the headword its definition's
// first line spells when the key is empty or that headword less its
// punctuation. On failure sets error and returns false.
bool readDictdTexts(const std::filesystem::path& index, SourceTexts& texts, std::string& error);
