#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "commands/build_help.h"
#include "commands/build_options.h"
#include "output/word_file_bytes.h"
#include "pack/pack_tables.h"
#include "sources/source_formats.h"
#include "sources/source_limits.h"
#include "store/load_limits.h"
#include "tests/tools/tool_test_support.h"
#include "text/code_page.h"
#include "text/code_page_tables.h"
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

// Each option of the table is found by its name and named in the help with
// the first line of its text; --out, which has none, in the usage line.
TEST(BuildOptions, EachIsFoundByItsNameAndNamedInTheHelp) {
    const std::string help = buildHelp();
    for (const BuildOption& option : buildOptions()) {
        EXPECT_EQ(findBuildOption(option.name), &option) << option.name;
        const std::string named = std::string(option.name) + " " + option.argument;
        if (option.help == nullptr) {
            EXPECT_THAT(help, testing::StartsWith("usage: wordquill-words build SOURCE " + named));
            continue;
        }
        const std::string text = option.help();
        const std::string firstLine = text.substr(0, text.find('\n') + 1);
        EXPECT_THAT(help, testing::HasSubstr("\n  " + named)) << named;
        EXPECT_THAT(help, testing::HasSubstr(firstLine)) << named;
    }
    EXPECT_EQ(findBuildOption("--bogus"), nullptr);
    EXPECT_EQ(findBuildOption("--tsv"), nullptr);
}

// --codepage's list is every code page the tool has a table of, each taken
// by --codepage and, but the default, named as Windows names it.
TEST(BuildOptions, TheHelpListsEachCodePageOfTheTool) {
    const std::string help = buildHelp();
    const std::size_t at = help.find("\n  --codepage N");
    ASSERT_NE(at, std::string::npos);
    std::string paragraph;
    forEachLine(std::string_view(help).substr(at + 1), [&](std::string_view line, std::size_t) {
        paragraph += std::string(line.substr(line.find_first_not_of(' '))) + " ";
        return line.find("; or utf-8") == std::string_view::npos;
    });
    const std::size_t begin = paragraph.find("): ") + 3;
    const std::string listed = paragraph.substr(begin, paragraph.find("; or utf-8") - begin);
    std::vector<std::string> expected;
    for (std::size_t i = 0; i < kCodePageTableCount; ++i) {
        const std::string number = std::to_string(kCodePageTables[i].number);
        const PackCodePage* row = findPackCodePage(number);
        ASSERT_NE(row, nullptr) << number;
        expected.push_back(kCodePageTables[i].number == CodePage{}.number
                               ? number
                               : number + " (" + row->name + ")");
        CodePage page;
        EXPECT_TRUE(parseCodePage(number, page)) << number;
    }
    std::string joined;
    for (const std::string& page : expected) joined += (joined.empty() ? "" : ", ") + page;
    EXPECT_EQ(listed, joined);
    EXPECT_THAT(paragraph, testing::HasSubstr("(default 1252, Western European): 874 (Thai), "));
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

// A build writes and clears only its word files and its notices, by these
// names exactly: a name like one of them is another's.
TEST(SourceFormats, OnlyTheWordFilesAndTheNoticesAreABuildsFiles) {
    const std::pair<const char*, bool> cases[] = {
        {"a.txt", true},       {"m.txt", true},  {"z.txt", true},   {"INFO.txt", true},
        {"LICENSE.txt", true}, {"A.txt", false}, {"`.txt", false},  {"{.txt", false},
        {"aa.txt", false},     {"a.TXT", false}, {"a.txt.", false}, {"a.tx", false},
        {".txt", false},       {"a", false},     {"", false},       {"info.txt", false},
        {"\xE1.txt", false},
    };
    for (const auto& [name, built] : cases) EXPECT_EQ(isNameOfABuildsFile(name), built) << name;
    EXPECT_FALSE(isNameOfABuildsFile(std::string_view("a.txt\0", 6)));
    const std::vector<std::string> names = namesOfABuildsFiles();
    ASSERT_EQ(names.size(), 28u);
    EXPECT_EQ(names.front(), "a.txt");
    EXPECT_EQ(names[25], "z.txt");
    for (const std::string& name : names) EXPECT_TRUE(isNameOfABuildsFile(name)) << name;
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
