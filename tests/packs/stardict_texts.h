#pragma once

#include <filesystem>
#include <string>

#include "tests/packs/source_text.h"

// Reads a StarDict dictionary, NAME.ifo with NAME.idx (or .idx.gz),
// NAME.dict.dz (or .dict) and, when present, NAME.syn beside it, with zlib
// and code of the check's own: each record of the index is an entry, each
// text field of its data beginning a line of its meaning, as the build's help
// states: markup made plain text by the tool's rule for it
// (appendMarkupText), a phonetic field as "/.../", other fields left out;
// character references in headwords decoded. Each synonym is an entry with
// its record's lines. On failure sets error and returns false.
bool readStarDictTexts(const std::filesystem::path& ifo, SourceTexts& texts, std::string& error);
