#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tests/tools/build_expectations.h"

// Dictionaries as a stranger on the web might hand them to the tool: files
// that inflate to gigabytes, claim gigabytes, or point many entries at one
// huge text; a FIFO or a device where a file should be, a source that gives
// no word, names that hold escape sequences; and the lists a Windows user
// writes, saved by Notepad as UTF-16. Each is written at run time and takes
// little disk: large files are sparse, and gzip bombs are one small member
// written again and again. The hostile source test builds each one (and the
// Windows tests some against wordquill-words.exe itself); hostile-sources
// writes them for bench/hostile_sources.sh.
struct HostileSource {
    const char* name;  // also the test case's name
    // Writes the source into dir; returns the build's source arguments, such
    // as {"--dictd", "DIR/bomb.index"}.
    std::vector<std::string> (*write)(const std::filesystem::path& dir);
    // What the build's one line of message holds: the file and the problem;
    // for a source that builds, lines its report holds.
    std::vector<std::string> expected;
    // For a source that builds, every word the words folder must then hold;
    // empty for one that must fail.
    std::vector<ExpectedWord> words = {};
    // Run against wordquill-words.exe too, by the Windows tests.
    bool asProgramToo = false;
};

const std::vector<HostileSource>& hostileSources();
