#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <iterator>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "text/ascii_case.h"
#include "text/control_bytes.h"
#include "text/lines.h"
#include "text/numbers.h"
#include "text/path_text.h"
#include "text/printable.h"
#include "text/replaced_text.h"
#include "text/unicode_letters.h"
#include "text/utf16.h"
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

// The lines of text, each without its end, and their numbers as a message
// gives them.
std::vector<std::string> linesOfAnyEnd(std::string_view text) {
    std::vector<std::string> lines;
    forEachLineOfAnyEnd(text, [&](std::string_view line, std::size_t number) {
        lines.push_back(std::to_string(number) + ":" + std::string(line));
        return true;
    });
    return lines;
}

TEST(Lines, EndInALineFeedACrLfOrALoneCarriageReturn) {
    using Lines = std::vector<std::string>;
    EXPECT_EQ(linesOfAnyEnd("a\nb\r\nc\rd"), (Lines{"1:a", "2:b", "3:c", "4:d"}));
    EXPECT_EQ(linesOfAnyEnd("a\r\n\r\nb\r\n"), (Lines{"1:a", "2:", "3:b"}));
    EXPECT_EQ(linesOfAnyEnd("a\r\rb\n\rc"), (Lines{"1:a", "2:", "3:b", "4:", "5:c"}));
    EXPECT_EQ(linesOfAnyEnd("\n"), (Lines{"1:"}));
    EXPECT_EQ(linesOfAnyEnd("a\r"), (Lines{"1:a"}));
    EXPECT_EQ(linesOfAnyEnd(""), (Lines{}));
}

// The lines of text that end in a line feed: a CR stays in its line.
TEST(Lines, OfLineFeedTextEndOnlyInALineFeed) {
    std::vector<std::string> lines;
    forEachLine("a\r\nb\rc\n\nd", [&](std::string_view line, std::size_t number) {
        lines.push_back(std::to_string(number) + ":" + std::string(line));
        return true;
    });
    EXPECT_EQ(lines, (std::vector<std::string>{"1:a\r", "2:b\rc", "3:", "4:d"}));
}

// The one rule of a line break, at each byte of a text that holds each kind.
TEST(Lines, ABreakIsACrLfALineFeedOrALoneCarriageReturn) {
    const std::string_view text = "a\r\nb\rc\n\r\r\n";
    const std::size_t lengths[] = {0, 2, 1, 0, 1, 0, 1, 1, 2, 1, 0, 0};
    for (std::size_t at = 0; at < std::size(lengths); ++at)
        EXPECT_EQ(lineBreakLength(text, at), lengths[at]) << at;
}

TEST(Lines, EachBreakIsWrittenAsOneCrLf) {
    const TextCase cases[] = {
        {"a\nb", "a\r\nb"},
        {"a\r\nb", "a\r\nb"},
        {"a\rb", "a\r\nb"},
        {"a\r", "a\r\n"},
        {"\ra", "\r\na"},
        {"a\r\r\nb", "a\r\n\r\nb"},
        {"a\n\rb", "a\r\n\r\nb"},
        {"a\r\n\nb", "a\r\n\r\nb"},
        {"\n\n", "\r\n\r\n"},
        {"no break", "no break"},
        {"", ""},
    };
    for (const TextCase& c : cases) {
        std::string out = "kept";
        appendWithCrLfBreaks(c.text, out);
        EXPECT_EQ(out, "kept" + c.expected) << testing::PrintToString(c.text);
    }
}

