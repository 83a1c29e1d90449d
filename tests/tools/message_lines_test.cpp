// Every message of the tool is one printable line, whatever the names it
// holds: a line feed, ESC or BEL in the name of a file or folder is shown
// escaped, as a source's own text is, and never reaches the terminal; the
// report on standard output shows the paths it names so too. And a report
// that cannot be written is a failure that says what was done anyway.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "commands/words_tool.h"
#include "tests/tools/build_expectations.h"
#include "tests/tools/tool_process.h"
#include "tests/tools/tool_test_support.h"

namespace fs = std::filesystem;

namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

std::size_t lineCount(const std::string& text) {
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

#ifndef _WIN32
// Windows keeps control characters out of names; elsewhere a name may hold
// any byte but "/" and NUL.

// A name with a line feed, ESC with the start of a colour, BEL and a C1
// control (U+009B, an ESC of one character to some terminals), and how a
// message shows it.
const std::string kHostileName = "bad\nname\x1B[31m\x07\xC2\x9B";
const std::string kShownName = "bad\\nname\\x1B[31m\\x07\\xC2\\x9B";

// Whether text holds a byte that a terminal takes as a control (but the line
// feeds that end its lines), or the first byte of a C1 control in UTF-8.
bool holdsControls(const std::string& text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if ((c < 0x20 && c != '\n') || c == 0x7F) return true;
        if (c == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
            static_cast<unsigned char>(text[i + 1]) <= 0x9F)
            return true;
    }
    return false;
}

// One run that fails with a message naming a file or an argument.
struct FailureCase {
    const char* name;
    // The arguments, given the test's folder, where the case's files are
    // made, and the name.
    std::vector<std::string> (*args)(const fs::path& folder, const std::string& name);
};

void PrintTo(const FailureCase& c, std::ostream* out) {
    *out << c.name;
}

class HostileNameMessage : public ToolTest, public testing::WithParamInterface<FailureCase> {};

// Its lines are those of the same run with a plain name.
TEST_P(HostileNameMessage, IsOnePrintableLine) {
    ToolRun plain = runTool(GetParam().args(folder_ / "plain", "name"));
    ToolRun run = runTool(GetParam().args(folder_ / "hostile", kHostileName));
    EXPECT_NE(run.status, 0);
    EXPECT_EQ(run.status, plain.status);
    EXPECT_EQ(lineCount(run.err), lineCount(plain.err)) << run.err;
    EXPECT_THAT(run.err, EndsWith("\n"));
    // A name's line feed is in the middle of it: none ends a message.
    EXPECT_THAT(run.err, Not(HasSubstr("\\n\n"))) << run.err;
    EXPECT_FALSE(holdsControls(run.err)) << run.err;
    EXPECT_THAT(run.err, HasSubstr(kShownName)) << run.err;
}

