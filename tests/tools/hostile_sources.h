#pragma once

#include <filesystem>
#include <string>
#include <vector>

// Dictionaries as a stranger on the web might hand them to the tool: files
// that inflate to gigabytes, claim gigabytes, or point many entries at one
// huge text. Each is written at run time and takes little disk: large files
// are sparse, and gzip bombs are one small member written again and again.
// The hostile source test builds each one; hostile-sources writes them for
// bench/hostile_sources.sh.
struct HostileSource {
    const char* name;  // also the test case's name
    // Writes the source into dir; returns the build's source arguments, such
    // as {"--dictd", "DIR/bomb.index"}.
    std::vector<std::string> (*write)(const std::filesystem::path& dir);
    // What the build's one line of message holds: the file and the problem.
    std::vector<std::string> expected;
};

const std::vector<HostileSource>& hostileSources();
