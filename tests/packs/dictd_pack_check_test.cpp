// The check of a dictd pack: an untouched pack passes, and each kind of loss
// planted in its word files fails it, with the source's line named.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/packs/pack_fixture.h"
#include "tests/support/file_bytes.h"
#include "tests/tools/dictd_fixture.h"

namespace fs = std::filesystem;

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The kinds of mismatch most faults make.
const char* const kLineMissing = "a line of the meaning is missing";
const char* const kLineDiffers =
    "a line of the meaning differs from what the rules make of the source";
const char* const kLineUnaccounted = "the meaning has a line no source line accounts for";
const char* const kWordMissing = "a word of the source is not in the pack";

// A FreeDict-like English-French dictionary in UTF-8: a headword whose key
// drops its hyphen, pronunciations in IPA (written in X-SAMPA in 1252), a
// headword typed with its base letter first, a headword that begins with a
// digit, three entries of one headword (one a repeat), a "#", a letter
// written as its base letter and a combining mark.
const std::vector<Definition> kDictionary = {
    {"00-database-utf8", ""},
    {"00-database-info", "A dictionary of the check's tests\n"},
    {"aboutface",
     "about-face /\xC9\x90\x62\xCB\x8C\x61\xCA\x8At f\xCB\x88\x65\xC9\xAAs/ <v>\n"
     " faire volte-face\n"},
    {"cafe", "caf\xC3\xA9 /k\xCB\x88\x61\x66\x65\xC9\xAA/ <n>\n caf\xC3\xA9\n bistrot\n"},
    {"\xC3\xA9lan", "vigour and spirit\n \xC3\xA9lan\n"},
    {"water", "water /\xCB\x88w\xC9\x94\xCB\x90t\xC9\x99/ <n>\n eau\n"},
    {"water", "water /\xCB\x88w\xC9\x94\xCB\x90t\xC9\x99/ <v>\n arroser\n"},
    {"water", "water /\xCB\x88w\xC9\x94\xCB\x90t\xC9\x99/ <n>\n eau\n"},
    {"2nd", "2nd <adj>\n deuxi\xC3\xA8me\n"},
    {"creme", "cre\xCC\x80me <n>\n cream\n"},  // "è" as "e" and a combining grave
    {"hash", "hash #1 <n>\n di\xC3\xA8se #\n"},
    {"several", "several /\xCB\x88s\xC9\x9Bv\xC9\xB9\xC9\x99l/ <adj>\n plusieurs\n divers\n"},
};

class DictdPackCheck : public PackCheckTest {
  protected:
    void SetUp() override {
        PackCheckTest::SetUp();
        writeDictd(source("test"), kDictionary, true);
        build({"--dictd", source("test.index").string(), "--codepage", "1252"});
    }
};

TEST_F(DictdPackCheck, HoldsAnUntouchedPackEntryByEntry) {
    SourceCheck result = check();
    EXPECT_EQ(result.comparison.mismatches, 0u) << describe(result);
    EXPECT_EQ(result.entries, 10u);
    // The lines of the entries filed, the repeated meaning's too.
    EXPECT_EQ(result.lines, 20u);
    EXPECT_EQ(result.skipped, 1u);
    EXPECT_EQ(result.words, 7u);
    EXPECT_EQ(result.comparison.wordsCompared, 7u);
    // The words' lines: the source's less the repeat's two, and the
    // spelling line atop "élan" and the empty line between water's meanings.
    EXPECT_EQ(result.comparison.linesCompared, 20u);
}

TEST_F(DictdPackCheck, TheMessageShowsTheSourceLineEvenWhenItIsEmpty) {
    writeDictd(source("gap"), {{"00-database-utf8", ""}, {"gap", "gap <n>\n\n trou\n"}}, true);
    build({"--dictd", source("gap.index").string(), "--codepage", "1252"});
    plant('g', "gap <n>\r\n\r\n", "gap <n>\r\n");
    SourceCheck result = check();
    ASSERT_THAT(whatOf(result), ElementsAre("a line of the meaning is missing"));
    EXPECT_THAT(describe(result), HasSubstr("line 2\n    line:     \"\"\n"));
}

