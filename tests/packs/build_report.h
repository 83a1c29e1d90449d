#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "tests/packs/expected_pack.h"

// The figures a build's report gives (wordquill-words build's standard
// output, in a pack's build.log), each absent where the report lacks its line.
struct ReportedFigures {
    std::optional<std::size_t> entriesRead;               // "read N entries from ..."
    std::optional<std::size_t> wordsWritten;              // "wrote N words to ..."
    std::optional<std::size_t> merged;                    // "merged N entries into another ..."
    std::optional<std::size_t> repeatsDropped;            // "... and left out N meanings ..."
    std::optional<std::size_t> skipped;                   // "skipped N headwords ..."
    std::array<std::size_t, kSkipKinds> skippedByKind{};  // "  N begin with a digit", ...
    std::optional<std::size_t> irregularForms;            // "gave N irregular forms ..."
    std::optional<std::size_t> formsNamed;  // "... named in the meaning of N headwords ..."
};

ReportedFigures readReportedFigures(std::string_view report);
