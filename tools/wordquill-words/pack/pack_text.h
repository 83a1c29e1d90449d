#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The plain-text rules of a pack's README.txt and license files, each one
// function with a table test of its own (tests/tools/pack_text_test.cpp).

// The widest line of a README.txt, in columns (textColumns).
constexpr std::size_t kPackTextColumns = 76;

// How wide a character of a README.txt is drawn: one column each, or, for a
// pack of a double-byte code page such as 932, two for each beyond ASCII,
// as its fonts draw a character of two bytes twice as wide. Kana, kanji and
// full-width forms are two columns wide in every font.
enum class TextWidth { kCharacters, kDoubleByte };

// The columns text takes, its UTF-8 characters counted by width.
std::size_t textColumns(std::string_view text, TextWidth width);

// 1234567 as "1,234,567".
std::string withThousands(std::uint64_t number);

// bytes in kilobytes, rounded, below a megabyte, else in megabytes with one
// decimal: "212 KB", "1000 KB", "1.0 MB", "24.7 MB".
std::string sizeText(std::uint64_t bytes);

// number with thousands, then one or many: "1 headword", "2,000 headwords".
std::string counted(std::uint64_t number, std::string_view one, std::string_view many);

// text as lines of at most columns columns, counted as width counts them,
// broken at spaces (a run of them breaks as one); the first line begins with
// first, the others with rest (such as "  - " and "    "). A word longer than
// a line stands alone on one.
std::string wrapText(std::string_view text, std::string_view first, std::string_view rest,
                     TextWidth width, std::size_t columns = kPackTextColumns);

// Paragraphs wrapped and separated by empty lines; a paragraph that begins
// with "- " is a point of a list: indented, and following the paragraph
// before it without an empty line.
std::string wrapParagraphs(const std::vector<std::string>& paragraphs, TextWidth width);

// A line of "=" as long as title in characters, for a heading.
std::string underline(std::string_view title);

// text as a Windows text file that Notepad reads right (XP's included): CR
// LF line ends (a line feed alone or after a CR becomes CR LF), and the
// UTF-8 byte-order mark first when it is not ASCII.
std::string windowsText(std::string_view text);

// True when bytes read right in Notepad as windowsText writes them: every
// line feed after a CR, and ASCII (tab, CR, LF and the printable bytes)
// unless it begins with the byte-order mark.
bool isWindowsText(std::string_view bytes);
