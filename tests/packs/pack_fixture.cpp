/*
 * Builds a pack by running the tool in-process, damages its word files and asserts what the check
 * against the source then says. build() must come first: it leaves the arguments and the report in
 * buildArgs_ and report_, from which check() works, while plant() edits the files in the words
 * folder. expectCaught() joins these steps for one fault. Planted faults are not undone, so a
 * later check in the same test sees them too.
 */
#include "tests/packs/pack_fixture.h"

#include <gmock/gmock.h>

#include <iterator>
#include <ostream>
#include <sstream>

#include "tests/packs/mismatch_text.h"
#include "tests/support/file_bytes.h"

void PackCheckTest::build(std::vector<std::string> args) {
    args.push_back("--out");
    args.push_back(words().string());
    // Kept before "build" goes in front, because parseBuildOptions is given the arguments without
    // the command's name.
    buildArgs_ = args;
    args.insert(args.begin(), "build");
    ToolRun run = runTool(args);
    ASSERT_EQ(run.status, 0) << run.err;
    report_ = run.out;
}

SourceCheck PackCheckTest::check() {
    BuildOptions options;
    std::ostringstream err;
    SourceCheck check;
    EXPECT_TRUE(parseBuildOptions(buildArgs_, options, err)) << err.str();
    std::string error;
    EXPECT_TRUE(checkPackSource(options, report_, 20, check, error)) << error;
    return check;
}

void PackCheckTest::plant(char letter, const std::string& from, const std::string& to) {
    std::filesystem::path file = words() / (std::string(1, letter) + ".txt");
    std::string bytes = readBytes(file);
    std::size_t at = bytes.find(from);
    ASSERT_NE(at, std::string::npos) << file << " lacks " << from << "; it holds:\n" << bytes;
    // Searching from at + 1 also finds a second copy that overlaps the first.
    ASSERT_EQ(bytes.find(from, at + 1), std::string::npos) << file << " holds " << from << " twice";
    bytes.replace(at, from.size(), to);
    writeBytes(file, bytes);
}

namespace {

// The text each kind of MismatchField is equal to, in the order of the kinds;
// none for the three that are no text's equality.
std::string Mismatch::*const kFieldText[] = {
    &Mismatch::word,     nullptr,          &Mismatch::place, &Mismatch::sourceLine,
    &Mismatch::expected, &Mismatch::found, nullptr,          nullptr,
};
static_assert(std::size(kFieldText) == MismatchField::kNothingFound + 1,
              "a text for each kind of field");

}  // namespace

// gtest finds this by the parameter's type and prints the name instead of the struct's bytes.
void PrintTo(const PlantedFault& fault, std::ostream* out) {
    *out << fault.name;
}

std::string faultName(const testing::TestParamInfo<PlantedFault>& info) {
    return info.param.name;
}

void PackCheckTest::expectCaught(const PlantedFault& fault) {
    if (fault.change != nullptr) {
        // A fatal failure in a called function ends that function only; the macro stops this one
        // too, before it checks a pack without the fault.
        ASSERT_NO_FATAL_FAILURE(fault.change(words()));
    } else {
        ASSERT_NO_FATAL_FAILURE(plant(fault.letter, fault.from, fault.to));
    }
    SourceCheck result = check();
    ASSERT_EQ(whatOf(result), fault.what) << describe(result);
    // Every mismatch the check found is among its first ones.
    EXPECT_EQ(result.comparison.mismatches, fault.what.size());
    for (const MismatchField& field : fault.fields) {
        ASSERT_LT(field.at, result.comparison.first.size());
        const Mismatch& mismatch = result.comparison.first[field.at];
        SCOPED_TRACE("mismatch " + std::to_string(field.at));
        if (field.kind == MismatchField::kPlaceHolds) {
            EXPECT_THAT(mismatch.place, testing::HasSubstr(field.text));
        } else if (field.kind == MismatchField::kNothingExpected) {
            EXPECT_FALSE(mismatch.hasExpected);
        } else if (field.kind == MismatchField::kNothingFound) {
            EXPECT_FALSE(mismatch.hasFound);
        } else {
            // The kinds whose entry in kFieldText is null are handled above, since reading through
            // a null member pointer is undefined. A new kind without a text needs a branch of its
            // own.
            EXPECT_EQ(mismatch.*kFieldText[field.kind], field.text);
        }
    }
}

std::vector<std::string> whatOf(const SourceCheck& check) {
    std::vector<std::string> what;
    for (const Mismatch& mismatch : check.comparison.first) what.push_back(mismatch.what);
    return what;
}

std::string describe(const SourceCheck& check) {
    std::string text;
    for (const Mismatch& mismatch : check.comparison.first)
        text += describeMismatch(mismatch, CodePage{});
    return text;
}
