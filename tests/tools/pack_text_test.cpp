#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "pack/pack_text.h"

namespace {

TEST(PackText, WritesNumbersWithThousands) {
    const struct {
        std::uint64_t number;
        const char* text;
    } cases[] = {{0, "0"},
                 {7, "7"},
                 {999, "999"},
                 {1000, "1,000"},
                 {1001, "1,001"},
                 {10050, "10,050"},
                 {999999, "999,999"},
                 {1000000, "1,000,000"},
                 {1234567, "1,234,567"},
                 {18446744073709551615u, "18,446,744,073,709,551,615"}};
    for (const auto& c : cases) EXPECT_EQ(withThousands(c.number), c.text) << c.number;
}

TEST(PackText, WritesSizesInKilobytesThenMegabytesRounded) {
    const struct {
        std::uint64_t bytes;
        const char* text;
    } cases[] = {{0, "0 KB"},
                 {511, "0 KB"},
                 {512, "1 KB"},
                 {1535, "1 KB"},
                 {1536, "2 KB"},
                 {1048575, "1024 KB"},
                 {1048576, "1.0 MB"},
                 {1101004, "1.0 MB"},
                 {1101005, "1.1 MB"},
                 {25852972, "24.7 MB"},
                 {10 * 1048576 - 1, "10.0 MB"}};
    for (const auto& c : cases) EXPECT_EQ(sizeText(c.bytes), c.text) << c.bytes;
}

TEST(PackText, CountsOneAndMany) {
    const struct {
        std::uint64_t number;
        const char* text;
    } cases[] = {
        {0, "0 headwords"}, {1, "1 headword"}, {2, "2 headwords"}, {1000, "1,000 headwords"}};
    for (const auto& c : cases) EXPECT_EQ(counted(c.number, "headword", "headwords"), c.text);
}

TEST(PackText, CountsTheColumnsOfCharactersAndOfDoubleByteOnes) {
    const struct {
        std::string text;
        std::size_t characters;
        std::size_t doubleByte;
    } cases[] = {{"", 0, 0},
                 {"abc", 3, 3},
                 {"caf\xC3\xA9", 4, 5},
                 {"\xCE\xB5\xCF\x85\xCF\x87", 3, 6},
                 // Kanji, kana and full-width forms are wide in every font.
                 {"\xE6\x9D\xB1\xE4\xBA\xAC tokyo", 10, 10},
                 {"\xE3\x81\x82\xE3\x80\x82\xEF\xBD\x8B", 6, 6},
                 {"\xFF", 1, 2},
                 {"\xF0\x9F\x98\x80!", 2, 3}};
    for (const auto& c : cases) {
        EXPECT_EQ(textColumns(c.text, TextWidth::kCharacters), c.characters) << c.text;
        EXPECT_EQ(textColumns(c.text, TextWidth::kDoubleByte), c.doubleByte) << c.text;
    }
}

struct WrapCase {
    std::string text;
    std::string first;
    std::string rest;
    TextWidth width;
    std::string wrapped;
};

std::string repeated(std::string_view character, std::size_t times) {
    std::string text;
    for (std::size_t i = 0; i < times; ++i) text += character;
    return text;
}

TEST(PackText, WrapsAtSpacesWithinTheColumns) {
    constexpr TextWidth kChars = TextWidth::kCharacters;
    constexpr TextWidth kDouble = TextWidth::kDoubleByte;
    const std::string a38(38, 'a');
    const std::string b37(37, 'b');
    const std::string long80(80, 'x');
    // A line is measured in characters: 38 letters "é" are 76 bytes but 38
    // columns; drawn twice as wide in a double-byte code page, 76.
    const std::string accents = repeated("\xC3\xA9", 38);
    const std::string accents37 = repeated("\xC3\xA9", 37);
    const std::string greek38 = repeated("\xCE\xB1", 38);
    const std::string greek37 = repeated("\xCE\xB2", 37);
    // Greek letters, two bytes each in 932 as well: wide there, and written
    // with spaces, so that a run of them is one word.
    const std::string wide38 = repeated("\xCE\xB3", 38);
    const std::string wide36 = repeated("\xCE\xB3", 36);
    const WrapCase cases[] = {
        {"", "", "", kChars, ""},
        {"", "  - ", "    ", kChars, "  - "},
        {"one", "", "", kChars, "one"},
        {"  one   two  ", "", "", kChars, "one two"},
        // 38 + 1 + 37 = 76 fits; one more column breaks.
        {a38 + " " + b37, "", "", kChars, a38 + " " + b37},
        {a38 + " " + b37 + "b", "", "", kChars, a38 + "\n" + b37 + "b"},
        {a38 + " " + b37 + "b", "  - ", "    ", kChars, "  - " + a38 + "\n    " + b37 + "b"},
        {long80, "", "", kChars, long80},
        {"a " + long80 + " b", "", "", kChars, "a\n" + long80 + "\nb"},
        {accents + " x", "", "", kChars, accents + " x"},
        {accents + " " + accents37, "", "", kChars, accents + " " + accents37},
        {accents + " " + accents, "", "", kChars, accents + "\n" + accents},
        {accents + " x", "", "", kDouble, accents + "\nx"},
        {greek38 + " " + greek37, "", "", kChars, greek38 + " " + greek37},
        {greek38 + " " + greek37 + "\xCE\xB2", "", "", kChars,
         greek38 + "\n" + greek37 + "\xCE\xB2"},
        // 38 letters are 76 columns where a character of two bytes is drawn twice as wide.
        {wide38 + " x", "", "", kDouble, wide38 + "\nx"},
        {wide38 + " x", "", "", kChars, wide38 + " x"},
        // The indent of a point counts: 4 + 72 = 76.
        {wide36 + " x", "  - ", "    ", kDouble, "  - " + wide36 + "\n    x"},
        {"x " + wide36, "  - ", "    ", kDouble, "  - x\n    " + wide36},
        // And so does the indent of the lines after the first.
        {"x " + wide36 + " y", "  - ", "    ", kDouble, "  - x\n    " + wide36 + "\n    y"},
        {"x " + std::string(72, 'a') + " y", "  - ", "    ", kChars,
         "  - x\n    " + std::string(72, 'a') + "\n    y"},
        {"tab\tand\nline stay in words", "", "", kChars, "tab\tand\nline stay in words"}};
    for (const WrapCase& c : cases)
        EXPECT_EQ(wrapText(c.text, c.first, c.rest, c.width), c.wrapped) << c.text;
}

// Japanese is written without spaces: a line breaks between two of its
// characters, but never before a closing mark (。、」, a small kana, ー) nor
// after an opening one (「).
TEST(PackText, BreaksJapaneseBetweenItsCharacters) {
    constexpr TextWidth kDouble = TextWidth::kDoubleByte;
    const std::string a = "\xE3\x81\x82";         // あ
    const std::string stop = "\xE3\x80\x82";      // 。
    const std::string comma = "\xE3\x80\x81";     // 、
    const std::string open = "\xE3\x80\x8C";      // 「
    const std::string close = "\xE3\x80\x8D";     // 」
    const std::string smallTsu = "\xE3\x81\xA3";  // っ
    const std::string bar = "\xE3\x83\xBC";       // ー
    const std::string a38 = repeated(a, 38);
    const std::string a37 = repeated(a, 37);
    const WrapCase cases[] = {
        // 38 fit in 76 columns; the 39th goes on the next line, with no space.
        {a38 + a, "", "", kDouble, a38 + "\n" + a},
        {repeated(a, 80), "", "", kDouble, a38 + "\n" + a38 + "\n" + repeated(a, 4)},
        // After a word of Latin letters, with the space kept where it is.
        {"tokyo " + a38, "", "", kDouble, "tokyo " + repeated(a, 35) + "\n" + repeated(a, 3)},
        // A closing mark stays with the character before it.
        {a38 + stop, "", "", kDouble, a37 + "\n" + a + stop},
        {a38 + comma + a, "", "", kDouble, a37 + "\n" + a + comma + a},
        {a37 + close + close, "", "", kDouble, repeated(a, 36) + "\n" + a + close + close},
        {a38 + smallTsu, "", "", kDouble, a37 + "\n" + a + smallTsu},
        {a38 + bar, "", "", kDouble, a37 + "\n" + a + bar},
        // An opening mark stays with the character after it.
        {a37 + open + a, "", "", kDouble, a37 + "\n" + open + a},
        // The indent of a point counts.
        {repeated(a, 37), "  - ", "    ", kDouble, "  - " + repeated(a, 36) + "\n    " + a},
        // Latin letters and Greek, written with spaces, are not broken.
        {std::string(80, 'x'), "", "", kDouble, std::string(80, 'x')},
        {repeated("\xCE\xB3", 40), "", "", kDouble, repeated("\xCE\xB3", 40)},
        // Nor is a word of Latin letters, with the kana it touches.
        {a37 + "tokyo", "", "", kDouble, repeated(a, 36) + "\n" + a + "tokyo"}};
    for (const WrapCase& c : cases)
        EXPECT_EQ(wrapText(c.text, c.first, c.rest, c.width), c.wrapped) << c.text;
}

TEST(PackText, SeparatesParagraphsByAnEmptyLineAndPointsByNone) {
    const struct {
        std::vector<std::string> paragraphs;
        std::string text;
    } cases[] = {
        {{}, ""},
        {{"One."}, "One."},
        {{"One.", "Two."}, "One.\n\nTwo."},
        {{"List:", "- a", "- b", "After."}, "List:\n  - a\n  - b\n\nAfter."},
        {{"- first"}, "  - first"},
        {{"-not a point", "- "}, "-not a point\n  - "},
        {{"Wrapped " + std::string(70, 'w'), "- " + std::string(73, 'p') + " q"},
         "Wrapped\n" + std::string(70, 'w') + "\n  - " + std::string(73, 'p') + "\n    q"}};
    for (const auto& c : cases)
        EXPECT_EQ(wrapParagraphs(c.paragraphs, TextWidth::kCharacters), c.text);
    // The width reaches each paragraph and each point.
    const std::string wide = repeated("\xCE\xB3", 30);
    EXPECT_EQ(wrapParagraphs({wide + " " + wide, "- " + wide + " " + wide}, TextWidth::kDoubleByte),
              wide + "\n" + wide + "\n  - " + wide + "\n    " + wide);
    EXPECT_EQ(wrapParagraphs({wide + " " + wide, "- " + wide + " " + wide}, TextWidth::kCharacters),
              wide + " " + wide + "\n  - " + wide + " " + wide);
}

TEST(PackText, UnderlinesTitlesByTheirColumns) {
    const struct {
        std::string title;
        std::size_t length;
    } cases[] = {{"", 0},
                 {"English-German", 14},
                 {"French (Littr\xC3\xA9)", 15},
                 {"\xE6\x97\xA5\xE6\x9C\xAC", 4},  // two kanji, each two columns wide
                 {"\xF0\x9F\x98\x80!", 2}};
    for (const auto& c : cases)
        EXPECT_EQ(underline(c.title), std::string(c.length, '=')) << c.title;
}

TEST(PackText, WritesWindowsTextWithCrLfAndAByteOrderMarkBeyondAscii) {
    const struct {
        std::string text;
        std::string file;
    } cases[] = {{"", ""},
                 {"a\nb\n", "a\r\nb\r\n"},
                 {"a\r\nb", "a\r\nb"},
                 {"a\rb\n", "a\rb\r\n"},
                 {"\n\n", "\r\n\r\n"},
                 {"\r\r\n", "\r\r\n"},
                 {"tab\there ~\n", "tab\there ~\r\n"},
                 {"caf\xC3\xA9\n",
                  "\xEF\xBB\xBF"
                  "caf\xC3\xA9\r\n"},
                 {"bell\x07",
                  "\xEF\xBB\xBF"
                  "bell\x07"},
                 {"del\x7F",
                  "\xEF\xBB\xBF"
                  "del\x7F"}};
    for (const auto& c : cases) {
        EXPECT_EQ(windowsText(c.text), c.file) << c.text;
        EXPECT_TRUE(isWindowsText(windowsText(c.text))) << c.text;
    }
}

TEST(PackText, TellsWhatNotepadWouldReadWrong) {
    const struct {
        std::string bytes;
        bool right;
    } cases[] = {{"", true},
                 {"a\r\n", true},
                 {"a\n", false},
                 {"\n", false},
                 {"a\r\n\n", false},
                 {"a\rb", true},
                 {"caf\xC3\xA9\r\n", false},
                 {"\xEF\xBB\xBF"
                  "caf\xC3\xA9\r\n",
                  true},
                 {"\xEF\xBB\xBF"
                  "a\n",
                  false},
                 {"\x01", false},
                 {"\x0B", false},
                 {"\x7F", false},
                 {"\t~ ", true}};
    for (const auto& c : cases) EXPECT_EQ(isWindowsText(c.bytes), c.right) << c.bytes;
}

}  // namespace
