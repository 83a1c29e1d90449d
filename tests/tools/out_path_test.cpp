// The folder --out names, as the system finds it: through links and "..",
// past files in the way, onto another file system, and never a name that
// Windows keeps for a device.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "tests/tools/build_expectations.h"
#include "tests/tools/tool_process.h"
#include "tests/tools/tool_test_support.h"

namespace fs = std::filesystem;

namespace {

using testing::HasSubstr;

using OutPath = ToolTest;

ToolRun buildList(const fs::path& folder, const std::string& out) {
    writeBytes(folder / "new.tsv", "apple\ta new fruit\n");
    return runTool({"build", "--tsv", (folder / "new.tsv").string(), "--out", out});
}

#ifndef _WIN32
// here/link leads to real/sub: here/link/../words is real/words to every
// program, and here/words, what the path reads as, is someone else's.
TEST_F(OutPath, ALinkThenDotDotIsTheFolderBesideTheLinksTarget) {
    fs::create_directories(folder_ / "real" / "sub");
    fs::create_directories(folder_ / "here");
    fs::create_directory_symlink("../real/sub", folder_ / "here" / "link");
    writeBytes(folder_ / "here" / "words" / "a.txt", "apple#someone else's#");
    ToolRun run = buildList(folder_, (folder_ / "here" / "link" / ".." / "words").string());
    ASSERT_EQ(run.status, 0) << run.err;
    expectBuiltWords(folder_ / "real" / "words", {{"apple", "a new fruit"}});
    EXPECT_EQ(readBytes(folder_ / "here" / "words" / "a.txt"), "apple#someone else's#");
    EXPECT_EQ(listFolder(folder_ / "here" / "words").size(), 1u);
}

// A link as --out, or on the way to it, is followed as the system follows
// it; one that leads nowhere is refused, as making a folder there would be.
TEST_F(OutPath, ALinkThatLeadsNowhereIsRefused) {
    fs::create_directory_symlink("nowhere/words", folder_ / "words");
    ToolRun run = buildList(folder_, (folder_ / "words").string());
    EXPECT_EQ(run.status, 1);
    EXPECT_THAT(run.err, HasSubstr("words: is a link to nowhere/words, which is not there"));
    EXPECT_FALSE(fs::exists(folder_ / "nowhere"));
}
#endif

#ifdef _WIN32
// A path Windows is to take as it is written, with its prefix "\\?\", names
// the folder after it, and no other.
TEST_F(OutPath, APathTakenAsItIsWrittenIsThatFolder) {
    const fs::path words = fs::absolute(folder_ / "words");
    const std::string literal = "\\\\?\\" + words.u8string();
    ToolRun run = buildList(folder_, literal);
    ASSERT_EQ(run.status, 0) << run.err;
    expectBuiltWords(words, {{"apple", "a new fruit"}});
    EXPECT_EQ(listFolder(folder_).size(), 2u + 26u);  // the list, the folder and its files
}
#endif

// The part of --out that the build is to make is made as the path reads once
// its "." and ".." are taken off: "missing/../words" is words, and missing
// is never made.
TEST_F(OutPath, DotDotInThePartToBeMadeMakesNothingOnTheWay) {
    ToolRun run = buildList(folder_, (folder_ / "missing" / "." / ".." / "words").string());
    ASSERT_EQ(run.status, 0) << run.err;
    expectBuiltWords(folder_ / "words", {{"apple", "a new fruit"}});
    EXPECT_FALSE(fs::exists(folder_ / "missing"));
}

#ifndef _WIN32
// The name given is what Windows would take for a device, wherever a link of
// that name leads.
TEST_F(OutPath, ALinkOfADeviceNameIsRefused) {
    fs::create_directories(folder_ / "words");
    fs::create_directory_symlink("words", folder_ / "con");
    ToolRun run = buildList(folder_, (folder_ / "con").string());
    EXPECT_EQ(run.status, 1);
    EXPECT_THAT(run.err, HasSubstr("con is a name Windows keeps for a device"));
    EXPECT_TRUE(listFolder(folder_ / "words").empty());
}
#endif

TEST_F(OutPath, AFileOnTheWayIsRefused) {
    writeBytes(folder_ / "notes", "a file");
    FolderBefore before = folderBefore(folder_);
    ToolRun run = buildList(folder_, (folder_ / "notes" / "words").string());
    EXPECT_TRUE(failedSaying(run, {"notes: is a file, not a folder"}));
    before.listing["new.tsv"] = readBytes(folder_ / "new.tsv");
    EXPECT_TRUE(isAsItWas(before));
}

// --out names, each a name Windows keeps for a device in the last part of
// the path or in a part the build would make, and names that are not.
struct DeviceNameCase {
    const char* out;  // under the test's folder
    bool device;
    // Given as it is, relative to the test's folder as the current folder.
    bool relative = false;
};

void PrintTo(const DeviceNameCase& c, std::ostream* out) {
    *out << c.out;
}

class DeviceName : public ToolTest, public testing::WithParamInterface<DeviceNameCase> {};

TEST_P(DeviceName, IsRefusedAndNothingIsMadeOrElseBuilds) {
    const DeviceNameCase& c = GetParam();
    writeBytes(folder_ / "new.tsv", "apple\ta new fruit\n");
    const fs::path out = folder_ / fs::u8path(c.out);
    // In UTF-8, as the tool holds its arguments (on Windows taken from the
    // command line in UTF-16): "lpt³" is a device, "com¹x" is not.
    const FolderBefore before = folderBefore(folder_);  // the list alone
    const fs::path current = fs::current_path();
    if (c.relative) fs::current_path(folder_);
    ToolRun run = runTool({"build", "--tsv", (folder_ / "new.tsv").u8string(), "--out",
                           c.relative ? fs::u8path(c.out).u8string() : out.u8string()});
    fs::current_path(current);
    if (c.device) {
        EXPECT_TRUE(failedSaying(run, {"is a name Windows keeps for a device"}));
        EXPECT_TRUE(isAsItWas(before));
    } else {
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(listFolder(out).size(), 26u);
        EXPECT_EQ(readBytes(out / "a.txt"), "apple#a new fruit#");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Names, DeviceName,
    testing::Values(DeviceNameCase{"NUL", true}, DeviceNameCase{"con", true},
                    DeviceNameCase{"Com1", true}, DeviceNameCase{"lpt9.words", true},
                    DeviceNameCase{"aux.txt", true}, DeviceNameCase{"nul.tar.gz", true},
                    DeviceNameCase{"PRN.", true}, DeviceNameCase{"con .words", true},
                    DeviceNameCase{"COM0", true}, DeviceNameCase{"lpt\xC2\xB3", true},
                    DeviceNameCase{"words/NUL", true}, DeviceNameCase{"words/CON/", true},
                    DeviceNameCase{"AUX/words", true}, DeviceNameCase{"console", false},
                    DeviceNameCase{"com10", false}, DeviceNameCase{"nul1", false},
                    DeviceNameCase{"lpt", false}, DeviceNameCase{"auxiliary.txt", false},
                    DeviceNameCase{"my con", false}, DeviceNameCase{"com\xC2\xB9x", false},
                    DeviceNameCase{"NUL", true, true}, DeviceNameCase{"words/con.txt", true, true}),
    [](const testing::TestParamInfo<DeviceNameCase>& info) {
        std::string name = std::to_string(info.index) + "_";
        for (const char* c = info.param.out; *c != '\0'; ++c)
            name += (std::isalnum(static_cast<unsigned char>(*c)) != 0) ? *c : '_';
        return name;
    });

#ifndef _WIN32
// A folder that is a mount point, with a file system of its own: here a
// folder bound there, in a mount namespace of the test's own, which a user
// namespace lets a user make (skipped where the system allows neither).
TEST_F(OutPath, AMountPointBuilds) {
    if (std::system("unshare --user --map-root-user --mount true 2>/dev/null") != 0)
        GTEST_SKIP() << "this system makes no mount namespace for a user";
    const fs::path disk = folder_ / "disk" / "words";
    writeBytes(disk / "a.txt", "apple#an old fruit#");
    writeBytes(disk / "notes.txt", "the user's own notes");
    writeBytes(folder_ / "new.tsv", "apple\ta new fruit\n");
    fs::create_directories(folder_ / "words");
    const std::string script = "mount --bind '" + disk.string() + "' '" +
                               (folder_ / "words").string() + "' && exec '" + toolProgram() +
                               "' build --tsv '" + (folder_ / "new.tsv").string() + "' --out '" +
                               (folder_ / "words").string() + "'";
    ToolRun run = runProgram(
        {"unshare", "--user", "--map-root-user", "--mount", "sh", "-c", script}, folder_ / "runs");
    ASSERT_EQ(run.status, 0) << run.err;
    expectBuiltWords(disk, {{"apple", "a new fruit"}});
    EXPECT_EQ(readBytes(disk / "notes.txt"), "the user's own notes");
    EXPECT_EQ(listFolder(disk).size(), 27u);  // the word files and the notes
}
#endif

}  // namespace
