// The shared check of a build that failed and left --out as it was: it
// passes such a build and fails every other, saying why.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "tests/tools/tool_test_support.h"

namespace fs = std::filesystem;

namespace {

using testing::HasSubstr;

// What a run said, what then changed in the test's folder (which holds
// words/a.txt and words/notes.txt when the check's folderBefore is taken)
// and what the check says: nothing when it passes.
struct LeftCase {
    // Ends up in the gtest test name, so it must be unique in kCases and hold only letters, digits
    // and underscores.
    const char* name;
    // Written by hand as exit status, output and error text; no build runs here.
    ToolRun run;
    // Called after folderBefore has been taken and before the check, so what it does counts as the
    // build's doing.
    void (*change)(const fs::path& folder);
    // A part of the message the check must give; "" means that the check must pass.
    const char* failure;
    // Stands last with a default, so that a case may leave it out.
    const char* out = "words";  // --out, under the test's folder
};

// gtest finds this by argument-dependent lookup, so it must stay in the namespace of LeftCase.
void PrintTo(const LeftCase& c, std::ostream* out) {
    *out << c.name;
}

// Names /tmp/x/words although the test's folder is elsewhere: the check is expected to go by the
// folder's last name. Must stay above kCases, which copies it during initialization.
const ToolRun kFailed = {1, "",
                         "wordquill-words build: x.tsv: is bad; /tmp/x/words is left as it was\n"};

// For cases that change no file: the test calls change without a null check.
void nothing(const fs::path&) {}

// AFileChangedToBytesOfItsSize swaps 12 bytes for 12 others ("fruit" to "Fruit"), which a
// comparison of sizes alone would miss. AFolderWhoseNameEndsSo holds the check to the whole name,
// as "oldwords" also ends in "words".
const LeftCase kCases[] = {
    {"AFailedBuildThatLeftItAsItWas", kFailed, nothing, ""},
    // Under Wine the folder is named in Windows' form.
    {"NamedInWindowsForm",
     {1, "", "wordquill-words build: x.tsv: is bad; Z:\\tmp\\x\\words is left as it was\n"},
     nothing,
     ""},
    // --out given as "words/" names the folder words.
    {"GivenWithASeparatorAtTheEnd", kFailed, nothing, "", "words/"},
    {"ScratchLeftOut", kFailed,
     [](const fs::path& folder) { writeBytes(folder / "runs" / "err.txt", "scratch"); }, ""},
    {"TheLockLeft", kFailed,
     [](const fs::path& folder) { writeBytes(folder / "words" / ".wordquill-lock", ""); },
     "added: words/.wordquill-lock"},
    {"ItsOwnFolderLeft", kFailed,
     [](const fs::path& folder) { fs::create_directories(folder / "words" / ".wordquill-build"); },
     "added: words/.wordquill-build"},
    {"AFileChangedToBytesOfItsSize", kFailed,
     [](const fs::path& folder) { writeBytes(folder / "words" / "a.txt", "apple#Fruit#"); },
     "changed: words/a.txt"},
    {"AFileRemoved", kFailed,
     [](const fs::path& folder) { fs::remove(folder / "words" / "notes.txt"); },
     "removed: words/notes.txt"},
    {"ABuildThatDidNotFail", {0, "", ""}, nothing, "exit status 0, not 1"},
    {"AnotherStatus", {2, "", kFailed.err}, nothing, "exit status 2, not 1"},
    {"AReportWritten", {1, "read 1 entries\n", kFailed.err}, nothing, "wrote on its output"},
    {"TwoLines",
     {1, "", "wordquill-words build: x.tsv: is bad\n; words is left as it was\n"},
     nothing,
     "not one printable line"},
    {"AControlByte",
     {1, "", "wordquill-words build: x\x1B.tsv: is bad; words is left as it was\n"},
     nothing,
     "not one printable line"},
    {"NoLineEnd",
     {1, "", "wordquill-words build: x.tsv: is bad; words is left as it was"},
     nothing,
     "not one printable line"},
    {"WithoutItsProblem",
     {1, "", "wordquill-words build: x.tsv: ; words is left as it was\n"},
     nothing,
     "lacks \"is bad\""},
    {"AnotherFolderNamed",
     {1, "", "wordquill-words build: x.tsv: is bad; /tmp/x/other is left as it was\n"},
     nothing,
     "does not end saying that words is left as it was"},
    {"AFolderWhoseNameEndsSo",
     {1, "", "wordquill-words build: x.tsv: is bad; /tmp/x/oldwords is left as it was\n"},
     nothing,
     "does not end saying that words is left as it was"},
    {"NotSaidLast",
     {1, "", "wordquill-words build: x.tsv: is bad; words is left as it was; but\n"},
     nothing,
     "does not end saying that words is left as it was"},
};

class LeftAsItWas : public ToolTest, public testing::WithParamInterface<LeftCase> {};

TEST_P(LeftAsItWas, HoldsAFailedBuildToItsMessageAndTheFolder) {
    const LeftCase& c = GetParam();
    writeBytes(folder_ / "words" / "a.txt", "apple#fruit#");
    writeBytes(folder_ / "words" / "notes.txt", "the user's");
    // Leaves out "runs", which is why ScratchLeftOut can write runs/err.txt and still pass.
    const FolderBefore before = folderBefore(folder_, {"runs"});
    c.change(folder_);
    // Joined as text, so "words/" reaches the check with its separator.
    testing::AssertionResult result =
        failedLeavingAsItWas(c.run, folder_.string() + "/" + c.out, {"is bad"}, before);
    if (std::string(c.failure).empty()) {
        EXPECT_TRUE(result);
    } else {
        EXPECT_FALSE(result);
        // A failure alone is not enough: the reason must match too, or a case could fail for
        // something other than what it tests.
        EXPECT_THAT(result.message(), HasSubstr(c.failure));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, LeftAsItWas, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<LeftCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
