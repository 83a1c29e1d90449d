/*
 * Pins down how a dictd headword is taken from the first line of a definition, how it is reduced
 * to an index key, and which punctuation marks a key or opens a typed word. The tests share no
 * state and read no files: they pass literal UTF-8 straight to the functions and compare what
 * comes back.
 */
#include <gtest/gtest.h>

#include <string>

#include "sources/dictd_headword.h"

namespace {

TEST(DictdHeadword, IsTheFirstLineBeforeItsPronunciationOrPartOfSpeech) {
    struct Case {
        const char* line;
        const char* headword;
    };
    // Literals are split after a byte such as \x90 where a letter a to f follows, since a hex
    // escape would swallow it as another digit. A slash opens a pronunciation only with text right
    // behind it, so "halbrechts / halblinks" stays whole. A leading group goes only when a space
    // follows: "(as) far" gives "far", "(ein)mal" stays.
    const Case cases[] = {
        {"about-face /\xC9\x90"
         "b\xCB\x8C"
         "a\xCA\x8At f\xCB\x88"
         "e\xC9\xAAs/ <v>",
         "about-face"},
        {"Massage /ma\xCB\x88sa\xCB\x90\xCA\x92/ /ma\xCB\x88sa\xCB\x90\xCA\x92\xC9\x99/ <n, fem>",
         "Massage"},
        {"victim //\xCB\x88v\xC9\xAAkt\xC9\x99m// <n>", "victim"},
        {"shrink /\xCA\x83\xC9\xB9\xCB\x88\xC9\xAA\xC5\x8Bk/ (shrank /x/ <>, shrunk /y/ <>) <v>",
         "shrink"},
        {"dollar sign /d\xCB\x88\xC9\x92l\xC9\x99 s\xCB\x88"
         "a\xC9\xAAn/ ($)",
         "dollar sign"},
        {"a warm reception (welcome) /x/", "a warm reception (welcome)"},
        // Without a pronunciation: up to the part of speech or a group.
        {"abad <g> (ebed, abaded)", "abad"},
        {"accounting  (subject)", "accounting"},
        {"Kehrt!", "Kehrt!"},
        {"halbrechts / halblinks abbiegen <v>", "halbrechts / halblinks abbiegen"},
        // Tags and notes it opens with go first.
        {" [ichi1]  [news1] \xE5\x8D\x88\xE5\x89\x8D /\xC9\xA1ozeN/, x",
         "\xE5\x8D\x88\xE5\x89\x8D"},
        {" (dirak) lakaat tro", "lakaat tro"},
        {"(as) far", "far"},
        {"(ein)mal", "(ein)mal"},
        {"", ""},
        {"   ", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(headwordOfFirstLine(c.line), c.headword) << c.line;
}

TEST(DictdHeadword, MakesAKeyAsDictdsIndexMakerDoes) {
    struct Case {
        const char* headword;
        const char* key;
    };
    // Punctuation is removed without leaving a space, so "about-face" joins into "aboutface",
    // while runs of spaces shrink to one. A headword of signs alone gives an empty key.
    const Case cases[] = {
        {"about-face", "aboutface"},
        {"Adam's apple", "adams apple"},
        {"Achilles' heel", "achilles heel"},
        {"aide\xE2\x80\x90"
         "de\xE2\x80\x90"
         "camp",
         "aidedecamp"},                             // U+2010 hyphens
        {"\xE2\x80\xA6 and a half", "and a half"},  // an ellipsis first
        {"  A. B.  C. ", "a b c"},
        {"100%-ige Pr\xC3\xBC"
         "fung",
         "100ige pr\xC3\xBC"
         "fung"},
        {"\xC2\xBD pint \xC2\xB2", "pint"},
        {"\xC3\x9C"
         "BER \xC2\xB5m",
         "\xC3\xBC"
         "ber \xC2\xB5m"},  // letters beyond ASCII stay
        {"\xD0\x94\xD0\xBE\xD0\xBC!", "\xD0\xB4\xD0\xBE\xD0\xBC"},
        {"$", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(keyOf(c.headword), c.key) << c.headword;
    // Unlike keyOf, this keeps the "!" and changes only case and spacing.
    EXPECT_EQ(lowerCaseWords("  About   Face! "), "about face!");
}

TEST(DictdHeadword, TellsAnIndexThatKeepsPunctuation) {
    EXPECT_FALSE(keyHoldsPunctuation("adams apple"));
    // The ellipsis does not count, as only ASCII punctuation tells such an index.
    EXPECT_FALSE(
        keyHoldsPunctuation("\xC3\xBC"
                            "ber \xE2\x80\xA6"));  // signs beyond ASCII
    EXPECT_TRUE(keyHoldsPunctuation("co-opt"));
    EXPECT_TRUE(keyHoldsPunctuation("Adam's apple"));
}

TEST(DictdHeadword, KnowsWhatATypedWordMayBeginWith) {
    for (const char* word : {"about", "'neath", "\xE2\x80\x99twixt",
                             "\xC3\xBC"
                             "ber",
                             "3-D", "\xD0\x94\xD0\xBE\xD0\xBC"})
        EXPECT_TRUE(beginsAsAWord(word)) << word;
    // An apostrophe needs a letter right after it: "'neath" passes above, "' Journeys" and "''" do
    // not.
    for (const char* word :
         {"\xE2\x80\xA6 and a half", "-able", "- (particle)", "(as) far", "' Journeys", "''", ""})
        EXPECT_FALSE(beginsAsAWord(word)) << word;
}

}  // namespace
