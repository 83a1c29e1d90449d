#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <utility>

#include "commands/build_help.h"
#include "output/word_file_bytes.h"
#include "sources/source_formats.h"
#include "sources/source_limits.h"
#include "store/load_limits.h"
#include "tests/tools/tool_test_support.h"
#include "text/lines.h"
#include "text/utf8.h"

namespace {

// Each row of the table is an option of the build, named in its help.
TEST(SourceFormats, EachIsFoundByItsOptionAndNamedInTheHelp) {
    const std::string help = buildHelp();
    for (const SourceFormat& format : sourceFormats()) {
        EXPECT_EQ(findSourceFormat(format.option), &format) << format.option;
        EXPECT_NE(format.read, nullptr) << format.option;
        std::string option = std::string("\n  --") + format.option + " " + format.argument + " ";
        EXPECT_NE(help.find(option), std::string::npos) << option;
    }
    EXPECT_EQ(findSourceFormat("bogus"), nullptr);
    EXPECT_EQ(findSourceFormat(""), nullptr);
}

// Each format's notice (a word list has none) goes under a name the output
// folder knows as a build's own, the only names it writes and clears.
TEST(SourceFormats, EachNoticeIsAFileABuildWrites) {
    for (const SourceFormat& format : sourceFormats()) {
        if (std::string(format.noticeFile).empty()) continue;
        EXPECT_TRUE(isNameOfABuildsFile(format.noticeFile)) << format.noticeFile;
    }
}

// The help states each bound by its own figure, beside what it bounds.
TEST(SourceFormats, HelpStatesEachBoundByItsFigure) {
    const std::string build = buildHelp();
    const std::string check = runTool({"check", "--help"}).out;
    const std::string programFile = describeBytes(static_cast<std::size_t>(kMostWordFileBytes));
    const std::string programFolder = describeBytes(static_cast<std::size_t>(kMostWordFolderCost));
    const std::pair<const std::string*, std::string> cases[] = {
        {&build, "at most " + describeBytes(kMaxSourceFileBytes) + " from one file of a source"},
        {&build, "), " + describeBytes(kMaxEntryBytes) + " for one entry (its word and meaning)"},
        {&build, "and " + describeBytes(kMaxSourceEntryBytes) + "\nfor all the entries together"},
        {&build, "each entry counting " + std::to_string(kEntryCost) + " bytes besides its text"},
        {&build,
         "of at most " + programFile + " each that cost it at most " + programFolder + " together"},
        {&build, "meanings and " + std::to_string(kProgramEntryCost) + " bytes for each entry"},
        {&check, "a regular file of at most " + programFile +
                     " and the 26 together cost at most\n" + programFolder +
                     ": the bytes of their words and meanings and " +
                     std::to_string(kProgramEntryCost) + " bytes for each entry."},
    };
    for (const auto& [help, sentence] : cases) EXPECT_THAT(*help, testing::HasSubstr(sentence));
}

// The help, put together from the table, reads on an 80-column terminal.
TEST(SourceFormats, BuildHelpFitsEightyColumns) {
    forEachLine(buildHelp(), [](std::string_view line, std::size_t number) {
        std::size_t columns = 0;
        char32_t character = 0;
        for (std::size_t at = 0; at < line.size(); ++columns) {
            std::size_t length = decodeUtf8(line, at, character);
            EXPECT_NE(length, 0u) << "line " << number;
            at += length == 0 ? 1 : length;
        }
        EXPECT_LE(columns, 80u) << "line " << number << ": " << line;
        return true;
    });
}

}  // namespace
