#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/tools/tool_test_support.h"
#include "text/code_page.h"
#include "text/long_lines.h"
#include "text/replaced_text.h"

namespace fs = std::filesystem;

namespace {

using testing::HasSubstr;

// A word of a real dictionary: as its index spells it (what sdcv is asked) and
// as the program finds it.
struct KnownWord {
    const char* headword;
    const char* typed;
};

// Debian's StarDict packages, where installed.
struct Package {
    const char* name;  // NAME of /usr/share/stardict/dic/NAME.ifo
    const char* bookname;
    unsigned codePage;
    std::size_t records;
    std::vector<KnownWord> words;
};

void PrintTo(const Package& package, std::ostream* out) {
    *out << package.name;
}

const char kStarDictFolder[] = "/usr/share/stardict/dic";

const Package kPackages[] = {
    {"czech-cizi",
     "Slovn\xC3\xADk ciz\xC3\xAD"
     "ch slov",
     1250,
     18259,
     {{"a capella", "a capella"}, {"kovbojka", "kovbojka"}, {"koxa", "koxa"}, {"zebu", "zebu"}}},
    {"XMLittre",
     "XMLittre",
     1252,
     122910,
     {{"PLUME", "plume"},
      {"MAISON", "maison"},
      {"DICTIONNAIRE", "dictionnaire"},
      {"ZIGZAG", "zigzag"}}},
};

#ifndef _WIN32
// The lines of text, without the spaces at their ends and the empty lines at
// the ends of the text.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        while (!line.empty() && (line.back() == ' ' || line.back() == '\r')) line.pop_back();
        lines.push_back(line);
        start = end + 1;
    }
    while (!lines.empty() && lines.back().empty()) lines.pop_back();
    while (!lines.empty() && lines.front().empty()) lines.erase(lines.begin());
    return lines;
}

bool haveSdcv() {
    return std::system("command -v sdcv >/dev/null 2>&1") == 0;
}

// sdcv's text of the one entry of headword in the dictionary bookname, in
// UTF-8: what follows its "Found 1 items" and the two "-->" lines; empty
// when sdcv finds no such entry or more than one.
std::string sdcvText(const fs::path& dataDir, const char* bookname, const char* headword) {
    std::string command = "sdcv -n -x -e -0 --data-dir '" + dataDir.string() + "' -u '" + bookname +
                          "' '" + headword + "' 2>/dev/null";
    std::string output;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char chunk[4096];
        std::size_t got;
        while ((got = fread(chunk, 1, sizeof chunk, pipe)) > 0) output.append(chunk, got);
        pclose(pipe);
    }
    // The first run writes "save to cache ..." lines before the entry.
    std::size_t header = output.find("Found 1 items");
    if (header != 0 && (header == std::string::npos || output[header - 1] != '\n')) return {};
    for (int arrow = 0; arrow < 2 && header != std::string::npos; ++arrow) {
        header = output.find("\n-->", header);
        if (header != std::string::npos) header = output.find('\n', header + 4);
    }
    return header == std::string::npos ? std::string() : output.substr(header + 1);
}
#endif

class StarDictSmoke : public ToolTest, public testing::WithParamInterface<Package> {};

TEST_P(StarDictSmoke, BuildsTheRealDictionaryAndAgreesWithSdcv) {
    const Package& package = GetParam();
    const fs::path ifo = fs::path(kStarDictFolder) / (std::string(package.name) + ".ifo");
    std::error_code code;
    if (!fs::is_regular_file(ifo, code)) GTEST_SKIP() << "no " << ifo.string();

    ToolRun build =
        runTool({"build", "--stardict", ifo.string(), "--out", (folder_ / "words").string(),
                 "--codepage", std::to_string(package.codePage)});
    ASSERT_EQ(build.status, 0) << build.err;
    EXPECT_THAT(build.out, HasSubstr("read " + std::to_string(package.records) + " records"));
    ToolRun check = runTool({"check", (folder_ / "words").string()});
    EXPECT_EQ(check.status, 0) << check.out;
    EXPECT_THAT(check.out, HasSubstr("check: ok"));
    EXPECT_FALSE(readBytes(folder_ / "words" / "INFO.txt").empty());

    ASSERT_TRUE(loadWords(folder_));
    for (const KnownWord& word : package.words) {
        const Entry* found = findWord(word.typed);
        EXPECT_NE(found, nullptr) << word.typed;
    }
    // sdcv, the independent reader, runs natively only.
#ifndef _WIN32
    if (!haveSdcv()) GTEST_SKIP() << "no sdcv to compare with";
    // sdcv writes a cache beside the dictionary: give it a copy.
    const fs::path dataDir = folder_ / "sdcv";
    fs::create_directories(dataDir);
    for (const char* ending : {".ifo", ".idx", ".dict.dz"})
        fs::copy_file(fs::path(kStarDictFolder) / (std::string(package.name) + ending),
                      dataDir / (std::string(package.name) + ending));
    CodePage page;
    page.number = package.codePage;
    Conversion conversion;
    ASSERT_TRUE(openConversion(page, conversion));
    for (const KnownWord& word : package.words) {
        SCOPED_TRACE(word.headword);
        std::string expected;
        convertText(conversion, sdcvText(dataDir, package.bookname, word.headword), expected);
        ASSERT_FALSE(expected.empty());
        // Its long lines broken as a build breaks them, its lines ending in
        // CR LF as the pack's: sdcv's bytes, line breaks put in.
        std::string shown;
        appendReplaced(expected, "\n", "\r\n", shown);
        breakLongLines(shown);
        const Entry* found = findWord(word.typed);
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(linesOf(found->meaning), linesOf(shown));
    }
#endif
}

INSTANTIATE_TEST_SUITE_P(DebianPackages, StarDictSmoke, testing::ValuesIn(kPackages),
                         [](const testing::TestParamInfo<Package>& info) {
                             std::string name = info.param.name;
                             for (char& c : name) {
                                 if (c == '-') c = '_';
                             }
                             return name;
                         });

}  // namespace
