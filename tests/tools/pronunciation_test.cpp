#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "filing/pronunciation.h"
#include "sources/pronunciation_span.h"
#include "text/code_page.h"

namespace {

using testing::ElementsAreArray;

// Every pronunciation of line, slashes included.
std::vector<std::string> pronunciationsOf(std::string_view line) {
    std::vector<std::string> found;
    PronunciationSpan span;
    for (std::size_t from = 0; findPronunciation(line, from, span); from = span.end) {
        EXPECT_LE(span.begin, span.textBegin);
        EXPECT_LT(span.textBegin, span.textEnd);
        EXPECT_LE(span.textEnd, span.end);
        found.emplace_back(line.substr(span.begin, span.end - span.begin));
    }
    return found;
}

TEST(PronunciationSpan, FindsPronunciationsBetweenOneOrTwoSlashes) {
    struct Case {
        const char* line;
        std::vector<std::string> found;
    };
    const Case cases[] = {
        {"water /\xCB\x88w\xC9\x94\xCB\x90t\xC9\x99/ <n>",
         {"/\xCB\x88w\xC9\x94\xCB\x90t\xC9\x99/"}},
        {"/haus/", {"/haus/"}},
        {"Massage /ma\xCB\x88sa\xCB\x90\xCA\x92/ /ma\xCB\x88sa\xCB\x90\xCA\x92\xC9\x99/ <n, fem>",
         {"/ma\xCB\x88sa\xCB\x90\xCA\x92/", "/ma\xCB\x88sa\xCB\x90\xCA\x92\xC9\x99/"}},
        // Double slashes, as some Wiktionary dictionaries give them.
        {"victim //\xCB\x88v\xC9\xAAkt\xC9\x99m// //\xCB\x88v\xC9\xAAkt\xC9\xAAm// <n>",
         {"//\xCB\x88v\xC9\xAAkt\xC9\x99m//", "//\xCB\x88v\xC9\xAAkt\xC9\xAAm//"}},
        {"Britain //\xCB\x88"
         "b\xC9\xB9\xC9\xAAt.\xC9\x99n// /[\xCB\x88"
         "b\xC9\xB9\xC9\xAAt.n]/",
         {"//\xCB\x88"
          "b\xC9\xB9\xC9\xAAt.\xC9\x99n//",
          "/[\xCB\x88"
          "b\xC9\xB9\xC9\xAAt.n]/"}},
        // Slashes that do not pair.
        {"adenina //ade\xCB\x88nina/ <n>", {"//ade\xCB\x88nina/"}},
        {"acagnolo /a\xCB\x88k\xC9\x9bnjo// <n>", {"/a\xCB\x88k\xC9\x9bnjo//"}},
        // In parentheses, and before punctuation.
        {"(/\xCB\x88w\xC9\x94\xCB\x90t\xC9\x99/)", {"/\xCB\x88w\xC9\x94\xCB\x90t\xC9\x99/"}},
        {"a /x/, b /y/; c /z/: d /w/. e [/v/]", {"/x/", "/y/", "/z/", "/w/"}},
        {"tab\t/x/\tend /y/\r", {"/x/", "/y/"}},
        // Slashes that separate words or stand inside them.
        {"halbrechts / halblinks abbiegen", {}},
        {"a / b / c", {}},
        {"one /two three/ four", {"/two three/"}},
        {"/ x/ and /x /", {}},
        {"he/she, and/or, 1/2, by/against//on", {}},
        {"http://example.org/path", {}},
        {"/x/y and /x//y", {}},
        {"///x/// and // and /", {}},
        // A line break ends any: "/a" on one line, "b/" on the next.
        {"/a\r\nb/", {}},
        // Markup with a slash of its own ends the pronunciation early: no
        // pronunciation, until a repair takes the markup out.
        {"/ab<sup>j</sup>c/", {}},
    };
    for (const Case& c : cases)
        EXPECT_THAT(pronunciationsOf(c.line), ElementsAreArray(c.found)) << c.line;
}

// meaning (UTF-8) as filing writes it for code page number, still UTF-8,
// and what it counted.
std::string written(const std::string& meaning, unsigned number, PronunciationCounts& counts) {
    Conversion conversion;
    EXPECT_TRUE(openConversion(CodePage{number, false}, conversion));
    std::string text = meaning;
    writePronunciations(conversion, text, counts);
    return text;
}

TEST(Pronunciation, WritesWhatTheCodePageCannotHoldInXsampaAndKeepsTheRest) {
    struct Case {
        const char* meaning;
        unsigned codePage;
        const char* written;
        std::size_t inXsampa;
    };
    const Case cases[] = {
        {"water /\xCB\x88w\xC9\x94\xCB\x90t\xC9\x99/ <n>\r\nWasser", 1252,
         "water /\"wO:t@/ <n>\r\nWasser", 1},
        // Held whole by the code page: as it is.
        {"b\xC5\x93uf /b\xC5\x93"
         "f/",
         1252,
         "b\xC5\x93uf /b\xC5\x93"
         "f/",
         0},
        {"house /haus/", 1251, "house /haus/", 0},
        // The same pronunciation in a code page that lacks its letter.
        {"b\xC5\x93uf /b\xC5\x93"
         "f/",
         1251, "b\xC5\x93uf /b9f/", 1},
        // Double slashes, and those that do not pair, keep their slashes.
        {"wage //we\xC9\xAA"
         "d\xCA\x92// <n>",
         1251, "wage //weIdZ// <n>", 1},
        {"adenina //ade\xCB\x88nina/", 1252, "adenina //ade\"nina/", 1},
        // In parentheses, several on a line, and on lines of their own, with
        // the empty lines of the meaning kept.
        {"(/\xCB\x88w\xC9\x94\xCB\x90t\xC9\x99/) /\xCA\x83\xC9\xAAp/", 1252, "(/\"wO:t@/) /SIp/",
         2},
        {"ship\r\n\r\n/\xCA\x83\xC9\xAAp/\r\n\r\nboat\r\n", 1252,
         "ship\r\n\r\n/SIp/\r\n\r\nboat\r\n", 1},
        // Slashes between words are text, converted later as any other.
        {"halbrechts / halblinks \xCB\x88", 1252, "halbrechts / halblinks \xCB\x88", 0},
    };
    for (const Case& c : cases) {
        PronunciationCounts counts;
        EXPECT_EQ(written(c.meaning, c.codePage, counts), c.written) << c.meaning;
        EXPECT_EQ(counts.inXsampa, c.inXsampa) << c.meaning;
        EXPECT_EQ(counts.notIpa, 0u) << c.meaning;
    }
}

// Text between slashes with letters the IPA has not is a translation's
// alternative or gloss, not a pronunciation.
TEST(Pronunciation, LeavesTextBetweenSlashesThatIsNoIpa) {
    for (const char* meaning :
         {" [eko] da\xC5\x88 z nadm\xC4\x9Brn\xC3\xA9ho /p\xC5\x99"
          "ekro\xC4\x8D"
          "en\xC3\xA9ho/ zisku",
          "att vara f\xC3\xB6rberedd /p\xC3\xA5 n\xC3\xA5gon h\xC3\xA4ndelse/"}) {
        PronunciationCounts counts;
        EXPECT_EQ(written(meaning, 1251, counts), meaning);
        EXPECT_EQ(counts.inXsampa, 0u) << meaning;
        EXPECT_EQ(counts.notIpa, 1u) << meaning;
    }
}

TEST(Pronunciation, KeepsEveryPronunciationInUtf8) {
    Conversion conversion;
    ASSERT_TRUE(openConversion(CodePage{0, true}, conversion));
    std::string meaning = "water /\xCB\x88w\xC9\x94\xCB\x90t\xC9\x99/";
    PronunciationCounts counts;
    writePronunciations(conversion, meaning, counts);
    EXPECT_EQ(meaning, "water /\xCB\x88w\xC9\x94\xCB\x90t\xC9\x99/");
    EXPECT_EQ(counts.inXsampa, 0u);
}

}  // namespace
