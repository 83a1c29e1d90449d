#include "filing/headword.h"

#include <gtest/gtest.h>

namespace {

TEST(Headword, IsTypedInLowerCaseWithAPlainFirstLetter) {
    struct Case {
        const char* raw;
        const char* spelling;
        const char* typed;
        bool apostropheDropped;
        bool firstLetterFolded;
    };
    const Case cases[] = {
        {"  new   york \t", "new york", "new york", false, false},
        {"Apple", "Apple", "apple", false, false},
        {"SCH\xC3\x96N", "SCH\xC3\x96N", "sch\xC3\xB6n", false, false},  // capital O umlaut
        {"\xC3\xBC"
         "ber",
         "\xC3\xBC"
         "ber",
         "uber", false, true},
        {"\xC3\x84pfel", "\xC3\x84pfel", "apfel", false, true},  // capital first, folded after
        {"\xC3\x89TUDE", "\xC3\x89TUDE", "etude", false, true},
        {"\xC3\xAEle", "\xC3\xAEle", "ile", false, true},
        {"\xC5\x93uvre", "\xC5\x93uvre", "oeuvre", false, true},                 // oe ligature
        {"\xC3\x86r\xC3\xB8", "\xC3\x86r\xC3\xB8", "aer\xC3\xB8", false, true},  // only the first
        {"\xC3\xB8re", "\xC3\xB8re", "ore", false, true},
        {"\xC5\x82\xC3\xB3"
         "d\xC5\xBA",
         "\xC5\x82\xC3\xB3"
         "d\xC5\xBA",
         "l\xC3\xB3"
         "d\xC5\xBA",
         false, true},
        {"\xC7\x96", "\xC7\x96", "u", false, true},  // u with diaeresis and macron, two steps
        {"\xC4\xB0stanbul", "\xC4\xB0stanbul", "istanbul", false, false},  // capital dotted I
        {"'neath", "'neath", "neath", true, false},
        {"'Elite", "'Elite", "elite", true, false},
        {"\xE2\x80\x99twixt", "\xE2\x80\x99twixt", "twixt", true, false},  // right single quote
        {"'\xC3\x89"
         "cart",
         "'\xC3\x89"
         "cart",
         "ecart", true, true},
        {"'", "'", "'", false, false},
        {"9lives", "9lives", "9lives", false, false},
        {"\xCE\xA9mega", "\xCE\xA9mega", "\xCF\x89mega", false, false},  // no base letter a to z
        {"\xFF"
         "Bad",
         "\xFF"
         "Bad",
         "\xFF"
         "bad",
         false, false},
        {"", "", "", false, false},
    };
    for (const Case& c : cases) {
        Headword headword = normaliseHeadword(c.raw);
        EXPECT_EQ(headword.spelling, c.spelling) << c.raw;
        EXPECT_EQ(headword.typed, c.typed) << c.raw;
        EXPECT_EQ(headword.apostropheDropped, c.apostropheDropped) << c.raw;
        EXPECT_EQ(headword.firstLetterFolded, c.firstLetterFolded) << c.raw;
    }
}

// A typographic mark is typed as a keyboard types it; only the marks'
// own list counts, and a leading apostrophe is dropped either way.
TEST(Headword, IsTypedWithItsTypographicMarksAsAKeyboardTypesThem) {
    struct Case {
        const char* raw;
        const char* typed;
        bool marksMadePlain;
        bool apostropheDropped;
        bool firstLetterFolded;
    };
    const Case cases[] = {
        {"\xE2\x80\x99"
         "are\xE2\x80\x99"
         "are",
         "are'are", true, true, false},
        {"aujourd\xE2\x80\x99hui", "aujourd'hui", true, false, false},
        {"bah\xC3\xA1\xCA\xBC\xC3\xAD", "bah\xC3\xA1'\xC3\xAD", true, false, false},  // U+02BC
        {"volta\xE2\x80\x98sche S\xC3\xA4ule", "volta'sche s\xC3\xA4ule", true, false, false},
        {"a posteriori \xE2\x80\xA6", "a posteriori ...", true, false, false},
        {"Angebot \xE2\x80\x9Ezwei\xE2\x80\x9C", "angebot \"zwei\"", true, false, false},
        {"\xE2\x80\x9CYes\xE2\x80\x9D man", "\"yes\" man", true, false, false},
        {"moment \xE2\x80\x93 mal", "moment - mal", true, false, false},
        {"x\xE2\x80\x94y\xE2\x80\x90z\xE2\x80\x91w", "x-y-z-w", true, false, false},
        {"five\xE2\x80\xB2 and two\xE2\x80\xB3", "five' and two\"", true, false, false},
        {"one\xE2\x81\x84two", "one/two", true, false, false},
        {"minus\xE2\x88\x92one", "minus-one", true, false, false},
        // A no-break space made plain is white space like any other.
        {"caf\xC3\xA9\xC2\xA0 cr\xC3\xA8me\xC2\xA0", "caf\xC3\xA9 cr\xC3\xA8me", true, false,
         false},
        // Marks beside the other rules.
        {"\xC3\x89t\xC3\xA9\xE2\x80\x93x", "et\xC3\xA9-x", true, false, true},
        {"\xE2\x80\x98til", "til", true, true, false},  // a left quote for an apostrophe
        // Folded only once the left quote before it is dropped as an apostrophe.
        {"\xE2\x80\x98\xC3\x89lan", "elan", true, true, true},
        {"\xE2\x80\x99twixt", "twixt", false, true, false},  // dropped either way
        {"\xE2\x80\x99", "'", true, false, false},           // nothing but an apostrophe
        {"\xE2\x80\x93ismus", "-ismus", true, false, false},
        {"\xFF\xE2\x80\x99x", "\xFF'x", true, false, false},  // not UTF-8 before it
        // Letters a keyboard may lack are no marks.
        {"nuku\xCA\xBB"
         "alofa",
         "nuku\xCA\xBB"
         "alofa",
         false, false, false},
        {"Stra\xC3\x9F"
         "e",
         "stra\xC3\x9F"
         "e",
         false, false, false},
        {"\xC3\xB8re\xC3\xB8", "ore\xC3\xB8", false, false, true},
        {"col\xC2\xB7lecci\xC3\xB3", "col\xC2\xB7lecci\xC3\xB3", false, false, false},
        {"don't", "don't", false, false, false},
    };
    for (const Case& c : cases) {
        Headword headword = normaliseHeadword(c.raw);
        EXPECT_EQ(headword.typed, c.typed) << c.raw;
        EXPECT_EQ(headword.marksMadePlain, c.marksMadePlain) << c.raw;
        EXPECT_EQ(headword.apostropheDropped, c.apostropheDropped) << c.raw;
        EXPECT_EQ(headword.firstLetterFolded, c.firstLetterFolded) << c.raw;
    }
    // The spelling is the source's, marks and all.
    EXPECT_EQ(normaliseHeadword(" \xE2\x80\x99"
                                "are\xE2\x80\x99"
                                "are ")
                  .spelling,
              "\xE2\x80\x99"
              "are\xE2\x80\x99"
              "are");
}

TEST(Headword, TellsAMeaningThatOpensWithItsSpelling) {
    struct Case {
        const char* meaning;
        const char* spelling;
        bool opens;
    };
    const Case cases[] = {
        {"\xC3\x9C"
         "ber /\xCB\x88y\xCB\x90"
         "b\xC9\x90/\r\nover",
         "\xC3\xBC"
         "ber",
         true},
        {"'Elite \\'E`lite\\, n.", "'Elite", true},
        {"\xC3\x9C"
         "ber\xE2\x80\xA6\r\nhyper",
         "\xC3\xBC"
         "ber",
         true},  // then an ellipsis
        {"\xC3\xBC"
         "ber",
         "\xC3\xBC"
         "ber",
         true},
        {"\xC3\xBC"
         "berall\r\neverywhere",
         "\xC3\xBC"
         "ber",
         false},
        {"quill2 pen", "quill", false},  // a digit goes on with the word
        {"\xC3\xBC"
         "ber\xC3\xA4ngstlich",
         "\xC3\xBC"
         "ber",
         false},
        {"over\r\n\xC3\xBC"
         "ber",
         "\xC3\xBC"
         "ber",
         false},  // only the first line counts
        {"",
         "\xC3\xBC"
         "ber",
         false},
    };
    for (const Case& c : cases) EXPECT_EQ(opensWith(c.meaning, c.spelling), c.opens) << c.meaning;
}

}  // namespace
