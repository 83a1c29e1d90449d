#pragma once

#include <cstddef>
#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

#include "tests/packs/pack_source_check.h"
#include "tests/tools/tool_test_support.h"

// A field of one of the check's first mismatches, and what it must be.
struct MismatchField {
    enum Kind {
        kWord,        // the word is text
        kPlaceHolds,  // the place holds text
        kPlaceIs,     // the place is text
        kSourceLine,  // the source's line is text
        kExpected,    // what the pack should hold is text
        kFound,       // what the pack holds is text
        kNothingExpected,
        kNothingFound,
    };
    std::size_t at;  // which mismatch: 0 for the first
    Kind kind;
    std::string text;
};

// A fault planted in a built pack's word files and what the check must say
// of it: the mismatches' kinds in order and fields of them.
struct PlantedFault {
    const char* name;  // also the test case's name
    // The fault: letter.txt's one place that holds from made to (as
    // PackCheckTest::plant), or, where change is set, what it does to the
    // words folder.
    char letter;
    std::string from;
    std::string to;
    std::vector<std::string> what;
    std::vector<MismatchField> fields;
    void (*change)(const std::filesystem::path& words) = nullptr;
};

void PrintTo(const PlantedFault& fault, std::ostream* out);
std::string faultName(const testing::TestParamInfo<PlantedFault>& info);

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
    // Plants the fault in the pack the test built and checks what the check
    // says of it.
    void expectCaught(const PlantedFault& fault);

    std::filesystem::path words() const { return folder_ / "words"; }
    std::filesystem::path source(const std::string& name) const { return folder_ / name; }

    std::vector<std::string> buildArgs_;
    std::string report_;
};

// The mismatches' kinds ("what"), in order.
std::vector<std::string> whatOf(const SourceCheck& check);

// The check's mismatches as they read in its message, for a failure's text.
std::string describe(const SourceCheck& check);
