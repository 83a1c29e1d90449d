#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tests/packs/pack_source_check.h"
#include "tests/tools/tool_test_support.h"

// A small pack built in-process by the tool from a source the test writes,
// faults planted in its word files, and the check of it against its source.
class PackCheckTest : public ToolTest {
  protected:
    // Builds a pack into words() with the build's arguments (the source and
    // its options; --out is added), keeping its report. Fails the test when
    // the build fails.
    void build(std::vector<std::string> args);
    // The check of words() against the source, with the build's report.
    SourceCheck check();
    // Replaces the one place that letter.txt holds from at by to; fails the
    // test unless from is there exactly once.
    void plant(char letter, const std::string& from, const std::string& to);

    std::filesystem::path words() const { return folder_ / "words"; }
    std::filesystem::path source(const std::string& name) const { return folder_ / name; }

    std::vector<std::string> buildArgs_;
    std::string report_;
};

// The mismatches' kinds ("what"), in order.
std::vector<std::string> whatOf(const SourceCheck& check);

// The check's mismatches as they read in its message, for a failure's text.
std::string describe(const SourceCheck& check);