TEST_F(DictdPackCheck, APronunciationTheCodePageHoldsIsKeptAsItIs) {
    // 1252 holds "kæt" whole: it stays IPA, not X-SAMPA's "k{t".
    writeDictd(source("cat"), {{"00-database-utf8", ""}, {"cat", "cat /k\xC3\xA6t/ <n>\n chat\n"}},
               true);
    build({"--dictd", source("cat.index").string(), "--codepage", "1252"});
    EXPECT_EQ(check().comparison.mismatches, 0u);
    expectCaught({"written in X-SAMPA",
                  'c',
                  "/k\xE6t/",
                  "/k{t/",
                  {kLineDiffers},
                  {{0, MismatchField::kExpected, "cat /k\xE6t/ <n>"}}});
}

using Field = MismatchField;

// Each kind of loss planted in the pack of kDictionary.
const PlantedFault kFaults[] = {
    {"ALineDroppedFailsNamingTheSourceLine",
     's',
     "\r\n plusieurs",
     "",
     {kLineMissing},
     {{0, Field::kWord, "several"},
      {0, Field::kPlaceHolds, "index line 12 (key \"several\"), line 2"},
      {0, Field::kSourceLine, " plusieurs"},
      {0, Field::kExpected, " plusieurs"},
      {0, Field::kNothingFound, ""}}},
    // 1252 holds "é": written as its base letter it is lost.
    {"ALineChangedBeyondTheRulesFails",
     'c',
     "\r\n caf\xE9\r\n",
     "\r\n cafe\r\n",
     {kLineDiffers},
     {{0, Field::kSourceLine, " caf\xC3\xA9"},
      {0, Field::kExpected, " caf\xE9"},
      {0, Field::kFound, " cafe"}}},
    // NFC composes them into the "è" that 1252 holds.
    {"ALetterAndItsMarkAreHeldComposed",
     'c',
     "creme#cr\xE8me <n>\r\n cream#",
     "creme#creme <n>\r\n cream#",
     {kLineDiffers},
     {}},
    // As base letters and "?" where 1252 lacks the IPA, not in X-SAMPA.
    {"APronunciationNotWrittenInXsampaFails",
     'c',
     "/k\"afeI/",
     "/k?afe?/",
     {kLineDiffers},
     {{0, Field::kExpected, "caf\xE9 /k\"afeI/ <n>"}}},
    {"AnAddedLineFails",
     's',
     " plusieurs",
     " plusieurs\r\n nombreux",
     {kLineUnaccounted},
     {{0, Field::kFound, " nombreux"}, {0, Field::kNothingExpected, ""}}},
    {"AnEntryMissingFails",
     0,
     "",
     "",
     {kWordMissing},
     {{0, Field::kWord, "several"},
      {0, Field::kPlaceHolds, "index line 12"},
      {0, Field::kSourceLine, "several /\xCB\x88s\xC9\x9Bv\xC9\xB9\xC9\x99l/ <adj>"}},
     [](const fs::path& words) {
         std::string bytes = readBytes(words / "s.txt");
         ASSERT_EQ(bytes.rfind("several#", 0), 0u) << bytes;
         writeBytes(words / "s.txt", "");
     }},
    {"AHeadwordFiledUnderItsKeyFails",
     'a',
     "about-face#",
     "aboutface#",
     {kWordMissing, "a word of the pack that no source entry accounts for"},
     {{0, Field::kWord, "about-face"}, {1, Field::kWord, "aboutface"}}},
    // "élan" is typed "elan": its meaning opens with the headword as spelled.
    {"AMissingSpellingLineFails",
     'e',
     "elan#\xE9lan\r\n",
     "elan#",
     {kLineMissing},
     {{0, Field::kPlaceHolds, "the spelling line"}, {0, Field::kExpected, "\xE9lan"}}},
    {"AMergedMeaningLeftOutFails",
     'w',
     "\r\n\r\nwater /\"wO:t@/ <v>\r\n arroser",
     "",
     {kLineMissing},
     {{0, Field::kPlaceIs, "the empty line between merged meanings"}}},
    {"ARepeatedMeaningKeptFails",
     'w',
     " arroser",
     " arroser\r\n\r\nwater /\"wO:t@/ <n>\r\n eau",
     {kLineUnaccounted},
     {{0, Field::kNothingExpected, ""}}},
    {"AHashWrittenOtherwiseFails",
     'h',
     "di\xE8se No.",
     "di\xE8se Nr.",
     {kLineDiffers},
     {{0, Field::kSourceLine, " di\xC3\xA8se #"}}},
    {"AWordInTheFileOfAnotherLetterFails",
     0,
     "",
     "",
     {"the word stands in w.txt, not in the file of its first letter"},
     {},
     [](const fs::path& words) {
         std::string hash = readBytes(words / "h.txt");
         writeBytes(words / "h.txt", "");
         writeBytes(words / "w.txt", readBytes(words / "w.txt") + hash);
     }},
    {"AWordTwiceFails",
     0,
     "",
     "",
     {"the word stands in the pack twice"},
     {},
     [](const fs::path& words) {
         writeBytes(words / "h.txt", readBytes(words / "h.txt") + "hash#di\xE8se#");
     }},
    {"BytesAfterTheLastRecordFail",
     0,
     "",
     "",
     {"bytes after the last whole record of h.txt"},
     {{0, Field::kFound, "hashed#no end"}},
     [](const fs::path& words) {
         writeBytes(words / "h.txt", readBytes(words / "h.txt") + "hashed#no end");
     }},
};

