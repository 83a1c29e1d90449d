#pragma once

#include <string>
#include <vector>

// The source's own text of a dictd entry, read straight from NAME.index and
// NAME.dict.dz (or NAME.dict) with zlib itself, none of the tool's reading
// code, to hold the program's window against.

// Sets texts to the UTF-8 definitions of every index line whose headword,
// with A-Z as a-z, is word, in the index's order. index is a path of this
// process. On failure sets error and returns false.
bool readDictdDefinitions(const std::string& index, const std::string& word,
                          std::vector<std::string>& texts, std::string& error);