// UTF-16 as Notepad saves it, little- or big-endian, made into UTF-8.
TEST(Utf16, IsToldByItsMarkAndConvertedIntoUtf8) {
    struct Case {
        const char* what;
        std::string bytes;
        TextForm form;
        std::string utf8;
    };
    const Case cases[] = {
        {"little-endian",
         std::string("\xFF\xFE"
                     "a\0\xE9\0\xAC\x20\r\0\n\0",
                     12),
         TextForm::kUtf16LittleEndian, "a\xC3\xA9\xE2\x82\xAC\r\n"},
        {"big-endian", std::string("\xFE\xFF\0a\0\xE9\x20\xAC", 8), TextForm::kUtf16BigEndian,
         "a\xC3\xA9\xE2\x82\xAC"},
        {"a surrogate pair", std::string("\xFF\xFE\x3D\xD8\x8B\xDD", 6),
         TextForm::kUtf16LittleEndian, "\xF0\x9F\x96\x8B"},
        {"a high surrogate alone",
         std::string("\xFF\xFE\x3D\xD8"
                     "a\0",
                     6),
         TextForm::kUtf16LittleEndian,
         "\xEF\xBF\xBD"
         "a"},
        {"a high surrogate last", std::string("\xFF\xFEz\0\x3D\xD8", 6),
         TextForm::kUtf16LittleEndian, "z\xEF\xBF\xBD"},
        {"a low surrogate alone", std::string("\xFE\xFF\xDD\x8B\0b", 6), TextForm::kUtf16BigEndian,
         "\xEF\xBF\xBD"
         "b"},
        {"an odd last byte", std::string("\xFF\xFEz\0q", 5), TextForm::kUtf16LittleEndian,
         "z\xEF\xBF\xBD"},
        {"the mark alone", "\xFF\xFE", TextForm::kUtf16LittleEndian, ""},
        {"a NUL character", std::string("\xFF\xFE\0\0", 4), TextForm::kUtf16LittleEndian,
         std::string(1, '\0')},
        {"a high surrogate before an odd last byte", "\xFF\xFE\x3D\xD8q",
         TextForm::kUtf16LittleEndian, "\xEF\xBF\xBD\xEF\xBF\xBD"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(textFormOf(c.bytes), c.form);
        // In a buffer of their very size, so that the sanitizers catch a read
        // past the end.
        const std::vector<char> exact(c.bytes.begin(), c.bytes.end());
        std::string utf8;
        EXPECT_TRUE(utf16ToUtf8(std::string_view(exact.data(), exact.size()),
                                c.form == TextForm::kUtf16BigEndian, 100, utf8));
        EXPECT_EQ(utf8, c.utf8);
    }
}

TEST(Utf16, StopsOnceTheUtf8WouldPassItsBound) {
    const std::string bytes = std::string(
        "\xFF\xFE\xAC\x20"
        "a\0",
        6);
    std::string utf8;
    EXPECT_TRUE(utf16ToUtf8(bytes, false, 4, utf8));
    EXPECT_EQ(utf8,
              "\xE2\x82\xAC"
              "a");
    utf8.clear();
    EXPECT_FALSE(utf16ToUtf8(bytes, false, 3, utf8));
}

// Without a mark, UTF-16 is told by the zero byte of each ASCII character;
// UTF-8 has no zero bytes but a stray one.
TEST(Utf16, WithoutItsMarkIsToldByItsZeroBytes) {
    const std::pair<std::string, TextForm> cases[] = {
        {std::string("c\0a\0t\0\t\0p\0", 10), TextForm::kUtf16WithoutMark},
        {std::string("\0c\0a\0t\0\t\0p", 10), TextForm::kUtf16WithoutMark},
        {std::string("\xE9\0t\0\xE9\0\t\0\x1A\x04", 10), TextForm::kUtf16WithoutMark},
        // Half the characters ASCII: "a" and a Cyrillic "d".
        {std::string("a\0\x34\x04", 4), TextForm::kUtf16WithoutMark},
        {std::string("\0a\x04\x34", 4), TextForm::kUtf16WithoutMark},
        {std::string("cat\tp\0et\n", 10), TextForm::kUtf8},
        {std::string("\0\0\0\0", 4), TextForm::kUtf8},
        {"\xEF\xBB\xBF"
         "cat\tpet",
         TextForm::kUtf8},
        {"c", TextForm::kUtf8},
        {"", TextForm::kUtf8},
    };
    for (const auto& [bytes, form] : cases)
        EXPECT_EQ(textFormOf(bytes), form) << testing::PrintToString(bytes);
}

// units as UTF-16 bytes, little- or big-endian, after the mark that says so.
std::string markedUtf16(std::u16string_view units, bool bigEndian) {
    std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    for (char16_t unit : units) {
        const char high = static_cast<char>(unit >> 8);
        const char low = static_cast<char>(unit & 0xFF);
        bytes += bigEndian ? high : low;
        bytes += bigEndian ? low : high;
    }
    return bytes;
}

// A file written by hand, in UTF-8 with or without its mark or in UTF-16 by
// its mark, as the text a reader of such a file reads.
TEST(Utf16, AFileWrittenByHandIsReadAsUtf8ByItsMark) {
    struct Case {
        const char* what;
        std::string bytes;
        std::size_t maxBytes;
        TextRead read;
        TextForm form;
        std::string text;  // when read
    };
    const std::u16string loneSurrogates = {0xDC00, u'a', 0xD83D};
    const Case cases[] = {
        {"UTF-8", "caf\u00E9\tx", 100, TextRead::kRead, TextForm::kUtf8, "caf\u00E9\tx"},
        {"UTF-8 with its mark", "\uFEFFa\tb", 100, TextRead::kRead, TextForm::kUtf8, "a\tb"},
        {"8-bit bytes, as they are", "caf\xE9", 100, TextRead::kRead, TextForm::kUtf8, "caf\xE9"},
        {"nothing", "", 100, TextRead::kRead, TextForm::kUtf8, ""},
        {"little-endian", markedUtf16(u"a\u00E9\r\n", false), 100, TextRead::kRead,
         TextForm::kUtf16LittleEndian, "a\u00E9\r\n"},
        {"big-endian", markedUtf16(u"a\u20AC", true), 100, TextRead::kRead,
         TextForm::kUtf16BigEndian, "a\u20AC"},
        {"a surrogate pair", markedUtf16(u"\U0001F58B", true), 100, TextRead::kRead,
         TextForm::kUtf16BigEndian, "\U0001F58B"},
        {"lone surrogates", markedUtf16(loneSurrogates, false), 100, TextRead::kRead,
         TextForm::kUtf16LittleEndian, "\uFFFDa\uFFFD"},
        {"an odd byte count", markedUtf16(u"z", false) + "q", 100, TextRead::kRead,
         TextForm::kUtf16LittleEndian, "z\uFFFD"},
        {"its UTF-8 at its bound", markedUtf16(u"\u20ACa", false), 4, TextRead::kRead,
         TextForm::kUtf16LittleEndian, "\u20ACa"},
        {"its UTF-8 past its bound", markedUtf16(u"\u20ACa", false), 3, TextRead::kTooLong,
         TextForm::kUtf16LittleEndian, ""},
        {"UTF-16 without its mark", markedUtf16(u"cat", false).substr(2), 100,
         TextRead::kUtf16WithoutMark, TextForm::kUtf16WithoutMark, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TextForm form = TextForm::kUtf16WithoutMark;
        std::string converted;
        std::string_view text;
        EXPECT_EQ(textInUtf8(c.bytes, c.maxBytes, form, converted, text), c.read);
        EXPECT_EQ(form, c.form);
        if (c.read == TextRead::kRead) {
            EXPECT_EQ(text, c.text);
        }
        // UTF-8 is read where it stands, not copied.
        if (c.form == TextForm::kUtf8) {
            EXPECT_TRUE(converted.empty());
        }
    }
}

// Windows' names and command line, in UTF-16 units, and the tool's UTF-8:
// every sequence of units comes back as it was, a lone surrogate (which a
// Windows name may hold) too; bytes that are not UTF-8 read as U+FFFD.
TEST(Utf16, UnitsAndUtf8GoBothWaysALoneSurrogateKept) {
    struct Case {
        std::u16string units;
        std::string utf8;
    };
    const Case cases[] = {
        {u"", ""},
        {u"words", "words"},
        {u"s\u0142owa \u0441\u043B\u043E\u0432\u0430 \u65E5\U0001F600",
         "s\xC5\x82owa \xD1\x81\xD0\xBB\xD0\xBE\xD0\xB2\xD0\xB0 \xE6\x97\xA5\xF0\x9F\x98\x80"},
        {std::u16string(u"a") + char16_t(0xD800) + u"b",
         "a\xED\xA0\x80"
         "b"},
        {std::u16string(1, char16_t(0xDFFF)), "\xED\xBF\xBF"},
        {std::u16string(1, char16_t(0xDC00)) + char16_t(0xD800), "\xED\xB0\x80\xED\xA0\x80"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(utf8OfUnits(c.units), c.utf8) << testing::PrintToString(c.utf8);
        EXPECT_EQ(unitsOfUtf8(c.utf8), c.units) << testing::PrintToString(c.utf8);
    }
    const std::pair<std::string, std::u16string> notUtf8[] = {
        {"caf\xE9", u"caf\uFFFD"},
        {"\xC5", u"\uFFFD"},
        {"\xC0\x80x", u"\uFFFD\uFFFDx"},
        {"\xED\xA0", u"\uFFFD\uFFFD"},
        {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
    };
    for (const auto& [bytes, units] : notUtf8)
        EXPECT_EQ(unitsOfUtf8(bytes), units) << testing::PrintToString(bytes);
}

// A path made from the tool's text is the name that text spells, and comes
// back as that text: on Windows in UTF-16, whatever the ANSI code page;
// elsewhere the bytes as they are.
TEST(PathText, IsTheNameTheTextSpellsAndComesBackAsThatText) {
#ifdef _WIN32
    const std::pair<std::string, std::wstring> cases[] = {
        {"C:\\s\xC5\x82owa\\\xCE\xBB\xCE\xAD\xCE\xBE\xCE\xB7 \xE6\x97\xA5.tsv",
         L"C:\\s\u0142owa\\\u03BB\u03AD\u03BE\u03B7 \u65E5.tsv"},
        {"caf\xC3\xA9/\xF0\x9F\x98\x80", L"caf\u00E9/\U0001F600"},
        {"a\xED\xA0\x80", std::wstring(L"a") + wchar_t(0xD800)},
    };
    for (const auto& [text, name] : cases) {
        EXPECT_EQ(pathFromText(text).native(), name) << testing::PrintToString(text);
        EXPECT_EQ(pathText(std::filesystem::path(name)), text) << testing::PrintToString(text);
    }
    EXPECT_EQ(pathFromText("caf\xE9").native(), L"caf\uFFFD");
#else
    const std::string cases[] = {"/tmp/s\xC5\x82owa/\xE6\x97\xA5.tsv", "caf\xE9", "\xFF\xFE"};
    for (const std::string& text : cases) {
        EXPECT_EQ(pathFromText(text).native(), text) << testing::PrintToString(text);
        EXPECT_EQ(pathText(std::filesystem::path(text)), text) << testing::PrintToString(text);
    }
#endif
}

// ASCII's letters change case, every other byte of the 256 stays as it is.
TEST(AsciiCase, ChangesOnlyAToZAndAToZ) {
    const std::string_view lower = "abcdefghijklmnopqrstuvwxyz";
    const std::string_view upper = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    for (int byte = 0; byte < 256; ++byte) {
        const char c = static_cast<char>(byte);
        const std::size_t inLower = lower.find(c);
        const std::size_t inUpper = upper.find(c);
        EXPECT_EQ(isAsciiLower(c), inLower != std::string_view::npos) << byte;
        EXPECT_EQ(isAsciiUpper(c), inUpper != std::string_view::npos) << byte;
        EXPECT_EQ(lowerAscii(c), inUpper != std::string_view::npos ? lower[inUpper] : c) << byte;
        EXPECT_EQ(upperAscii(c), inLower != std::string_view::npos ? upper[inLower] : c) << byte;
    }
    EXPECT_EQ(lowerAsciiText("A.TXT \xC3\x89t\xC3\xA9 Zz"), "a.txt \xC3\x89t\xC3\xA9 zz");
    EXPECT_EQ(upperAsciiText("gpl-2+ \xC3\xA9t\xC3\xA9 aZ"), "GPL-2+ \xC3\xA9T\xC3\xA9 AZ");
}

TEST(AsciiCase, EqualIgnoringItAreTheSameButForTheCaseOfAsciiLetters) {
    struct Case {
        std::string_view a;
        std::string_view b;
        bool equal;
    };
    const Case cases[] = {
        {"con", "CON", true},
        {"Com1", "COM1", true},
        {"a.txt", "A.TXT", true},
        {"", "", true},
        {"con", "CONS", false},
        {"cons", "con", false},
        {"con", "CAN", false},
        {"@", "`", false},
        {"[", "{", false},
        {"\xC3\xA9", "\xC3\x89", false},  // letters beyond ASCII keep their case
        {"a\xE9", "A\xC9", false},
        {"1-2", "1-2", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(equalIgnoringAsciiCase(c.a, c.b), c.equal) << c.a << " " << c.b;
        EXPECT_EQ(equalIgnoringAsciiCase(c.b, c.a), c.equal) << c.b << " " << c.a;
    }
}

// Every byte below 0x20 but tab, line feed and carriage return.
TEST(ControlBytes, AreTheC0ControlsButTabAndTheLineBreaks) {
    for (int byte = 0; byte < 256; ++byte) {
        bool control = byte < 0x20 && byte != '\t' && byte != '\n' && byte != '\r';
        EXPECT_EQ(isControlByte(static_cast<char>(byte)), control) << byte;
    }
    std::string text("a\0b\x1B[2J\tc\r\n\x7F\x85", 13);
    EXPECT_EQ(replaceControlBytes(text), 2u);
    EXPECT_EQ(text, "a b [2J\tc\r\n\x7F\x85");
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

// What stands between "&#" and ";" of a character reference.
TEST(Numbers, ReadTheCharacterOfANumericReference) {
    struct Case {
        const char* digits;
        char32_t character;  // 0: no character
    };
    const Case cases[] = {
        {"124", U'|'},
        {"x7c", U'|'},
        {"X7C", U'|'},
        {"0124", U'|'},
        {"xD7FF", 0xD7FF},
        {"xE000", 0xE000},
        {"x10FFFF", 0x10FFFF},
        {"1114111", 0x10FFFF},
        // Past the last character.
        {"x110000", 0},
        {"1114112", 0},
        {"x100000000", 0},
        // A word file is text.
        {"0", 0},
        {"x0", 0},
        // Surrogates are no characters on their own.
        {"xD800", 0},
        {"xDFFF", 0},
        {"55296", 0},
        // Not a number.
        {"", 0},
        {"x", 0},
        {"x-1", 0},
        {"1a", 0},
        {"x 7c", 0},
        {"#124", 0},
    };
    for (const Case& c : cases) {
        char32_t character = U'?';
        EXPECT_EQ(parseCharacterNumber(c.digits, character), c.character != 0) << c.digits;
        EXPECT_EQ(character, c.character != 0 ? c.character : U'?') << c.digits;
    }
}

TEST(Numbers, WriteAByteAsTwoUpperCaseHexDigits) {
    EXPECT_EQ(hexDigits(0x00), "00");
    EXPECT_EQ(hexDigits(0x0A), "0A");
    EXPECT_EQ(hexDigits(0xE9), "E9");
    EXPECT_EQ(hexDigits(0xFF), "FF");
}

// A source's bytes in a message: in quotes, on the message's one line, with
// nothing a terminal takes for a command, and no longer than 60 bytes.
TEST(Printable, ShowsASourcesBytesAsTextOfOneLine) {
    struct Case {
        std::string bytes;
        std::string text;  // printableText
        std::string word;  // printableWord, for the bytes of a word file
    };
    const Case cases[] = {
        {"pen49", "\"pen49\"", "\"pen49\""},
        {"say \"hi\" \\ bye", "\"say \\\"hi\\\" \\\\ bye\"", "\"say \\\"hi\\\" \\\\ bye\""},
        {"one\r\ntwo\tthree\x1B[2J\x7F", "\"one\\r\\ntwo\\tthree\\x1B[2J\\x7F\"",
         "\"one\\r\\ntwo\\tthree\\x1B[2J\\x7F\""},
        {"caf\xC3\xA9", "\"caf\xC3\xA9\"", "\"caf\\xC3\\xA9\""},
        // U+009B, the one-character escape that some terminals obey: a C1
        // control, not a letter.
        {"\xC2\x9B"
         "2J",
         "\"\\xC2\\x9B2J\"", "\"\\xC2\\x9B2J\""},
        {"caf\xE9", "\"caf\\xE9\"", "\"caf\\xE9\""},
        {std::string(70, 'q'), "\"" + std::string(60, 'q') + "...\"",
         "\"" + std::string(60, 'q') + "...\""},
        {std::string(60, 'q'), "\"" + std::string(60, 'q') + "\"",
         "\"" + std::string(60, 'q') + "\""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(printableText(c.bytes), c.text) << c.text;
        EXPECT_EQ(printableWord(c.bytes), c.word) << c.word;
    }
}

// countReplaced counts what appendReplaced replaces: left to right, what
// was replaced never searched again, so a text that repeats itself counts
// its occurrences apart.
TEST(ReplacedText, IsCountedAsItIsReplaced) {
    const std::pair<const char*, const char*> cases[] = {
        {"aaa", "aa"}, {"aaaa", "aa"}, {"abab", "ab"}, {"xyz", "a"}, {"", "a"}, {"e#e#", "#"}};
    for (const auto& [text, from] : cases) {
        std::string out;
        EXPECT_EQ(countReplaced(text, from), appendReplaced(text, from, "xyz", out)) << text;
    }
    EXPECT_EQ(countReplaced("aaaaa", "aa"), 2u);
}

// A message whole: only what a terminal would obey or cannot show is
// escaped; its quotes and backslashes, and a source's text escaped before,
// stay as they are, so that the rule may meet a text twice.
TEST(Printable, ShowsAMessageAsOneLine) {
    const TextCase cases[] = {
        {"words: cannot be read", "words: cannot be read"},
        {"a\nb\r\tc", "a\\nb\\r\\tc"},
        {"\x1B[31mred\x07\x7F", "\\x1B[31mred\\x07\\x7F"},
        {std::string("nul\0", 4), "nul\\x00"},
        {"'say \"hi\"' \\ C:\\words", "'say \"hi\"' \\ C:\\words"},
        {"caf\xC3\xA9 \xE6\x97\xA5", "caf\xC3\xA9 \xE6\x97\xA5"},
        {"\xC2\x9B"
         "2J \xC2\xA0",
         "\\xC2\\x9B2J \xC2\xA0"},
        {"caf\xE9 \xC3", "caf\\xE9 \\xC3"},
        {"\xED\xA0\x80", "\\xED\\xA0\\x80"},  // a lone surrogate of a Windows name
        {std::string(100, 'q'), std::string(100, 'q')},
        {"", ""}};
    for (const TextCase& c : cases) {
        EXPECT_EQ(printableLine(c.text), c.expected) << c.text;
        EXPECT_EQ(printableLine(c.expected), c.expected) << c.expected;
        const std::string text = printableText(c.text);
        EXPECT_EQ(printableLine(text), text) << text;
        const std::string word = printableWord(c.text);
        EXPECT_EQ(printableLine(word), word) << word;
    }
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

// Each form of UTF-8 at its edges: a character is only ever read in its
// shortest form, never a surrogate, never past U+10FFFF (RFC 3629). Each
// sequence is read from a buffer of its exact size, so that a read past it is
// caught by the sanitizers.
TEST(Utf8, DecodesOnlyTheShortestFormOfEachCharacter) {
    struct Case {
        const char* name;
        std::string bytes;
        char32_t character;  // 0 where the bytes begin with no character
    };
    const Case cases[] = {
        {"NUL", std::string(1, '\0'), U'\0'},
        {"the last of one byte", "\x7F", 0x7F},
        {"the first of two bytes", "\xC2\x80", 0x80},
        {"the last of two bytes", "\xDF\xBF", 0x7FF},
        {"the first of three bytes", "\xE0\xA0\x80", 0x800},
        {"the last before the surrogates", "\xED\x9F\xBF", 0xD7FF},
        {"the first after the surrogates", "\xEE\x80\x80", 0xE000},
        {"the last of three bytes", "\xEF\xBF\xBF", 0xFFFF},
        {"the first of four bytes", "\xF0\x90\x80\x80", 0x10000},
        {"the last character", "\xF4\x8F\xBF\xBF", 0x10FFFF},
        // Overlong: a character written longer than it needs.
        {"NUL in two bytes", "\xC0\x80", 0},
        {"e acute in two bytes from C1", "\xC1\xA9", 0},
        {"NUL in three bytes", "\xE0\x80\x80", 0},
        {"e acute in three bytes", "\xE0\x83\xA9", 0},
        {"U+07FF in three bytes", "\xE0\x9F\xBF", 0},
        {"NUL in four bytes", "\xF0\x80\x80\x80", 0},
        {"e acute in four bytes", "\xF0\x80\x83\xA9", 0},
        {"U+FFFF in four bytes", "\xF0\x8F\xBF\xBF", 0},
        {"slash in five bytes", "\xF8\x80\x80\x80\xAF", 0},
        {"slash in six bytes", "\xFC\x80\x80\x80\x80\xAF", 0},
        // Surrogates, alone or as a pair written as two characters (CESU-8).
        {"the first surrogate", "\xED\xA0\x80", 0},
        {"the last high surrogate", "\xED\xAF\xBF", 0},
        {"the first low surrogate", "\xED\xB0\x80", 0},
        {"the last surrogate", "\xED\xBF\xBF", 0},
        {"a surrogate pair", "\xED\xA0\xBD\xED\xB8\x80", 0},
        // Past U+10FFFF, and leads that begin no character.
        {"U+110000", "\xF4\x90\x80\x80", 0},
        {"U+13FFFF", "\xF4\xBF\xBF\xBF", 0},
        {"lead F5", "\xF5\x80\x80\x80", 0},
        {"lead F7", "\xF7\xBF\xBF\xBF", 0},
        {"lead FE", "\xFE", 0},
        {"lead FF", "\xFF", 0},
        {"a lone continuation byte", "\x80", 0},
        {"the last continuation byte", "\xBF", 0},
        // Cut short, or a continuation that is none.
        {"two bytes cut short", "\xC3", 0},
        {"three bytes cut short", "\xE2\x82", 0},
        {"four bytes cut short", "\xF0\x9F\x98", 0},
        {"a second byte that is ASCII", "\xC3\x28", 0},
        {"a third byte that is ASCII", "\xE2\x82\x28", 0},
        {"a fourth byte that is a lead", "\xF0\x9F\x98\xC3", 0},
    };
    for (const Case& c : cases) {
        std::unique_ptr<char[]> exact(new char[c.bytes.size()]);
        std::copy(c.bytes.begin(), c.bytes.end(), exact.get());
        std::string_view bytes(exact.get(), c.bytes.size());
        char32_t character = 0xFFFFFFFF;
        std::size_t length = decodeUtf8(bytes, 0, character);
        bool valid = c.character != 0 || c.bytes == std::string(1, '\0');
        if (!valid) {
            EXPECT_EQ(length, 0u) << c.name;
            EXPECT_FALSE(isValidUtf8(bytes)) << c.name;
            continue;
        }
        EXPECT_EQ(length, c.bytes.size()) << c.name;
        EXPECT_EQ(character, c.character) << c.name;
        EXPECT_TRUE(isValidUtf8(bytes)) << c.name;
        std::string written;
        appendUtf8(c.character, written);
        EXPECT_EQ(written, c.bytes) << c.name;
        // Read where it stands in a text too.
        std::string text = "a" + c.bytes + "b";
        EXPECT_EQ(decodeUtf8(text, 1, character), c.bytes.size()) << c.name;
        EXPECT_EQ(character, c.character) << c.name;
    }
}

TEST(KeyboardForm, IsTheCharacterAKeyboardTypesForATypographicMarkAndNoLetters) {
    struct Case {
        char32_t character;
        std::u32string typed;  // empty: no mark
    };
    const Case cases[] = {
        {U'\u2019', U"'"},
        {U'\u2018', U"'"},
        {U'\u201A', U"'"},
        {U'\u201B', U"'"},
        {U'\u02BC', U"'"},
        {U'\u2032', U"'"},
        {U'\u02C8', U"'"},
        {U'\u201C', U"\""},
        {U'\u201D', U"\""},
        {U'\u201E', U"\""},
        {U'\u201F', U"\""},
        {U'\u2033', U"\""},
        {U'\u2010', U"-"},
        {U'\u2011', U"-"},
        {U'\u2012', U"-"},
        {U'\u2013', U"-"},
        {U'\u2014', U"-"},
        {U'\u2015', U"-"},
        {U'\u2212', U"-"},
        {U'\u2026', U"..."},
        {U'\u2044', U"/"},
        {U'\u00A0', U" "},
        // Letters a keyboard may lack are no marks, nor is what a keyboard types.
        {U'\u00F8', U""},
        {U'\u00E6', U""},
        {U'\u0142', U""},
        {U'\u00DF', U""},
        {U'\u00E9', U""},
        {U'\u02BB', U""},
        {U'\u00B7', U""},
        {U'\u00B4', U""},
        {U'\'', U""},
        {U'-', U""},
        {U'a', U""},
        {U'\u00AB', U""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(keyboardForm(c.character), c.typed) << std::hex << c.character;
    }
    // Every mark's form is what a keyboard types, and no letter or digit, and
    // the conversion into a code page that lacks the mark writes it so too.
    std::size_t marks = 0;
    for (char32_t c = 0x80; c < 0x10000; ++c) {
        std::u32string_view typed = keyboardForm(c);
        if (typed.empty()) continue;
        ++marks;
        for (char32_t t : typed) {
            EXPECT_TRUE(t == ' ' || (t < 0x80 && std::ispunct(static_cast<int>(t))))
                << std::hex << c;
        }
        EXPECT_EQ(baseLetters(c), typed) << std::hex << c;
    }
    EXPECT_EQ(marks, 22u);
}

}  // namespace
