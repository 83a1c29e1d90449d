#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/dictd_number.h"

// Small dictd dictionaries written by the tests.

struct Definition {
    std::string headword;
    std::string text;
};

// Writes name.index and the definitions, compressed with zlib as dictzip
// files are, or plain.
void writeDictd(const std::filesystem::path& base, const std::vector<Definition>& definitions,
                bool compressed);
