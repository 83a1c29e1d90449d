#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "commands/build_help.h"
#include "output/word_file_bytes.h"
#include "sources/source_formats.h"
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
