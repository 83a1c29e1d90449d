#include "text/normalisation.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/file_bytes.h"
#include "text/lines.h"
#include "text/utf8.h"

namespace {

std::string utf8Of(const std::u32string& text) {
    std::string out;
    for (char32_t c : text) appendUtf8(c, out);
    return out;
}

std::string hexOf(const std::u32string& text) {
    std::ostringstream out;
    for (char32_t c : text) out << std::hex << std::uppercase << static_cast<unsigned>(c) << ' ';
    return out.str();
}

struct FormCase {
    std::u32string text;
    std::u32string nfc;
    std::u32string nfd;
    std::u32string nfkc;
};

// One case for each part of the algorithm, so that a fault shows without
// Unicode's own test file too.
TEST(Normalisation, ComposesDecomposesAndOrdersAsUnicodeSays) {
    const FormCase cases[] = {
        {U"e\u0301", U"\u00E9", U"e\u0301", U"\u00E9"},
        // Dot below (220) goes before circumflex (230), in both orders.
        {U"e\u0302\u0323", U"\u1EC7", U"e\u0323\u0302", U"\u1EC7"},
        {U"e\u0323\u0302", U"\u1EC7", U"e\u0323\u0302", U"\u1EC7"},
        // An acute is blocked from the letter by a mark of its own class
        // between them, but not by one of a lower class.
        {U"a\u0305\u0301", U"a\u0305\u0301", U"a\u0305\u0301", U"a\u0305\u0301"},
        {U"a\u0316\u0301", U"\u00E1\u0316", U"a\u0316\u0301", U"\u00E1\u0316"},
        // Excluded from composition: Devanagari qa stays decomposed.
        {U"\u0958", U"\u0915\u093C", U"\u0915\u093C", U"\u0915\u093C"},
        // A singleton: the Angstrom sign is the letter.
        {U"\u212B", U"\u00C5", U"A\u030A", U"\u00C5"},
        // Compatibility forms: only the K forms change them.
        {U"H\u2082O", U"H\u2082O", U"H\u2082O", U"H2O"},
        {U"\uFEFB", U"\uFEFB", U"\uFEFB", U"\u0644\u0627"},
        {U"\uFB01", U"\uFB01", U"\uFB01", U"fi"},
        // Hangul by arithmetic, both ways.
        {U"\u1100\u1161\u11A8", U"\uAC01", U"\u1100\u1161\u11A8", U"\uAC01"},
        {U"\uAC01", U"\uAC01", U"\u1100\u1161\u11A8", U"\uAC01"},
        // U+11A7 is no trailing consonant: it stays after the syllable.
        {U"\uAC00\u11A7", U"\uAC00\u11A7", U"\u1100\u1161\u11A7", U"\uAC00\u11A7"},
        // Cyrillic stress: no composed form.
        {U"\u044A\u0301", U"\u044A\u0301", U"\u044A\u0301", U"\u044A\u0301"},
        {U"", U"", U"", U""},
    };
    for (const FormCase& c : cases) {
        EXPECT_EQ(normalised(c.text, NormalForm::kNfc), c.nfc) << hexOf(c.text);
        EXPECT_EQ(normalised(c.text, NormalForm::kNfd), c.nfd) << hexOf(c.text);
        EXPECT_EQ(normalised(c.text, NormalForm::kNfkc), c.nfkc) << hexOf(c.text);
        EXPECT_EQ(composedText(utf8Of(c.text)), utf8Of(c.nfc)) << hexOf(c.text);
    }
}

TEST(Normalisation, ComposesUtf8AndKeepsBytesThatAreNot) {
    EXPECT_EQ(composedText("plain"), "plain");
    EXPECT_EQ(composedText("noe\xCC\x88l"), "no\xC3\xABl");
    // A byte that is not UTF-8 stays, and nothing composes across it.
    EXPECT_EQ(composedText("e\xFF\xCC\x81"), "e\xFF\xCC\x81");
    EXPECT_EQ(composedText("\xCC\x81"), "\xCC\x81");
}

// Unicode's NormalizationTest.txt, decompressed by the test step.
class NormalizationTestFile : public testing::Test {
  protected:
    void SetUp() override {
        text_ = readBytes(WORDQUILL_NORMALIZATION_TEST);
        if (text_.empty()) GTEST_SKIP() << "no " << WORDQUILL_NORMALIZATION_TEST;
    }
    std::string text_;
};

bool parseColumn(const std::string& column, std::u32string& text) {
    std::istringstream parts(column);
    std::string part;
    while (parts >> part) text += static_cast<char32_t>(std::stoul(part, nullptr, 16));
    return !text.empty();
}

// The five columns of a test line (source, NFC, NFD, NFKC, NFKD); false for
// a comment or a part's heading.
bool parseLine(std::string_view line, std::vector<std::u32string>& columns) {
    std::string fields(line.substr(0, line.find('#')));
    if (fields.empty() || fields[0] == '@') return false;
    columns.assign(5, {});
    std::istringstream in(fields);
    std::string column;
    for (std::u32string& text : columns) {
        if (!std::getline(in, column, ';') || !parseColumn(column, text)) return false;
    }
    return true;
}

// The invariants the file states for each of its lines, in every part.
TEST_F(NormalizationTestFile, HoldsForEveryLine) {
    std::size_t lines = 0;
    std::size_t failures = 0;
    auto expect = [&](const std::u32string& got, const std::u32string& want, const char* form,
                      const std::u32string& source) {
        if (got == want) return;
        if (++failures <= 10)
            ADD_FAILURE() << form << " of " << hexOf(source) << "is " << hexOf(got) << "not "
                          << hexOf(want);
    };
    forEachLine(text_, [&](std::string_view line, std::size_t) {
        std::vector<std::u32string> c;
        if (!parseLine(line, c)) return true;
        ++lines;
        for (int i : {0, 1, 2}) {
            expect(normalised(c[i], NormalForm::kNfc), c[1], "NFC", c[i]);
            expect(normalised(c[i], NormalForm::kNfd), c[2], "NFD", c[i]);
            std::string composed = composedText(utf8Of(c[i]));
            expect(composed == utf8Of(c[1]) ? c[1] : U"?", c[1], "composedText", c[i]);
        }
        for (int i : {3, 4}) {
            expect(normalised(c[i], NormalForm::kNfc), c[3], "NFC", c[i]);
            expect(normalised(c[i], NormalForm::kNfd), c[4], "NFD", c[i]);
        }
        for (int i = 0; i < 5; ++i) {
            expect(normalised(c[i], NormalForm::kNfkc), c[3], "NFKC", c[i]);
            expect(normalised(c[i], NormalForm::kNfkd), c[4], "NFKD", c[i]);
        }
        return true;
    });
    EXPECT_GT(lines, 19000u);
    EXPECT_EQ(failures, 0u);
}

// Every character that part 1 does not list is its own normal form in all four.
TEST_F(NormalizationTestFile, LeavesEveryCharacterPart1DoesNotList) {
    std::set<char32_t> listed;
    bool inPart1 = false;
    forEachLine(text_, [&](std::string_view line, std::size_t) {
        if (line.substr(0, 5) == "@Part") inPart1 = line.substr(0, 6) == "@Part1";
        std::vector<std::u32string> c;
        if (inPart1 && parseLine(line, c) && c[0].size() == 1) listed.insert(c[0][0]);
        return true;
    });
    ASSERT_GT(listed.size(), 17000u);
    std::size_t failures = 0;
    for (char32_t x = 0; x <= 0x10FFFF; ++x) {
        if ((x >= 0xD800 && x <= 0xDFFF) || listed.count(x) != 0) continue;
        std::u32string alone(1, x);
        for (NormalForm form :
             {NormalForm::kNfc, NormalForm::kNfd, NormalForm::kNfkc, NormalForm::kNfkd}) {
            if (normalised(alone, form) != alone && ++failures <= 10)
                ADD_FAILURE() << "U+" << hexOf(alone) << "changes";
        }
    }
    EXPECT_EQ(failures, 0u);
}

}  // namespace