class DictdPackFault : public DictdPackCheck, public testing::WithParamInterface<PlantedFault> {};

TEST_P(DictdPackFault, FailsTheCheckNamingTheSourceLine) {
    expectCaught(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Planted, DictdPackFault, testing::ValuesIn(kFaults), faultName);

TEST_F(DictdPackCheck, AReportThatTellsOtherwiseOfTheSkippedHeadwordsFails) {
    std::size_t at = report_.find("skipped 1 headwords");
    ASSERT_NE(at, std::string::npos) << report_;
    report_.replace(at, 9, "skipped 0");
    SourceCheck result = check();
    EXPECT_THAT(whatOf(result),
                ElementsAre("the build reports 0 headwords skipped, the source makes 1"));
}

TEST_F(DictdPackCheck, AReportWithoutItsFiguresFails) {
    report_ = "wrote 7 words to words\n";
    SourceCheck result = check();
    EXPECT_THAT(whatOf(result),
                testing::Contains("the build's report does not say how many entries read (the "
                                  "source makes 10)"));
    EXPECT_THAT(
        whatOf(result),
        testing::Contains(
            "the build's report does not say how many headwords skipped (the source makes 1)"));
    EXPECT_THAT(whatOf(result), testing::Not(testing::Contains(HasSubstr("words written"))));
}

TEST_F(DictdPackCheck, AReportWithWindowsLineBreaksIsRead) {
    // wordquill-words.exe under Wine writes CR LF.
    std::string crlf;
    for (char c : report_) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    report_ = crlf;
    SourceCheck result = check();
    EXPECT_EQ(result.comparison.mismatches, 0u) << describe(result);
}

// Headwords holding typographic marks that a keyboard does not type, as
// FreeDict's French-German spells "’are’are": the pack holds each as a
// keyboard types it, its meaning opened by the source's spelling unless it
// opens so already.
const std::vector<Definition> kMarkedHeadwords = {
    {"00-database-utf8", ""},
    {"\xE2\x80\x99"
     "are\xE2\x80\x99"
     "are",
     "langue des \xC3\xAEles Salomon\n"},
    {"aujourdhui", "aujourd\xE2\x80\x99hui <adv>\n heute\n"},
    {"a posteriori \xE2\x80\xA6", "apr\xC3\xA8s coup\n"},
};

TEST_F(PackCheckTest, HoldsHeadwordsWithTypographicMarksAsAKeyboardTypesThem) {
    const PlantedFault faults[] = {
        {"FiledAsTheSourceSpellsIt",
         'a',
         "are'are#",
         "are\x92"
         "are#",
         {"a word of the source is not in the pack",
          "a word of the pack that no source entry accounts for"},
         {{0, MismatchField::kWord, "are'are"},
          {1, MismatchField::kWord,
           "are\x92"
           "are"}}},
        {"AnEllipsisKeptInTheWord",
         'a',
         "a posteriori ...#",
         "a posteriori \x85#",
         {"a word of the source is not in the pack",
          "a word of the pack that no source entry accounts for"},
         {{0, MismatchField::kWord, "a posteriori ..."},
          {1, MismatchField::kWord, "a posteriori \x85"}}},
        {"WithoutItsSpellingLine",
         'a',
         "are'are#\x92"
         "are\x92"
         "are\r\n",
         "are'are#",
         {"a line of the meaning is missing"},
         {{0, MismatchField::kWord, "are'are"}}},
        {"ASpellingLineTheMeaningOpensWithAlready",
         'a',
         "aujourd'hui#",
         "aujourd'hui#aujourd\x92hui\r\n",
         {"the meaning has a line no source line accounts for"},
         {{0, MismatchField::kWord, "aujourd'hui"}}},
    };
    writeDictd(source("marks"), kMarkedHeadwords, true);
    const std::vector<std::string> args = {"--dictd", source("marks.index").string(), "--codepage",
                                           "1252"};
    build(args);
    SourceCheck untouched = check();
    EXPECT_EQ(untouched.comparison.mismatches, 0u) << describe(untouched);
    EXPECT_EQ(untouched.words, 3u);
    for (const PlantedFault& fault : faults) {
        SCOPED_TRACE(fault.name);
        build(args);
        expectCaught(fault);
    }
}

}  // namespace

