/*
 * Checks the breaking of long lines at spaces, and the measuring of the longest line, against a
 * bound of 512 bytes. A table of hand-laid texts fixes the exact byte of each break. A generated
 * text of 64 KiB then checks what must hold wherever the breaks fall, using the measuring function
 * and a replacement that undoes the breaks. The last test pins what that measuring counts as a
 * line.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "text/long_lines.h"
#include "text/replaced_text.h"

namespace {

constexpr std::size_t kBound = kMostLineBytes;
// The run lengths in the table, such as 511 or 212, are plain numbers, so another bound stops the
// compilation here instead of failing case after case.
static_assert(kBound == 512, "the cases below are laid out for this bound");

// n bytes of c.
std::string run(std::size_t n, char c = 'x') {
    // Parentheses choose the constructor of a count and a character; braces would take both values
    // as characters of a list.
    return std::string(n, c);
}

struct LongLineCase {
    std::string name;
    std::string text;
    std::string expected;
    // Counts only the breaks added, not a CR LF the text already had.
    std::size_t breaks;
};

// Where a long line is broken: the pieces are written out in full, so that a
// break one byte off shows.
TEST(LongLines, BreakAfterASpaceWithinTheBound) {
    // With ". " after it the space is at offset 256, the first of the second half; after run(254)
    // it is at 255, one too early to count.
    const std::string half = run(255);  // a piece of half the bound, with its space
    // A piece's length includes its last space but not the CR LF. In 300 + ". " + 100 + " " + 200,
    // 603 bytes, the break comes after 302 bytes, at the clause's end, though the later space
    // would allow 403.
    std::vector<LongLineCase> cases = {
        {"short", "a b c", "a b c", 0},
        {"the bound itself", run(300) + " " + run(211), run(300) + " " + run(211), 0},
        {"one byte over: after its last space", run(300) + " " + run(212),
         run(300) + " \r\n" + run(212), 1},
        {"the last space of the bound", run(511) + " " + run(10), run(511) + " \r\n" + run(10), 1},
        {"a space one byte past the bound is not within it",
         run(100) + " " + run(411) + " " + run(10), run(100) + " \r\n" + run(411) + " " + run(10),
         1},
        {"a clause's end in the second half before a later space",
         run(300) + ". " + run(100) + " " + run(200),
         run(300) + ". \r\n" + run(100) + " " + run(200), 1},
        {"a comma ends no clause", run(300) + ", " + run(100) + " " + run(200),
         run(300) + ", " + run(100) + " \r\n" + run(200), 1},
        {"a clause's end in the first half does not count",
         run(100) + ". " + run(300) + " " + run(200),
         run(100) + ". " + run(300) + " \r\n" + run(200), 1},
        {"a clause's end at the half's first space", half + ". " + run(100) + " " + run(200),
         half + ". \r\n" + run(100) + " " + run(200), 1},
        {"a clause's end just before the half", run(254) + ". " + run(100) + " " + run(200),
         run(254) + ". " + run(100) + " \r\n" + run(200), 1},
        {"a run of spaces: after its last", run(300) + "   " + run(300),
         run(300) + "   \r\n" + run(300), 1},
        {"no space within the bound: the first after it", run(600) + " " + run(10),
         run(600) + " \r\n" + run(10), 1},
        {"the first space after the bound is its next byte", run(512) + " " + run(10),
         run(512) + " \r\n" + run(10), 1},
        {"a run of spaces across the bound: after its last", run(510) + "   " + run(100),
         run(510) + "   \r\n" + run(100), 1},
        {"no space at all", run(1000), run(1000), 0},
        {"only a space at the end", run(600) + " ", run(600) + " ", 0},
        {"each line by itself", run(300) + " " + run(300) + "\r\n" + run(300) + " " + run(100),
         run(300) + " \r\n" + run(300) + "\r\n" + run(300) + " " + run(100), 1},
        {"a lone line feed ends no line", run(300) + "\n" + run(100) + " " + run(200),
         run(300) + "\n" + run(100) + " \r\n" + run(200), 1},
        {"the rest of a piece run on is broken again", run(600) + " " + run(300) + " " + run(300),
         run(600) + " \r\n" + run(300) + " \r\n" + run(300), 2},
        {"a rest within the bound is left whole", run(500) + " " + run(500) + " " + run(10),
         run(500) + " \r\n" + run(500) + " " + run(10), 1},
        {"three pieces", run(500) + " " + run(500) + " " + run(500),
         run(500) + " \r\n" + run(500) + " \r\n" + run(500), 2},
    };
    // Each other mark that ends a clause, as '.' does.
    for (const char* mark : {"!", "?", ";", ":"}) {
        cases.push_back({std::string("a clause's end by '") + mark + "'",
                         run(300) + mark + " " + run(100) + " " + run(200),
                         run(300) + mark + " \r\n" + run(100) + " " + run(200), 1});
    }
    for (const LongLineCase& c : cases) {
        // The breaking changes its argument in place, so each case's text is copied first.
        std::string text = c.text;
        EXPECT_EQ(breakLongLines(text), c.breaks) << c.name;
        EXPECT_EQ(text, c.expected) << c.name;
    }
}

// Words of 1 to 12 letters and some sentences, 64 KiB on one line, in bytes
// of a code page beyond ASCII: every piece within the bound, no byte lost,
// no line begun with a space.
TEST(LongLines, KeepEveryByteAndKeepEachLineWithinTheBound) {
    std::string text;
    unsigned seed = 7;
    while (text.size() < (std::size_t{64} << 10)) {
        // The fixed seed and unsigned arithmetic, which wraps by definition, give the same text on
        // each run.
        seed = seed * 1103515245u + 12345u;
        // The bytes are 0xC0 to 0xDF, so no word holds a space, a clause mark or a line break by
        // chance.
        text.append(1 + (seed >> 16) % 12, static_cast<char>(0xC0 + (seed >> 8) % 32));
        text += (seed >> 20) % 9 == 0 ? ". " : " ";
    }
    std::string broken = text;
    std::size_t breaks = breakLongLines(broken);
    // Pieces filled to the bound would need about 128 breaks; stopping at spaces and clause ends
    // makes them shorter, hence more.
    EXPECT_GT(breaks, text.size() / kBound);
    EXPECT_EQ(broken.size(), text.size() + 2 * breaks);
    EXPECT_LE(longestLineBytes(broken), kBound);
    EXPECT_EQ(broken.find("\r\n "), std::string::npos);
    std::string joined;
    // Each break follows a space and the text had no CR LF of its own, so this replacement undoes
    // exactly the breaks added.
    EXPECT_EQ(appendReplaced(broken, " \r\n", " ", joined), breaks);
    EXPECT_EQ(joined, text);
    // A text broken once is not broken again.
    EXPECT_EQ(breakLongLines(broken), 0u);
}

TEST(LongLines, MeasureLinesBetweenCrLfs) {
    EXPECT_EQ(longestLineBytes(""), 0u);
    EXPECT_EQ(longestLineBytes("abc"), 3u);
    EXPECT_EQ(longestLineBytes("ab\r\nabcd\r\na"), 4u);
    EXPECT_EQ(longestLineBytes("ab\r\n"), 2u);
    // A lone LF or CR ends no line and counts as a byte of it: 2 + 1 + 2 + 1 + 1 = 7.
    EXPECT_EQ(longestLineBytes("ab\ncd\re"), 7u);
}

}  // namespace
