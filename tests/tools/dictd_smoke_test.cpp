#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "sources/dictd.h"
#include "tests/tools/tool_test_support.h"
#include "text/lines.h"

namespace fs = std::filesystem;

namespace {

using testing::HasSubstr;

// Debian's dictd dictionaries (dict-gcide, dict-freedict-*), built whole and
// held against their own files, read here without the tool's reader.
const char kDictd[] = "/usr/share/dictd/";

std::string gunzip(const fs::path& file) {
    std::string bytes;
    EXPECT_TRUE(readInflated(file, bytes)) << file;
    return bytes;
}

// The definition of each index line whose headword is one of headwords (of
// every line, when headwords is empty), as the tool writes a definition:
// without the blank lines at its ends, CR LF.
std::vector<std::string> indexedDefinitions(const std::string& name,
                                            const std::set<std::string>& headwords = {}) {
    std::string index = readBytes(std::string(kDictd) + name + ".index");
    std::string dict = gunzip(std::string(kDictd) + name + ".dict.dz");
    std::vector<std::string> found;
    forEachLine(index, [&](std::string_view line, std::size_t) {
        std::size_t tab1 = line.find('\t');
        std::size_t tab2 = line.find('\t', tab1 + 1);
        if (tab2 == std::string::npos ||
            (!headwords.empty() && headwords.count(std::string(line.substr(0, tab1))) == 0))
            return true;
        unsigned long long offset = 0;
        unsigned long long length = 0;
        EXPECT_TRUE(decodeDictdNumber(line.substr(tab1 + 1, tab2 - tab1 - 1), offset));
        EXPECT_TRUE(decodeDictdNumber(line.substr(tab2 + 1), length));
        std::string text = dict.substr(offset, length);
        text.erase(0, text.find_first_not_of("\r\n"));
        text.erase(text.find_last_not_of(" \t\r\n") + 1);
        std::string crlf;
        for (char c : text) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
        found.push_back(std::move(crlf));
        return true;
    });
    return found;
}

// The same, each definition once.
std::set<std::string> definitionsOf(const std::string& name,
                                    const std::set<std::string>& headwords) {
    std::vector<std::string> found = indexedDefinitions(name, headwords);
    return std::set<std::string>(found.begin(), found.end());
}

// The "??" of text that do not stand in a pronunciation: FreeDict writes
// some of its IPA with "??" in it. A "??" is taken to stand in one when it
// stands between two slashes on its line, with IPA letters or marks (U+0250
// to U+02FF) between them.
std::size_t doubleQuestionMarksOutsideIpa(const std::string& text) {
    std::size_t count = 0;
    for (std::size_t at = text.find("??"); at != std::string::npos; at = text.find("??", at + 2)) {
        std::size_t lineStart = text.rfind('\n', at);
        lineStart = lineStart == std::string::npos ? 0 : lineStart + 1;
        std::size_t lineEnd = std::min(text.find('\n', at), text.size());
        std::size_t open = text.rfind('/', at);
        std::size_t close = text.find('/', at);
        bool inIpa = false;
        if (open != std::string::npos && open >= lineStart && close < lineEnd) {
            for (std::size_t i = open; i < close; ++i) {
                unsigned char c = static_cast<unsigned char>(text[i]);
                inIpa |= c == 0xC9 || c == 0xCA || c == 0xCB;  // UTF-8 leads of U+0240..U+02FF
            }
        }
        count += !inIpa;
    }
    return count;
}

std::size_t occurrences(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

class DictdSmoke : public ToolTest {
  protected:
    // Builds the dictionary into folder_/words and loads it; false (with the
    // test skipped) when it is not installed.
    bool build(const std::string& name) {
        fs::path index = std::string(kDictd) + name + ".index";
        std::error_code code;
        if (!fs::is_regular_file(index, code)) return false;
        run_ = runTool({"build", "--dictd", index.string(), "--out", (folder_ / "words").string()});
        EXPECT_EQ(run_.status, 0) << run_.err;
        ToolRun check = runTool({"check", (folder_ / "words").string()});
        EXPECT_EQ(check.status, 0) << check.out;
        EXPECT_TRUE(loadWords(folder_));
        return true;
    }

    std::size_t meaningsWith(const std::string& part) {
        std::size_t count = 0;
        for (const LetterList& list : wordStore)
            for (const Entry& entry : list) count += entry.meaning.find(part) != std::string::npos;
        return count;
    }

    std::size_t occurrencesInMeanings(const std::string& part) {
        std::size_t count = 0;
        for (const LetterList& list : wordStore)
            for (const Entry& entry : list) count += occurrences(entry.meaning, part);
        return count;
    }

    // The source holds "??" only in pronunciations, which code page 1252
    // cannot hold and are written in X-SAMPA, their "?" as the source has
    // them: the words hold no more "??" than the definitions of the index's
    // lines, each written once at most, so nothing else became a run of "?".
    void expectNoRunOfQuestionMarksMadeUp(const std::string& name) {
        ASSERT_EQ(doubleQuestionMarksOutsideIpa(gunzip(std::string(kDictd) + name + ".dict.dz")),
                  0u);
        std::size_t inSource = 0;
        for (const std::string& definition : indexedDefinitions(name))
            inSource += occurrences(definition, "??");
        EXPECT_LE(occurrencesInMeanings("??"), inSource);
    }

    void expectOpensWith(const char* word, std::initializer_list<const char*> spellings) {
        const Entry* found = findWord(word);
        ASSERT_NE(found, nullptr) << word;
        bool opens = false;
        for (const char* spelling : spellings) opens |= found->meaning.rfind(spelling, 0) == 0;
        EXPECT_TRUE(opens) << word << ": " << found->meaning.substr(0, 80);
    }

    ToolRun run_;
};

TEST_F(DictdSmoke, GermanEnglishFindsWordsThatBeginWithAnUmlaut) {
    if (!build("freedict-deu-eng")) GTEST_SKIP() << "no dict-freedict-deu-eng";
    expectOpensWith("uber", {"\xFC"
                             "ber",
                             "\xDC"
                             "ber"});
    expectOpensWith("ubermorgen", {"\xFC"
                                   "bermorgen",
                                   "\xDC"
                                   "bermorgen"});
    expectOpensWith("offnung", {"\xD6"
                                "ffnung"});
    expectOpensWith("arger", {"\xC4rger"});
    expectOpensWith("sch\xF6n", {"sch\xF6n"});
    expectNoRunOfQuestionMarksMadeUp("freedict-deu-eng");
    EXPECT_THAT(run_.out,
                HasSubstr("pronunciations in X-SAMPA that code page 1252 cannot hold whole"));
}

TEST_F(DictdSmoke, FrenchEnglishFindsWordsThatBeginWithAnAccent) {
    if (!build("freedict-fra-eng")) GTEST_SKIP() << "no dict-freedict-fra-eng";
    expectOpensWith("etre", {"\xEAtre"});
    expectOpensWith("ile", {"\xEEle"});
    expectOpensWith("age", {"\xE2ge", "age"});
    expectOpensWith("oeuvre", {"\x9Cuvre"});
    expectOpensWith("eclair", {"\xE9"
                               "clair"});
    expectNoRunOfQuestionMarksMadeUp("freedict-fra-eng");
    EXPECT_THAT(run_.out, HasSubstr("skipped 0 headwords"));
}

// FreeDict's keys lack the punctuation of the headwords they stand for.
TEST_F(DictdSmoke, EnglishFrenchFilesEntriesUnderTheHeadwordsTheySpell) {
    if (!build("freedict-eng-fra")) GTEST_SKIP() << "no dict-freedict-eng-fra";
    // The source's keys, and the first lines of their definitions.
    std::set<std::string> keys;
    for (const char* key : {"aboutface", "achilles heel", "adlib"}) keys.insert(key);
    std::vector<std::string> definitions = indexedDefinitions("freedict-eng-fra", keys);
    EXPECT_EQ(definitions.size(), keys.size());
    for (const std::string& definition : definitions)
        EXPECT_NE(definition.find_first_of("'\xE2"), std::string::npos) << definition;
    for (const std::string& key : keys) EXPECT_EQ(findWord(key), nullptr) << key;
    expectOpensWith("about-face", {"about-face"});
    expectOpensWith("achilles' heel", {"Achilles' heel"});
    expectOpensWith("ad-lib", {"ad-lib"});
    EXPECT_THAT(run_.out, HasSubstr("filed 280 entries under the headword"));
}

TEST_F(DictdSmoke, EnglishGermanKeepsTheOtherWaysIn) {
    if (!build("freedict-eng-deu")) GTEST_SKIP() << "no dict-freedict-eng-deu";
    expectOpensWith("about-face", {"about-face"});
    expectOpensWith("adam's apple", {"Adam's apple"});
    expectOpensWith("aide-de-camp", {"aide-de-camp"});
    expectOpensWith("dollar sign", {"dollar sign"});  // its key is empty
    expectOpensWith("ngo", {"Non-Governmental Organization"});
    ASSERT_NE(findWord("crept"), nullptr);
    EXPECT_THAT(findWord("crept")->meaning, HasSubstr("creep /"));
    for (const char* key : {"aboutface", "adams apple", "aidedecamp"})
        EXPECT_EQ(findWord(key), nullptr) << key;
}

TEST_F(DictdSmoke, GcideHoldsEachDefinitionOnceAndItsEightBitText) {
    if (!build("gcide")) GTEST_SKIP() << "no dict-gcide";
    for (const char* word : {"run", "aeolotropic"}) {
        std::string upper = word;
        upper[0] = static_cast<char>(upper[0] - 'a' + 'A');
        std::set<std::string> definitions = definitionsOf("gcide", {word, upper});
        ASSERT_FALSE(definitions.empty()) << word;
        const Entry* found = findWord(word);
        ASSERT_NE(found, nullptr) << word;
        std::size_t size = 0;
        for (const std::string& definition : definitions) {
            EXPECT_EQ(occurrences(found->meaning, definition), 1u) << word << ": " << definition;
            size += definition.size() + 4;
        }
        EXPECT_EQ(found->meaning.size() + 4, size) << word;
    }
    // Headwords GCIDE writes with a leading apostrophe only.
    expectOpensWith("elite", {"elite", "Elite", "'Elite"});
    expectOpensWith("neath", {"'Neath"});
    expectOpensWith("twixt", {"'Twixt"});
    ASSERT_NE(findWord("etude"), nullptr);
    EXPECT_THAT(findWord("etude")->meaning, HasSubstr("'Etude"));
    // Its few bytes above 0x7F are Windows-1252.
    EXPECT_GE(meaningsWith("fa\xE7"
                           "ade of the Shir Dor"),
              1u);
    EXPECT_GE(meaningsWith("stock market\x92s drop"), 1u);
    EXPECT_EQ(meaningsWith("fa?ade of the Shir Dor"), 0u);
    EXPECT_THAT(run_.out, HasSubstr("read it as Windows-1252 text"));
}

}  // namespace
