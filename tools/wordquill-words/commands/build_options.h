#pragma once

#include <cstddef>
#include <filesystem>
#include <iosfwd>
#include <string>
#include <string_view>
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

// Where an option's text begins on its line of build --help, and the columns
// it has there, of 80.
constexpr std::size_t kOptionTextColumn = 19;
constexpr std::size_t kOptionTextColumns = 80 - kOptionTextColumn;

// What an option's value names, which an empty value lacks.
enum class OptionValue { kFile, kFolder, kText };

// One option of build but the source's (those are the rows of
// sourceFormats()): the parser and build --help read the one table of them.
struct BuildOption {
    const char* name;      // "--codepage"
    const char* argument;  // what it takes, as the help names it: "N"
    OptionValue value;
    bool repeatable;  // given more than once, each time adding one (--repair)
    // Its text in build --help, lines of at most kOptionTextColumns, each
    // ending in a line feed; nullptr for --out, which the usage line names.
    std::string (*help)();
    // Takes value into options: false, with problem set, for a wrong one.
    bool (*set)(const std::string& value, BuildOptions& options, std::string& problem);
};

// Every option, in the order the help lists them.
const std::vector<BuildOption>& buildOptions();

// The option named name ("--codepage"), or nullptr.
const BuildOption* findBuildOption(std::string_view name);

// Reads build's arguments: one source, its option taken from
// sourceFormats(), then --out and the others of buildOptions(), each
// "--name value" or "--name=value", each but a repeatable one at most once,
// and none that names a file or a folder with an empty value. On a mistake writes it to err and
// returns false.
bool parseBuildOptions(const std::vector<std::string>& args, BuildOptions& options,
                       std::ostream& err);
