#pragma once

#include <iosfwd>

#include "commands/build_options.h"
#include "filing/filing.h"
#include "sources/source.h"
#include "text/code_page.h"

// Writes what a build did to out: what it read, the reader's own lines, what
// it wrote, and each thing the filing and the conversion counted.
void reportBuild(const BuildOptions& options, const ReadSource& source, const FilingCounts& counts,
                 const Conversion& conversion, std::ostream& out);