INSTANTIATE_TEST_SUITE_P(
    Names, HostileNameMessage,
    testing::Values(
        FailureCase{
            "ASourceThatIsNotThere",
            [](const fs::path& folder, const std::string& name) -> std::vector<std::string> {
                return {"build", "--tsv", (folder / name).string(), "--out",
                        (folder / "words").string()};
            }},
        FailureCase{
            "ASourceThatGivesNoWord",
            [](const fs::path& folder, const std::string& name) -> std::vector<std::string> {
                writeBytes(folder / name, "9lives\tnot a word\n");
                return {"build", "--tsv", (folder / name).string(), "--out",
                        (folder / "words").string()};
            }},
        // A message of the folder's own, from below the command.
        FailureCase{
            "AnOutFolderThroughAFile",
            [](const fs::path& folder, const std::string& name) -> std::vector<std::string> {
                writeBytes(folder / "new.tsv", "apple\ta fruit\n");
                writeBytes(folder / name, "a file");
                return {"build", "--tsv", (folder / "new.tsv").string(), "--out",
                        (folder / name / "words").string()};
            }},
        FailureCase{
            "ACheckOfAFolderThatIsNotThere",
            [](const fs::path& folder, const std::string& name) -> std::vector<std::string> {
                return {"check", (folder / name).string()};
            }},
        // The command line's problems, of options and of the command.
        FailureCase{"AnUnknownOption",
                    [](const fs::path&, const std::string& name) -> std::vector<std::string> {
                        return {"build", "--" + name};
                    }}),
    [](const testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

// The usage that follows an unknown command is the tool's own lines; the
// command named is shown on the first.
TEST_F(ToolTest, AnUnknownCommandIsNamedOnOnePrintableLine) {
    ToolRun run = runTool({kHostileName});
    EXPECT_EQ(run.status, kExitUsage);
    EXPECT_THAT(run.err, StartsWith("wordquill-words: unknown command '" + kShownName + "'\n\n"));
    EXPECT_FALSE(holdsControls(run.err)) << run.err;
}

// Text a message shows of a source, escaped once already (\xE9 of a source
// that is not UTF-8), stays as it was: it is not escaped twice.
TEST_F(ToolTest, ASourcesEscapedTextIsNotEscapedAgain) {
    writeBytes(folder_ / "new.tsv", "9caf\xE9\tnot a word\n");
    ToolRun run = runTool(
        {"build", "--tsv", (folder_ / "new.tsv").string(), "--out", (folder_ / "words").string()});
    EXPECT_EQ(run.status, 1);
    EXPECT_THAT(run.err, HasSubstr("(such as \"9caf\\xE9\")")) << run.err;
}

// The report names the source and the folder as a message does, so that its
// lines are the lines of a build of plain names.
TEST_F(ToolTest, TheReportShowsHostileNamesEscaped) {
    writeBytes(folder_ / "plain.tsv", "apple\ta fruit\n");
    writeBytes(folder_ / kHostileName, "apple\ta fruit\n");
    ToolRun plain = runTool({"build", "--tsv", (folder_ / "plain.tsv").string(), "--out",
                             (folder_ / "words").string()});
    ASSERT_EQ(plain.status, 0) << plain.err;
    const fs::path out = folder_ / ("words" + kHostileName);
    ToolRun run =
        runTool({"build", "--tsv", (folder_ / kHostileName).string(), "--out", out.string()});
    ASSERT_EQ(run.status, 0) << run.err;
    expectBuiltWords(out, {{"apple", "a fruit"}});
    EXPECT_EQ(lineCount(run.out), lineCount(plain.out)) << run.out;
    EXPECT_FALSE(holdsControls(run.out)) << run.out;
    EXPECT_THAT(run.out, HasSubstr("words to " + (folder_ / ("words" + kShownName)).string()));
}

// A stop's message, which the stop writes itself, is made printable too.
TEST_F(ToolTest, AStopsMessageIsOnePrintableLine) {
    writeBytes(folder_ / "new.tsv", "apple\ta fruit\n");
    const fs::path out = folder_ / ("words" + kHostileName);
    ToolProcess build;
    ASSERT_TRUE(startTool(build,
                          {"build", "--tsv", (folder_ / "new.tsv").string(), "--out", out.string()},
                          folder_ / "runs", "writing"));
    stopTool(build, terminateStop());
    ToolRun run = waitForTool(build);
    EXPECT_EQ(run.status, terminateStop().status) << run.err;
    EXPECT_EQ(lineCount(run.err), 1u) << run.err;
    EXPECT_FALSE(holdsControls(run.err)) << run.err;
    EXPECT_THAT(run.err, EndsWith("words" + kShownName + " was not created\n")) << run.err;
}
#endif

// The usage the tool writes on the standard error, its own text of several
// lines, is the one --help writes on the standard output, line for line.
TEST_F(ToolTest, TheUsageOnTheStandardErrorKeepsItsLines) {
    ToolRun help = runTool({"--help"});
    ASSERT_EQ(help.status, 0);
    ToolRun run = runTool({});
    EXPECT_EQ(run.status, kExitUsage);
    EXPECT_EQ(run.err, help.out);
    EXPECT_GT(lineCount(run.err), 10u);
}

// A standard output that takes nothing: each write fails.
class NoRoom : public std::streambuf {
  protected:
    int_type overflow(int_type) override { return traits_type::eof(); }
    std::streamsize xsputn(const char*, std::streamsize) override { return 0; }
};

// A report that cannot be written is a failure, in a line on the standard
// error; a build's words are in place all the same, and it says so.
TEST_F(ToolTest, AReportThatCannotBeWrittenFails) {
    writeBytes(folder_ / "new.tsv", "apple\ta fruit\n");
    const std::string out = (folder_ / "words").string();
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    const Case cases[] = {
        {{"build", "--tsv", (folder_ / "new.tsv").string(), "--out", out},
         "wordquill-words build: its report cannot be written to the standard output; the words "
         "are in place in " +
             out},
        {{"check", out},
         "wordquill-words check: its report cannot be written to the standard "
         "output"},
        {{"check", "--help"}, "wordquill-words check: its report cannot be written"},
        {{"build", "--help"}, "wordquill-words build: its report cannot be written"},
        {{"--help"}, "wordquill-words: its report cannot be written"},
    };
    for (const Case& c : cases) {
        NoRoom noRoom;
        std::ostream full(&noRoom);
        std::ostringstream err;
        EXPECT_EQ(runWordsTool(c.args, full, err), kExitFailed) << c.message;
        EXPECT_THAT(err.str(), StartsWith(c.message));
        EXPECT_EQ(lineCount(err.str()), 1u) << err.str();
    }
    expectBuiltWords(out, {{"apple", "a fruit"}});
}

#ifndef _WIN32
// The same with the tool's real standard output on a full disk, /dev/full.
TEST_F(ToolTest, AReportToAFullDiskFails) {
    if (!fs::exists("/dev/full")) GTEST_SKIP() << "this system has no /dev/full";
    writeBytes(folder_ / "new.tsv", "apple\ta fruit\n");
    const std::string out = (folder_ / "words").string();
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"build", "--tsv", (folder_ / "new.tsv").string(), "--out", out}, {"check", out}}) {
        std::vector<std::string> command = {"sh", "-c", "exec \"$0\" \"$@\" >/dev/full",
                                            toolProgram()};
        command.insert(command.end(), args.begin(), args.end());
        ToolRun run = runProgram(command, folder_ / "runs");
        EXPECT_EQ(run.status, 1) << args[0];
        EXPECT_THAT(run.err, HasSubstr("its report cannot be written to the standard output: No "
                                       "space left on device"));
        EXPECT_EQ(lineCount(run.err), 1u) << run.err;
    }
    expectBuiltWords(out, {{"apple", "a fruit"}});
}
#endif

}  // namespace
