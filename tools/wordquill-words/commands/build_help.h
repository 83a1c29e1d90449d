#pragma once

#include <string>

// The text of build --help: the one full statement of what a build does,
// each source format's part taken from its row of sourceFormats().
std::string buildHelp();
