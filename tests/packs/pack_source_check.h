#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "commands/build_options.h"
#include "tests/packs/pack_comparison.h"
#include "tests/packs/pack_expectations.h"

// The check of a pack against its source: the source read with the check's
// own code, what the build's documented rules make of each entry, and the
// pack's words folder (options.out) held against it; the build's report, when
// given, held against the check's counts.
struct SourceCheck {
    std::size_t entries = 0;         // read from the source
    std::size_t lines = 0;           // of the entries filed, each held against the pack
    std::size_t skipped = 0;         // distinct headwords that do not begin with a to z
    std::size_t words = 0;           // expected in the pack
    std::size_t irregularForms = 0;  // of them, irregular forms' own entries
    Comparison comparison;
    // What of the pack's expectations, when given, the pack does not hold.
    std::vector<std::string> unmet;
};

// options are the build's own, as wordquill-words build took them. On a
// source or folder that cannot be read sets error and returns false; else
// fills check, whose comparison counts the mismatches, keeping the first
// keep of them; with expectations, the pack and its report (which must be
// given) are held to them as well, apart from options.
bool checkPackSource(const BuildOptions& options, const std::optional<std::string>& report,
                     std::size_t keep, SourceCheck& check, std::string& error,
                     const PackExpectations* expectations = nullptr);
