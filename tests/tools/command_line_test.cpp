/*
 * Runs the tool once for each row of a table of command lines and checks its exit status and a
 * piece of what it prints. The rows are plain data written before any test folder exists, so they
 * name the folder by a placeholder, which the one test body fills in just before the run. That
 * body also takes a snapshot of the folder first, and for a row that expects failure it requires
 * the folder to be unchanged afterwards. A new case therefore needs only a new row.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/tools/tool_test_support.h"

namespace fs = std::filesystem;

namespace {

using testing::HasSubstr;

// "{dir}" in an argument stands for the test's folder, which holds a good
// word list ok.tsv, a bad one bad.tsv and nothing else.
struct CommandCase {
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // letters, digits and underscores, as GoogleTest requires.
    const char* name;
    // What follows the program's name. An empty string is an argument of its own, as in OutEmpty,
    // and differs from a value left out, as in MissingValue.
    std::vector<std::string> args;
    // In the table below, 2 goes with arguments refused as they stand and 1 with a file or folder
    // they name that cannot be used.
    int status;
    // Any part of the output will do. A row that ends its message in a newline also pins the end
    // of that line, so extra text after "needs a folder" would fail it.
    std::string message;  // on standard output for status 0, else on standard error
};

// What --codepage says of a value it does not take, before the value.
constexpr const char* kCodePagesTaken =
    "--codepage takes 874, 932, 1250, 1251, 1252, 1253, 1254, 1255, 1256, 1257, 1258 or utf-8, "
    "not ";

// GoogleTest finds this by argument lookup, so it must stay in the namespace of CommandCase;
// without it a failing case would be shown as raw bytes.
void PrintTo(const CommandCase& c, std::ostream* out) {
    *out << c.name;
}

// ToolTest is already a test fixture, so only the parameter interface is added; TestWithParam
// would bring in testing::Test a second time.
class CommandLine : public ToolTest, public testing::WithParamInterface<CommandCase> {};

TEST_P(CommandLine, ExitsWithStatusAndMessage) {
    const CommandCase& c = GetParam();
    writeBytes(folder_ / "ok.tsv", "word\tmeaning\n");
    writeBytes(folder_ / "bad.tsv", "word\tmeaning\nno tab here\n");
    // Taken after the two lists are written and before the tool runs, so that only what the tool
    // does can show as a change.
    const FolderBefore before = folderBefore(folder_);
    std::vector<std::string> args;
    // Each argument is copied, since the placeholder is replaced in place and the table's row is
    // const.
    for (std::string arg : c.args) {
        std::size_t at = arg.find("{dir}");
        // 5 is the length of "{dir}". It may stand anywhere in the argument, but only the first is
        // replaced: with the folder /tmp/t, "--out={dir}/out/b" becomes "--out=/tmp/t/out/b".
        if (at != std::string::npos) arg.replace(at, 5, folder_.string());
        args.push_back(arg);
    }
    ToolRun run = runTool(args);
    EXPECT_EQ(run.status, c.status) << run.out << run.err;
    // The expected status picks the stream, not the actual one. If the two differ, the line above
    // has already printed both streams.
    const std::string& shown = c.status == 0 ? run.out : run.err;
    EXPECT_THAT(shown, HasSubstr(c.message));
    // A failed build leaves nothing behind.
    if (c.status != 0) {
        // kOut names this folder, and nothing in the test creates it, so if it exists the tool
        // made it.
        EXPECT_FALSE(fs::exists(folder_ / "out"));
        // Covers the inputs as well, such as ok.tsv in PronunciationKeyOverTheSource, where the
        // same file is named as the key to write.
        EXPECT_TRUE(isAsItWas(before));
    }
}

// Still holds the placeholder, because the table is built when the tests are registered, before a
// fixture has its folder_.
const std::string kOut = "{dir}/out";

// The rows with status 0 only ask for help, so no build is expected to succeed here. Options are
// given both as two arguments and joined by "=", at times in one row: CodePageTwice has
// "--codepage", "1250" and then "--codepage=1251", which must count as the same option twice.
// kCodePagesTaken is a plain char pointer, so the value joined to it has to be a std::string for
// the + to compile.
INSTANTIATE_TEST_SUITE_P(
    Table, CommandLine,
    testing::Values(
        CommandCase{"Help", {"--help"}, 0, "usage: wordquill-words COMMAND"},
        CommandCase{"BuildHelp", {"build", "--help"}, 0, "usage: wordquill-words build"},
        CommandCase{"CheckHelp", {"check", "--help"}, 0, "usage: wordquill-words check DIR"},
        CommandCase{"NoCommand", {}, 2, "usage: wordquill-words COMMAND"},
        CommandCase{"UnknownCommand", {"frobnicate"}, 2, "unknown command 'frobnicate'"},
        CommandCase{"NoSource", {"build", "--out", kOut}, 2, "no source"},
        CommandCase{"NoOut", {"build", "--tsv", "{dir}/ok.tsv"}, 2, "no --out folder"},
        CommandCase{"TwoSources",
                    {"build", "--tsv", "{dir}/ok.tsv", "--wordnet", "{dir}", "--out", kOut},
                    2,
                    "give one source only"},
        CommandCase{"MissingValue", {"build", "--out", kOut, "--tsv"}, 2, "--tsv needs a value"},
        CommandCase{"UnknownOption",
                    {"build", "--tsv", "{dir}/ok.tsv", "--out", kOut, "-v"},
                    2,
                    "unknown argument '-v'"},
        CommandCase{"BadCodePage",
                    {"build", "--tsv", "{dir}/ok.tsv", "--out", kOut, "--codepage", "latin1"},
                    2,
                    kCodePagesTaken + std::string("'latin1'")},
        CommandCase{"UnknownCodePage",
                    {"build", "--tsv", "{dir}/ok.tsv", "--out", kOut, "--codepage", "437"},
                    2,
                    kCodePagesTaken + std::string("'437'")},
        CommandCase{"MissingSource",
                    {"build", "--tsv", "{dir}/none.tsv", "--out", kOut},
                    1,
                    "none.tsv: cannot be opened for reading"},
        CommandCase{"MissingWordNet",
                    {"build", "--wordnet", "{dir}/none", "--out", kOut},
                    1,
                    "index.noun: cannot be opened for reading"},
        CommandCase{"LineWithoutTab",
                    {"build", "--tsv", "{dir}/bad.tsv", "--out", kOut},
                    1,
                    "bad.tsv line 2: no tab between the word and its meaning"},
        CommandCase{"DictdNameWithoutIndex",
                    {"build", "--dictd", "{dir}/ok.tsv", "--out", kOut},
                    1,
                    "a dictd index file's name ends in .index"},
        CommandCase{"PronunciationKeyTwice",
                    {"build", "--tsv", "{dir}/ok.tsv", "--out", kOut, "--pronunciation-key",
                     "{dir}/a", "--pronunciation-key={dir}/b"},
                    2,
                    "--pronunciation-key given twice"},
        CommandCase{"PronunciationKeyEmpty",
                    {"build", "--tsv", "{dir}/ok.tsv", "--out", kOut, "--pronunciation-key="},
                    2,
                    "--pronunciation-key needs a file"},
        CommandCase{"PronunciationKeyOverTheSource",
                    {"build", "--tsv", "{dir}/ok.tsv", "--out", kOut, "--pronunciation-key",
                     "{dir}/ok.tsv"},
                    1,
                    "ok.tsv: is a file of the source and also the pronunciation key; a build "
                    "does not give one file two roles: write the key to another file"},
        CommandCase{"BadRepair",
                    {"build", "--tsv", "{dir}/ok.tsv", "--out", kOut, "--repair", "all:a>b"},
                    2,
                    "--repair takes WHERE:FROM>TO, WHERE being first or rest, not 'all:a>b'"},
        CommandCase{"RepairOfNothing",
                    {"build", "--tsv", "{dir}/ok.tsv", "--out", kOut, "--repair", "rest:>b"},
                    2,
                    "--repair needs text to replace: 'rest:>b'"},
        CommandCase{"IrregularFormsTwice",
                    {"build", "--tsv", "{dir}/ok.tsv", "--out", kOut, "--irregular-forms", "{dir}",
                     "--irregular-forms", "{dir}"},
                    2,
                    "--irregular-forms given twice"},
        // Each option but --repair once: of two, neither is taken.
        CommandCase{"OutTwice",
                    {"build", "--tsv", "{dir}/ok.tsv", "--out", kOut, "--out={dir}/out/b"},
                    2,
                    "--out given twice"},
        CommandCase{"CodePageTwice",
                    {"build", "--tsv", "{dir}/ok.tsv", "--out", kOut, "--codepage", "1250",
                     "--codepage=1251"},
                    2,
                    "--codepage given twice"},
        CommandCase{"SameSourceTwice",
                    {"build", "--tsv", "{dir}/ok.tsv", "--tsv", "{dir}/ok.tsv", "--out", kOut},
                    2,
                    "give one source only"},
        // An empty name names no file: the system would take it for the
        // current folder, or answer with a message of its own.
        CommandCase{"OutEmpty",
                    {"build", "--tsv", "{dir}/ok.tsv", "--out", ""},
                    2,
                    "wordquill-words build: --out needs a folder\n"},
        CommandCase{"OutEmptyJoined",
                    {"build", "--tsv", "{dir}/ok.tsv", "--out="},
                    2,
                    "wordquill-words build: --out needs a folder\n"},
        CommandCase{"SourceEmpty",
                    {"build", "--tsv=", "--out", kOut},
                    2,
                    "wordquill-words build: --tsv needs a file\n"},
        CommandCase{"WordNetEmpty",
                    {"build", "--wordnet", "", "--out", kOut},
                    2,
                    "wordquill-words build: --wordnet needs a folder\n"},
        CommandCase{"IrregularFormsEmpty",
                    {"build", "--tsv", "{dir}/ok.tsv", "--out", kOut, "--irregular-forms="},
                    2,
                    "wordquill-words build: --irregular-forms needs a folder\n"},
        CommandCase{"CheckWithoutFolder", {"check"}, 2, "give one words folder"},
        CommandCase{"CheckMissingFolder", {"check", "{dir}/none"}, 1, "none is not a folder"}),
    [](const testing::TestParamInfo<CommandCase>& info) { return info.param.name; });

}  // namespace
