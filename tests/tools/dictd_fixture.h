#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

// Small dictd dictionaries written by the tests.

// number as a dictd index writes offsets and lengths: base 64, "A" to "/".
std::string dictdNumber(unsigned long long number);

struct Definition {
    std::string headword;
    std::string text;
};

// Writes name.index and the definitions, compressed with zlib as dictzip
// files are, or plain.
void writeDictd(const std::filesystem::path& base, const std::vector<Definition>& definitions,
                bool compressed);
