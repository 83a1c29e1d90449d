#pragma once

#include <string>
#include <vector>

// The source's own text of a dictd entry, read straight from NAME.index and
// NAME.dict.dz (or NAME.dict) with zlib itself, none of the tool's reading
// code, to hold the program's window against.

// Sets texts[i] to the UTF-8 definitions of every index line whose headword
// is words[i], A-Z taken as a-z, in the index's order (none where the index
// has no such line). index is a path of this process. On failure sets error
// and returns false.
bool readDictdDefinitions(const std::string& index, const std::vector<std::string>& words,
                          std::vector<std::vector<std::string>>& texts, std::string& error);