// A line too long for the meaning box is held broken after a space, as a
// build breaks it; a piece of it that differs is told as the source's line.
class LongLinePackCheck : public PackCheckTest {
  protected:
    void SetUp() override {
        PackCheckTest::SetUp();
        writeDictd(source("long"),
                   {{"00-database-utf8", ""},
                    {"long", "long <adj>\n " + first_ + " " + second_ + "\n and short\n"}},
                   true);
        build({"--dictd", source("long.index").string(), "--codepage", "1252"});
    }
    const std::string first_ = std::string(400, 'a') + ".";
    const std::string second_ = std::string(300, 'b');
};

TEST_F(LongLinePackCheck, HoldsTheLineBroken) {
    SourceCheck result = check();
    EXPECT_EQ(result.comparison.mismatches, 0u) << describe(result);
    EXPECT_EQ(result.lines, 3u);
    // The long line in two pieces.
    EXPECT_EQ(result.comparison.linesCompared, 4u);
}

TEST_F(LongLinePackCheck, ALongLineLeftWholeFails) {
    expectCaught({"left whole",
                  'l',
                  first_ + " \r\n" + second_,
                  first_ + " " + second_,
                  {kLineDiffers},
                  {{0, MismatchField::kPlaceHolds, "(key \"long\"), line 2"}}});
}

TEST_F(LongLinePackCheck, APieceChangedNamesTheSourceLineItComesFrom) {
    expectCaught({"a piece changed",
                  'l',
                  " \r\n" + second_ + "\r\n",
                  " \r\n" + second_ + "x\r\n",
                  {kLineDiffers},
                  {{0, MismatchField::kPlaceHolds, "(key \"long\"), line 2"},
                   {0, MismatchField::kExpected, second_},
                   {0, MismatchField::kFound, second_ + "x"}}});
}
