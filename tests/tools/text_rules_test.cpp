#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <limits>
#include <string>

#include "text/lines.h"
#include "text/numbers.h"
#include "text/utf8.h"
#include "text/white_space.h"

namespace {

struct TextCase {
    std::string text;
    std::string expected;
};

TEST(Lines, LoseOnlyTheCarriageReturnOfACrLfLineBreak) {
    const TextCase cases[] = {
        {"word\r", "word"}, {"word", "word"},       {"\r", ""},          {"", ""},
        {"a\rb", "a\rb"},   {"word\r\r", "word\r"}, {"\rword", "\rword"}};
    for (const TextCase& c : cases) EXPECT_EQ(withoutCarriageReturn(c.text), c.expected) << c.text;
}

TEST(Lines, LoseAByteOrderMarkOnlyAtTheStart) {
    const TextCase cases[] = {{"\xEF\xBB\xBFword", "word"},
                              {"word\xEF\xBB\xBF", "word\xEF\xBB\xBF"},
                              {"\xEF\xBB\xBF", ""},
                              {"\xEF\xBB", "\xEF\xBB"},
                              {"\xEF\xBB\xBF\xEF\xBB\xBFx", "\xEF\xBB\xBFx"},
                              {"", ""}};
    for (const TextCase& c : cases) EXPECT_EQ(withoutByteOrderMark(c.text), c.expected) << c.text;
}

// One definition for every reader and the filing: C's, in every locale, and
// never a byte beyond ASCII.
TEST(WhiteSpace, IsWhatCsIsspaceAndIsblankSayInTheCLocale) {
    for (int byte = 0; byte < 256; ++byte) {
        char c = static_cast<char>(byte);
        bool ascii = byte < 0x80;
        EXPECT_EQ(isWhiteSpace(c), ascii && std::isspace(byte) != 0) << byte;
        EXPECT_EQ(isBlank(c), ascii && std::isblank(byte) != 0) << byte;
    }
}

TEST(WhiteSpace, TrimsTheEndAndTheBlankLinesAtTheStart) {
    struct Case {
        std::string text;
        std::string trimmedEnd;
        std::string blankEndsGone;
    };
    const Case cases[] = {
        {"  a b \t\r\n\v\f", "  a b", "  a b"},
        {"\n \r\n  first\n second \n\n", "\n \r\n  first\n second", "  first\n second"},
        {" \f\v\n\tx", " \f\v\n\tx", "\tx"},
        {"\rline", "\rline", "line"},  // a lone CR ends a line too
        {"   ", "", ""},
        {"", "", ""},
        {"x \xC2\xA0", "x \xC2\xA0", "x \xC2\xA0"},  // a no-break space is a character
    };
    for (const Case& c : cases) {
        EXPECT_EQ(trimEnd(c.text), c.trimmedEnd) << c.text;
        EXPECT_EQ(withoutBlankEnds(c.text), c.blankEndsGone) << c.text;
    }
}

TEST(Numbers, ParseOnlyAWholeUnsignedNumberThatFits) {
    struct Case {
        const char* text;
        int base;
        bool valid;
        std::uint64_t number;
    };
    const std::uint64_t kMost = std::numeric_limits<std::uint64_t>::max();
    const Case cases[] = {
        {"0", 10, true, 0},
        {"00001740", 10, true, 1740},  // WordNet's offsets
        {"18446744073709551615", 10, true, kMost},
        {"018446744073709551615", 10, true, kMost},
        {"18446744073709551616", 10, false, 0},
        {"ff", 16, true, 255},
        {"FF", 16, true, 255},
        {"ff", 10, false, 0},
        {"", 10, false, 0},
        {"+1", 10, false, 0},
        {"-1", 10, false, 0},
        {" 1", 10, false, 0},
        {"1 ", 10, false, 0},
        {"1x", 10, false, 0},
        {"0x1", 16, false, 0},
    };
    for (const Case& c : cases) {
        std::uint64_t number = 12345;
        EXPECT_EQ(parseNumber(c.text, number, c.base), c.valid) << c.text;
        if (c.valid) {
            EXPECT_EQ(number, c.number) << c.text;
        }
    }
    std::uint32_t narrow = 0;
    EXPECT_TRUE(parseNumber("4294967295", narrow));
    EXPECT_EQ(narrow, 4294967295u);
    EXPECT_FALSE(parseNumber("4294967296", narrow));
}

TEST(Numbers, WriteAByteAsTwoUpperCaseHexDigits) {
    EXPECT_EQ(hexDigits(0x00), "00");
    EXPECT_EQ(hexDigits(0x0A), "0A");
    EXPECT_EQ(hexDigits(0xE9), "E9");
    EXPECT_EQ(hexDigits(0xFF), "FF");
}

TEST(Utf8, TellsWellFormedTextFromAnyOtherBytes) {
    struct Case {
        std::string text;
        bool valid;
    };
    const Case cases[] = {
        {"", true},
        {"plain", true},
        {"caf\xC3\xA9 \xE2\x80\x99 \xF0\x9F\x98\x80", true},
        {"caf\xE9", false},          // Windows-1252
        {"\xC3", false},             // cut short
        {"\xC0\x80", false},         // overlong
        {"\xED\xA0\x80", false},     // a surrogate
        {"\xF4\x90\x80\x80", false}  // past U+10FFFF
    };
    for (const Case& c : cases) EXPECT_EQ(isValidUtf8(c.text), c.valid) << c.text;
}

}  // namespace
