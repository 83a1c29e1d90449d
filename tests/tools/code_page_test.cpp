#include "text/code_page.h"

#include <gtest/gtest.h>

namespace {

struct ConversionCase {
    unsigned codePage;
    std::string utf8;
    std::string converted;
    std::size_t baseLetters;
    std::size_t unmappable;
    std::size_t invalidUtf8;
    std::size_t compatibilityForms = 0;
    std::size_t marksDropped = 0;
};

TEST(CodePage, ConvertsUtf8AndCountsWhatItCannot) {
    const ConversionCase cases[] = {
        {1252, "plain ascii #", "plain ascii #", 0, 0, 0},
        {1252, "caf\xC3\xA9 na\xC3\xAFve", "caf\xE9 na\xEFve", 0, 0, 0},
        {1252, "\xE2\x82\xAC 5", "\x80 5", 0, 0, 0},   // euro sign
        {1252, "\xCE\xA9", "?", 0, 1, 0},              // Greek capital omega: no base letter
        {1252, "a\xF0\x9F\x98\x80z", "a?z", 0, 1, 0},  // outside the 16-bit range
        {1252, "end\xC3", "end?", 0, 0, 1},            // cut-off sequence
        {1252, "\xC0\xAF", "??", 0, 0, 2},             // overlong "/"
        {1252, "\xED\xA0\x80", "???", 0, 0, 3},        // a surrogate
        {1252, "\xFF\xFE", "??", 0, 0, 2},
        {1250, "\xC3\xA9", "\xE9", 0, 0, 0},
        {1251, "\xD0\x96\xD0\xB0", "\xC6\xE0", 0, 0, 0},
        {1257, "\xC3\x9F", "\xDF", 0, 0, 0},  // sharp s
        // The page's last byte is one byte, as those below it are: y with
        // diaeresis in 1252, ya in 1251.
        {1252, "\xC3\xBF", "\xFF", 0, 0, 0},
        {1251, "\xD1\x8F", "\xFF", 0, 0, 0},
        // Letters the code page lacks, written as their base letters: from
        // Unicode's decompositions (a with macron, o with double acute, s
        // with cedilla, i with breve), from the tool's own table for letters
        // without one (l with stroke, ae and oe in code pages without them),
        // and only as far as needed (u with diaeresis and macron keeps the
        // diaeresis where the code page has it).
        {1252, "\xC4\x81 \xC5\x91 \xC5\x9F \xC4\xAD \xC5\x82 \xC5\x81", "a o s i l L", 6, 0, 0},
        {1252, "\xC7\x96", "\xFC", 1, 0, 0},
        // Two steps where the code page lacks the first base letter too: o with
        // tilde and acute, e with macron and grave become o and e in 1250.
        {1250, "\xE1\xB9\x8D \xE1\xB8\x95", "o e", 2, 0, 0},
        {1251, "\xC3\xA9\xC3\xA6\xC5\x93", "eaeoe", 3, 0, 0},
        {1250, "\xC5\x82\xC3\xB8", "\xB3o", 1, 0, 0},  // 1250 has l with stroke, not o with stroke
        {1252, "\xEF\xAC\x81ne", "fine", 0, 0, 0, 1},  // the fi ligature, a compatibility form
        {1252, "\xC9\x94\xCB\x90", "??", 0, 2, 0},     // open o, length mark: no base letter
        // Typographic marks the code page lacks, in their plain ASCII forms.
        {1251,
         "water\xE2\x80\x90"
         "bottle",
         "water-bottle", 1, 0, 0},
        {1251, "\xE2\x80\x9B\xE2\x80\xB2", "''", 2, 0, 0},
        {1252, "5 \xE2\x88\x92 3", "5 - 3", 1, 0, 0},  // the minus sign
        // The double prime is two primes as its compatibility form, each
        // then written as its plain form.
        {1251, "\xE2\x80\xB3", "''", 0, 0, 0, 1},
        {1252, "\xE2\x80\x99\xE2\x80\xA6", "\x92\x85", 0, 0, 0},
        // A C1 control in UTF-8 is a Windows-1252 character read as Latin-1.
        {1252, "\xC2\x85\xC2\x96", "\x85\x96", 2, 0, 0},
        {1251, "\xC2\x81", "?", 0, 1, 0},
        // Composed first: a letter and its combining mark become the one
        // letter the code page holds.
        {1252, "e\xCC\x81t\xC3\xA9", "\xE9t\xE9", 0, 0, 0},
        // Also the last letter of a run of ASCII.
        {1252, "cafe\xCC\x81 noe\xCC\x88l", "caf\xE9 no\xEBl", 0, 0, 0},
        // A mark the code page cannot hold even composed is left out:
        // Bulgarian stress over a Cyrillic vowel.
        {1251, "\xD0\xBA\xD1\x8A\xCC\x81\xD1\x89\xD0\xB0", "\xEA\xFA\xF9\xE0", 0, 0, 0, 0, 1},
        {1252, "x\xCC\x81", "x", 0, 0, 0, 0, 1},
        // Compatibility forms for what the code page lacks: subscript two, the
        // Arabic ligature of lam and alef with hamza ("al-ard"); not for what
        // it holds (one half in 1252).
        {1252, "H\xE2\x82\x82O", "H2O", 0, 0, 0, 1},
        {1256, "\xD8\xA7\xEF\xBB\xB7\xD8\xB1\xD8\xB6", "\xC7\xE1\xC3\xD1\xD6", 0, 0, 0, 1},
        {1252, "\xC2\xBD", "\xBD", 0, 0, 0},
        {1251, "\xC2\xBD", "1/2", 0, 0, 0, 1},
        // Romanian s and t with a comma below, as the cedilla forms 1250
        // holds; 1254 has only the s.
        {1250, "\xC8\x99 \xC8\x9B \xC8\x98 \xC8\x9A", "\xBA \xFE \xAA \xDE", 0, 0, 0},
        {1254, "\xC8\x99 \xC8\x98 \xC8\x9B", "\xFE \xDE t", 1, 0, 0},
        // 932's own readings of the wave dash, the minus sign and the em dash,
        // and the Angstrom sign for the letter it composes into.
        {932, "\xE3\x80\x9C \xE2\x88\x92 \xE2\x80\x94", "\x81\x60 \x81\x7C \x81\x5C", 0, 0, 0},
        {932, "\xC3\x85 \xE2\x84\xAB", "\x81\xF0 \x81\xF0", 0, 0, 0},
        // A canonically equivalent sequence: Vietnamese in 1258, a letter
        // with a circumflex and a combining tone mark; a Hebrew presentation
        // form as its letter and point.
        {1258, "Vi\xE1\xBB\x87t \xE1\xBA\xA7", "Vi\xEA\xF2t \xE2\xCC", 0, 0, 0},
        {1258, "a\xCC\x82\xCC\x80", "\xE2\xCC", 0, 0, 0},
        {1255, "\xEF\xAC\xAE", "\xE0\xC7", 0, 0, 0},
    };
    for (const ConversionCase& c : cases) {
        Conversion conversion;
        ASSERT_TRUE(openConversion(CodePage{c.codePage, false}, conversion)) << c.codePage;
        std::string out = "kept ";
        convertText(conversion, c.utf8, out);
        EXPECT_EQ(out, "kept " + c.converted) << c.codePage << " " << c.utf8;
        EXPECT_EQ(conversion.baseLetters, c.baseLetters) << c.utf8;
        EXPECT_EQ(conversion.unmappable, c.unmappable) << c.utf8;
        EXPECT_EQ(conversion.invalidUtf8, c.invalidUtf8) << c.utf8;
        EXPECT_EQ(conversion.compatibilityForms, c.compatibilityForms) << c.utf8;
        EXPECT_EQ(conversion.marksDropped, c.marksDropped) << c.utf8;
    }
}

// Whether a code page holds a text whole: each character as one of its own,
// with no fallback, and nothing counted while it looks.
struct WholeCase {
    const char* name;
    unsigned codePage;
    std::string utf8;
    bool whole;
};

void PrintTo(const WholeCase& c, std::ostream* out) {
    *out << c.name;
}

class HoldsWhole : public testing::TestWithParam<WholeCase> {};

TEST_P(HoldsWhole, OnlyWhatNeedsNoFallbackOrIsWrittenOneWayOrAsAnEquivalent) {
    const WholeCase& c = GetParam();
    Conversion conversion;
    ASSERT_TRUE(openConversion(CodePage{c.codePage, false}, conversion));
    EXPECT_EQ(holdsWhole(conversion, c.utf8), c.whole);
    EXPECT_EQ(conversion.baseLetters + conversion.unmappable + conversion.invalidUtf8 +
                  conversion.compatibilityForms + conversion.marksDropped,
              0u);
}

const WholeCase kWholeCases[] = {
    {"Ascii", 1252, "haus", true},
    {"LettersOfThePage", 1252, "\xC3\xA9t\xC3\xA9", true},
    {"OpenO", 1252, "w\xC9\x94\xCB\x90t", false},
    {"LWithStrokeOnlyAFallback", 1252, "\xC5\x82", false},
    {"NoUtf8", 1252, "\xFF", false},
    {"Composed", 1252, "e\xCC\x81t\xC3\xA9", true},
    {"OnlyACompatibilityForm", 1252, "H\xE2\x82\x82O", false},
    {"AMarkLeftOut", 1252, "x\xCC\x81", false},
    {"WrittenOneWay", 1250, "\xC8\x99", true},
    {"AnEquivalent", 1258, "\xE1\xBA\xA7", true},
    {"AMarkThePageCannotHold", 1251, "\xD1\x8A\xCC\x81", false},
};

INSTANTIATE_TEST_SUITE_P(Texts, HoldsWhole, testing::ValuesIn(kWholeCases),
                         [](const testing::TestParamInfo<WholeCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(CodePage, Utf8KeepsEveryByte) {
    Conversion conversion;
    ASSERT_TRUE(openConversion(CodePage{0, true}, conversion));
    std::string bytes = "caf\xC3\xA9 \xFF\xC0";
    std::string out;
    convertText(conversion, bytes, out);
    EXPECT_EQ(out, bytes);
    EXPECT_EQ(conversion.invalidUtf8, 0u);
}

TEST(CodePage, ParsesTheOptionValue) {
    struct Case {
        const char* text;
        bool valid;
        unsigned number;
        bool keepUtf8;
    };
    // Only the code pages with a table: 437 and 850 have none.
    const Case cases[] = {
        {"1252", true, 1252, false}, {"437", false, 0, false},    {"utf-8", true, 0, true},
        {"65001", true, 0, true},    {"UTF-8", true, 0, true},    {"0", false, 0, false},
        {"", false, 0, false},       {"12x", false, 0, false},    {"-1252", false, 0, false},
        {"70000", false, 0, false},  {"latin1", false, 0, false}, {"932", true, 932, false},
        {"874", true, 874, false},   {"850", false, 0, false},    {"1258", true, 1258, false}};
    for (const Case& c : cases) {
        CodePage page;
        EXPECT_EQ(parseCodePage(c.text, page), c.valid) << c.text;
        if (!c.valid) continue;
        EXPECT_EQ(page.keepUtf8, c.keepUtf8) << c.text;
        if (!c.keepUtf8) {
            EXPECT_EQ(page.number, c.number) << c.text;
        }
    }
}

TEST(CodePage, RefusesACodePageWithoutATable) {
    for (unsigned number : {4711u, 437u, 850u, 65001u}) {
        Conversion conversion;
        EXPECT_FALSE(openConversion(CodePage{number, false}, conversion)) << number;
    }
}

TEST(CodePage, NamesTheCodePagesItTakes) {
    EXPECT_EQ(codePageChoices(),
              "874, 932, 1250, 1251, 1252, 1253, 1254, 1255, 1256, 1257, 1258 or utf-8");
}

}  // namespace
