#pragma once

#include <filesystem>
#include <string>

#include "sources/source.h"
#include "sources/source_file.h"

// Reads a hand-written word list, one "word<TAB>meaning" per line (the
// escapes of a meaning are build --help's). On failure sets error and
// returns false.
bool readTsv(const std::filesystem::path& file, ReadSource& source, std::string& error);

// The same for the file's bytes.
bool readTsvFile(const SourceFile& file, ReadSource& source, std::string& error);
