#include "code_page.h"

#include <gtest/gtest.h>

namespace {

struct ConversionCase {
    unsigned codePage;
    std::string utf8;
    std::string converted;
    std::size_t unmappable;
    std::size_t invalidUtf8;
};

TEST(CodePage, ConvertsUtf8AndCountsWhatItCannot) {
    const ConversionCase cases[] = {
        {1252, "plain ascii #", "plain ascii #", 0, 0},
        {1252, "caf\xC3\xA9 na\xC3\xAFve", "caf\xE9 na\xEFve", 0, 0},
        {1252, "\xE2\x82\xAC 5", "\x80 5", 0, 0},   // euro sign
        {1252, "\xCE\xA9", "?", 1, 0},              // Greek capital omega
        {1252, "a\xF0\x9F\x98\x80z", "a?z", 1, 0},  // outside the 16-bit range
        {1252, "\xC4\x81", "?", 1, 0},              // a with macron: no best fit to a
        {1252, "end\xC3", "end?", 0, 1},            // cut-off sequence
        {1252, "\xC0\xAF", "??", 0, 2},             // overlong "/"
        {1252, "\xED\xA0\x80", "???", 0, 3},        // a surrogate
        {1252, "\xFF\xFE", "??", 0, 2},
        {437, "\xC3\xA9", "\x82", 0, 0},
        {1251, "\xD0\x96\xD0\xB0 \xC3\xA9", "\xC6\xE0 ?", 1, 0},
        {850, "\xC3\x9F", "\xE1", 0, 0},  // sharp s
    };
    for (const ConversionCase& c : cases) {
        Conversion conversion;
        ASSERT_TRUE(openConversion(CodePage{c.codePage, false}, conversion)) << c.codePage;
        std::string out = "kept ";
        convertText(conversion, c.utf8, out);
        EXPECT_EQ(out, "kept " + c.converted) << c.codePage << " " << c.utf8;
        EXPECT_EQ(conversion.unmappable, c.unmappable) << c.utf8;
        EXPECT_EQ(conversion.invalidUtf8, c.invalidUtf8) << c.utf8;
        closeConversion(conversion);
    }
}

TEST(CodePage, Utf8KeepsEveryByte) {
    Conversion conversion;
    ASSERT_TRUE(openConversion(CodePage{0, true}, conversion));
    std::string bytes = "caf\xC3\xA9 \xFF\xC0";
    std::string out;
    convertText(conversion, bytes, out);
    EXPECT_EQ(out, bytes);
    EXPECT_EQ(conversion.invalidUtf8, 0u);
    closeConversion(conversion);
}

TEST(CodePage, ParsesTheOptionValue) {
    struct Case {
        const char* text;
        bool valid;
        unsigned number;
        bool keepUtf8;
    };
    const Case cases[] = {
        {"1252", true, 1252, false}, {"437", true, 437, false},  {"utf-8", true, 0, true},
        {"65001", true, 0, true},    {"UTF-8", true, 0, true},   {"0", false, 0, false},
        {"", false, 0, false},       {"12x", false, 0, false},   {"-1252", false, 0, false},
        {"70000", false, 0, false},  {"latin1", false, 0, false}};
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

TEST(CodePage, RefusesACodePageTheSystemLacks) {
    Conversion conversion;
    EXPECT_FALSE(openConversion(CodePage{4711, false}, conversion));
}

}  // namespace
