#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

#include "filing/repairs.h"
#include "sources/source_formats.h"
#include "text/code_page.h"
#include "text/romanisation.h"

struct BuildOptions {
    const SourceFormat* format = nullptr;
    std::filesystem::path source;
    std::filesystem::path out;
    CodePage codePage;
    std::filesystem::path pronunciationKey;  // where to write the key to the X-SAMPA used
    std::filesystem::path irregularForms;    // WordNet's exception lists, for English headwords
    std::vector<Repair> repairs;
    Romanisation romanisation = Romanisation::kNone;  // headwords of another script
};

// Reads build's arguments: one source, its option taken from
// sourceFormats(), then --out, --codepage and the others build --help
// names, each "--name value" or "--name=value", each but --repair at most
// once, and none with an empty value. On a mistake writes it to err and
// returns false.
bool parseBuildOptions(const std::vector<std::string>& args, BuildOptions& options,
                       std::ostream& err);
