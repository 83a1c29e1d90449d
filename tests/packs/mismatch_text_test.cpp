// A mismatch as its message shows it: the code page's bytes as the
// characters they are, a long line around the place where the texts part.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/packs/mismatch_text.h"

namespace {

using testing::HasSubstr;
using testing::Not;

TEST(MismatchText, ShowsTheCodePagesBytesAsTheirCharacters) {
    Mismatch mismatch;
    mismatch.what = "a line of the meaning differs from what the rules make of the source";
    mismatch.word = "house";
    mismatch.place = "index line 7 (key \"house\"), line 2";
    mismatch.sourceLine = " \xD0\xB4\xD0\xBE\xD0\xBC";  // " дом" in UTF-8
    mismatch.hasSourceLine = true;
    mismatch.expected = " \xE4\xEE\xEC";  // in 1251
    // The last byte is valid in the page but a control character, so it tests the escaping done
    // when quoting, not a failed decoding.
    mismatch.found = " \xE4\xEE\x01";
    mismatch.hasExpected = mismatch.hasFound = true;
    CodePage page;
    ASSERT_TRUE(parseCodePage("1251", page));
    std::string text = describeMismatch(mismatch, page);
    EXPECT_THAT(text, HasSubstr("    word:     \"house\"\n"));
    EXPECT_THAT(text, HasSubstr("    source:   index line 7 (key \"house\"), line 2\n"));
    EXPECT_THAT(text, HasSubstr("    line:     \" \xD0\xB4\xD0\xBE\xD0\xBC\"\n"));
    EXPECT_THAT(text, HasSubstr("    expected: \" \xD0\xB4\xD0\xBE\xD0\xBC\"\n"));
    EXPECT_THAT(text, HasSubstr("    found:    \" \xD0\xB4\xD0\xBE\\x01\"\n"));
}

TEST(MismatchText, ShowsALongLineWhereTheTextsPart) {
    Mismatch mismatch;
    mismatch.what = "differs";
    mismatch.expected = std::string(500, 'a') + "b" + std::string(500, 'c');
    mismatch.found = std::string(500, 'a') + "x" + std::string(500, 'c');
    mismatch.hasExpected = mismatch.hasFound = true;
    // The texts are plain ASCII, which reads the same in any page, so a default one will do.
    std::string text = describeMismatch(mismatch, CodePage{});
    // The texts part at character 500, so printing starts at 450 and the differing letter follows
    // exactly 50 of the shared ones.
    EXPECT_THAT(text, HasSubstr("expected: ...\"" + std::string(50, 'a') + "bccc"));
    EXPECT_THAT(text, HasSubstr("found:    ...\"" + std::string(50, 'a') + "xccc"));
    // Of the 160 characters shown, 50 are shared and one differs, which leaves 109 of the 500
    // trailing letters. A run of 200 would mean the line was not cut.
    EXPECT_THAT(text, Not(HasSubstr(std::string(200, 'c'))));
}

TEST(MismatchText, EscapesBytesTheCodePageDoesNotRead) {
    Mismatch mismatch;
    mismatch.what = "differs";
    // 0xC3 opens a two-byte sequence that the string ends before completing, so decoding yields
    // nothing and the byte itself is shown.
    mismatch.found = "caf\xC3";  // not UTF-8
    mismatch.hasFound = true;
    CodePage utf8;
    ASSERT_TRUE(parseCodePage("utf-8", utf8));
    EXPECT_THAT(describeMismatch(mismatch, utf8), HasSubstr("found:    \"caf\\xC3\""));
}

}  // namespace
