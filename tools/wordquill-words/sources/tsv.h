#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "sources/source_file.h"
#include "store/entry.h"

// Reads a hand-written word list: one "word<TAB>meaning" per line. In a
// meaning, "\n" is a line break (written as CR LF), "\t" a tab and "\\" a
// backslash; any other backslash stays as it is. Empty lines are skipped, a
// CR before the line feed and a UTF-8 byte-order mark at the start are
// dropped. A line without a tab is an error. On failure sets error (with the
// line number) and returns false.
bool readTsv(const std::filesystem::path& file, std::vector<Entry>& entries, std::string& error);

// The same for the file's bytes. A line longer than an entry may be
// (source_limits.h), or more lines than a source may give, is a failure.
bool readTsvFile(const SourceFile& file, std::vector<Entry>& entries, std::string& error);
