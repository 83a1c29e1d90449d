#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "sources/source.h"

// One format of source the build reads. A new format is one row of
// sourceFormats() and its reader.
struct SourceFormat {
    const char* option;       // the build's option for it, without "--": "dictd"
    const char* argument;     // what the option takes, as the help names it: "INDEX"
    const char* description;  // what the report and the usage call a source of it
    const char* noticeFile;   // the name its notice is written under beside the word files
    // What build --help says of it, lines of at most 61 columns, each ending
    // in a line feed.
    const char* help;
    bool (*read)(const std::filesystem::path& path, ReadSource& source, std::string& error);
};

// Every format, in the order the help lists them.
const std::vector<SourceFormat>& sourceFormats();

// The format whose option is option ("dictd"), or nullptr.
const SourceFormat* findSourceFormat(std::string_view option);
