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
