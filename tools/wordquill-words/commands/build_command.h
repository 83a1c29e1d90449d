#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "commands/build_options.h"
#include "filing/filing.h"
#include "text/code_page.h"

// What a build did, for pack, which writes the README of the words it built.
struct BuildOutcome {
    BuildOptions options;
    FilingCounts counts;
    Conversion conversion;
    bool noticeWritten = false;  // the source's notice, beside the word files
};

// runBuild, setting outcome when it succeeds.
int runBuild(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
             BuildOutcome& outcome);
