#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/dictd_number.h"

// Small dictd dictionaries written by the tests.

struct Definition {
    // moreColumns: what the index line holds after the length, as dictd
    // indexes may carry more columns ("\tQuill" for the headword as written).
    Definition(std::string headword, std::string text, std::string moreColumns = "")
        : headword(std::move(headword)),
          text(std::move(text)),
          moreColumns(std::move(moreColumns)) {}

    std::string headword;
    std::string text;
    std::string moreColumns;
};

// Writes name.index and the definitions, compressed with zlib as dictzip
// files are, or plain.
void writeDictd(const std::filesystem::path& base, const std::vector<Definition>& definitions,
                bool compressed);
