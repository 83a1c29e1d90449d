#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/tools/build_expectations.h"
#include "tests/tools/tool_test_support.h"
#include "text/lines.h"

namespace {

using testing::AllOf;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Matcher;
using testing::Not;
using testing::StartsWith;

using BuildTsv = ToolTest;

// A hand-written list in UTF-8 with everything the tool has to straighten out.
const char kWordList[] =
    "\xEF\xBB\xBF"                          // byte-order mark
    "apple\tfirst apple\\nsecond line\r\n"  // CR LF line end
    "Apple\tan Apple # with a hash\n"       // upper case: merged with apple
    "apple\tfirst apple\\nsecond line\n"    // the same meaning again: dropped
    "9lives\tstarts with a digit\n"         // no word file
    "\n"                                    // empty line
    "  new   york \tcity\\tand\\\\state\n"  // white space, escapes
    "na\xC3\xAFve\tinnocent\n"              // bytes above 0x7F order first
    "naive\tplain\n"
    "noe\xCC\x88l\tcombining mark\n"  // composed, the same word as the next
    "no\xC3\xABl\tchristmas\n"
    "no\tnegative\n"
    "zebra\tstriped \xCE\xA9 horse\n"  // Omega is not in 1252
    "\xCE\xA9mega\tbegins with a character 1252 lacks\n"
    "c#\tlanguage";  // "#" in a word, no final line end

TEST_F(BuildTsv, WritesEveryWordFindableWithItsMeaning) {
    writeBytes(folder_ / "list.tsv", kWordList);
    ToolRun run = runTool(
        {"build", "--tsv", (folder_ / "list.tsv").string(), "--out", (folder_ / "words").string()});
    ASSERT_EQ(run.status, 0) << run.err;

    EXPECT_THAT(run.out, HasSubstr("read 13 entries"));
    EXPECT_THAT(run.out, HasSubstr("wrote 8 words"));
    EXPECT_THAT(run.out, HasSubstr("merged 3 entries"));
    EXPECT_THAT(run.out, HasSubstr("skipped 2 headwords that do not begin with a to z, such as "
                                   "\"9lives\", \"\xCF\x89mega\""));
    EXPECT_THAT(run.out, HasSubstr("replaced 2 \"#\""));
    EXPECT_THAT(run.out, HasSubstr("wrote 2 characters as \"?\" that code page 1252 cannot hold"));

    expectBuiltWords(folder_ / "words",
                     {{"apple", "first apple\r\nsecond line\r\n\r\nan Apple No. with a hash"},
                      {"new york", "city\tand\\state"},
                      {"na\xEFve", "innocent"},
                      {"naive", "plain"},
                      {"no\xEBl", "combining mark\r\n\r\nchristmas"},
                      {"no", "negative"},
                      {"zebra", "striped ? horse"},
                      {"cNo.", "language"}});
}

// text n times over.
std::string repeated(const std::string& text, std::size_t n) {
    std::string out;
    for (std::size_t i = 0; i < n; ++i) out += text;
    return out;
}

// A word list, the code page it is built for, what the words folder must hold
// and lines the report must have.
struct FaithfulCase {
    const char* name;
    std::string tsv;
    const char* codePage;
    std::vector<ExpectedWord> words;
    std::vector<std::string> report;
    bool pageJoined = false;  // given as --codepage=PAGE
};

// gtest names a failing case by its name rather than by its bytes.
void PrintTo(const FaithfulCase& c, std::ostream* out) {
    *out << c.name;
}

class BuildTsvFaithfully : public ToolTest, public testing::WithParamInterface<FaithfulCase> {};

TEST_P(BuildTsvFaithfully, WritesWhatTheSourceSays) {
    const FaithfulCase& c = GetParam();
    writeBytes(folder_ / "list.tsv", c.tsv);
    std::vector<std::string> args = {"build", "--tsv", (folder_ / "list.tsv").string(), "--out",
                                     (folder_ / "words").string()};
    if (c.pageJoined) {
        args.push_back(std::string("--codepage=") + c.codePage);
    } else {
        args.insert(args.end(), {"--codepage", c.codePage});
    }
    ToolRun run = runTool(args);
    ASSERT_EQ(run.status, 0) << run.err;
    for (const std::string& line : c.report) EXPECT_THAT(run.out, HasSubstr(line));
    expectBuiltWords(folder_ / "words", c.words);
}

const FaithfulCase kFaithfulCases[] = {
    {"KeepsTheBytesWithCodePageUtf8",
     "caf\xC3\xA9\tcoffee \xE2\x82\xAC\nbad\t\xFF byte\n",
     "utf-8",
     {{"caf\xC3\xA9", "coffee \xE2\x82\xAC"}, {"bad", "\xFF byte"}},
     {}},
    {"ConvertsIntoTheCodePageAsked",
     "\xD0\xB6\xD0\xB0\tcyrillic\nzhe\t\xD0\x96\n",
     "1251",
     {{"zhe", "\xC6"}},
     {"skipped 1 headwords"},
     true},
    // A line the meaning box would be slow to wrap is broken after a space,
    // by its bytes as written: 260 "\xC3\xA9" are 520 bytes in UTF-8, 260 in 1252.
    {"ALongLineBrokenAfterASpace",
     "long\t" + std::string(300, 'a') + " " + std::string(300, 'b') + "\\nshort\n",
     "1252",
     {{"long", std::string(300, 'a') + " \r\n" + std::string(300, 'b') + "\r\nshort"}},
     {"broke lines of meanings longer than 512 bytes after a space 1 times"}},
    {"ALongLineAsWrittenInUtf8",
     "long\t" + repeated("\xC3\xA9", 260) + " " + std::string(240, 'x'),
     "utf-8",
     {{"long", repeated("\xC3\xA9", 260) + " \r\n" + std::string(240, 'x')}},
     {"after a space 1 times"}},
    {"ALineWithinTheBoundAsWrittenIn1252",
     "long\t" + repeated("\xC3\xA9", 260) + " " + std::string(240, 'x'),
     "1252",
     {{"long", std::string(260, '\xE9') + " " + std::string(240, 'x')}},
     {"after a space 0 times"}},
    {"RepeatedMeaningWithAnEmptyLine",
     "foo\tone\\n\\ntwo\nfoo\tone\\n\\ntwo\nfoo\tthree\nfoo\tone\\n\\ntwo\n",
     "1252",
     {{"foo", "one\r\n\r\ntwo\r\n\r\nthree"}},
     {"merged 3 entries into another with the same headword, and left out 2 meanings"}},
    // The word ends at the first tab: the others are the meaning's.
    {"TabsInTheMeaning",
     "quill\ta pen\tmade from a feather\t\\tof a bird\n",
     "1252",
     {{"quill", "a pen\tmade from a feather\t\tof a bird"}},
     {}},
    {"LeadingApostrophe",
     "'neath\tbeneath\n'Elite\tthe best\nelite\tchosen\n\xE2\x80\x99twixt\tbetwixt\n"
     "'Neath\t'Neath (poetic) beneath\n",
     "1252",
     {{"neath", "'neath\r\nbeneath\r\n\r\n'Neath (poetic) beneath"},
      {"elite", "'Elite\r\nthe best\r\n\r\nchosen"},
      {"twixt", "\x92twixt\r\nbetwixt"}},
     {"wrote 3 headwords without their leading apostrophe"}},
    {"DiacriticFirstLetter",
     "\xC3\xBC"
     "ber\tover\n\xC3\x84pfel\tapples\n\xC5\x93uvre\twork\n\xC3\x89tude\tstudy\n"
     "\xC3\xB8re\tcoin\n\xC3\xA6"
     "ble\tapple\n\xC3\xAEle\tisland\n",
     "1252",
     {{"uber",
       "\xFC"
       "ber\r\nover"},
      {"apfel", "\xC4pfel\r\napples"},
      {"oeuvre", "\x9Cuvre\r\nwork"},
      {"etude", "\xC9tude\r\nstudy"},
      {"ore", "\xF8re\r\ncoin"},
      {"aeble",
       "\xE6"
       "ble\r\napple"},
      {"ile", "\xEEle\r\nisland"}},
     {"wrote 7 headwords under the base letter of their first letter",
      // The first three in the source's order, as typed and as spelled in
      // lower case.
      "(\"\xC3\xBC"
      "ber\" is found by typing \"uber\"), such as \"uber\" for \"\xC3\xBC"
      "ber\", \"apfel\" for \"\xC3\xA4pfel\", \"oeuvre\" for \"\xC5\x93uvre\"\n"}},
    // A mark a keyboard does not type is typed as the keyboard's character,
    // and the word then merges with one the source spells so.
    {"TypographicMarksAsAKeyboardTypesThem",
     "\xE2\x80\x99"
     "are\xE2\x80\x99"
     "are\tSprache der Salomonen\n"
     "aujourd\xE2\x80\x99hui\taujourd\xE2\x80\x99hui\\nheute\n"
     "a posteriori \xE2\x80\xA6\thinterher\n"
     "Angebot \xE2\x80\x9Ezwei\xE2\x80\x9C\tzwei f\xC3\xBCr eins\n"
     "are'are\tauch so\n"
     "Aujourd\xE2\x80\x99hui\theute\n",  // counted once: typed alike
     "1252",
     {{"are'are",
       "\x92"
       "are\x92"
       "are\r\nSprache der Salomonen\r\n\r\nauch so"},
      {"aujourd'hui", "aujourd\x92hui\r\nheute\r\n\r\nAujourd\x92hui\r\nheute"},
      {"a posteriori ...", "a posteriori \x85\r\nhinterher"},
      {"angebot \"zwei\"", "Angebot \x84zwei\x93\r\nzwei f\xFCr eins"}},
     {"merged 2 entries",
      // The first of each first mark, as typed and as spelled in lower case.
      "wrote 4 headwords with their typographic marks as a keyboard types them "
      "(\"\xE2\x80\x99"
      "are\xE2\x80\x99"
      "are\" is found by typing \"are'are\"), such as "
      "\"are'are\" for \"\xE2\x80\x99"
      "are\xE2\x80\x99"
      "are\", \"a posteriori ...\" for "
      "\"a posteriori \xE2\x80\xA6\", \"angebot \\\"zwei\\\"\" for \"angebot "
      "\xE2\x80\x9Ezwei\xE2\x80\x9C\"\n",
      "wrote 0 characters that code page 1252 cannot hold as their base letters"}},
    // For each mark the report's example is one that goes on after it, the
    // shortest, then the first.
    {"TypographicMarkExamples",
     "bi\xE2\x80\xA6\tbi-\nwhen push comes \xE2\x80\xA6 to\tz\nas \xE2\x80\xA6 as\tso wie\n"
     "so \xE2\x80\xA6 so\tmal so\nx\xE2\x80\x99y\tz\nx\xE2\x80\x93y\tdash\n"
     "q\xE2\x80\x9Cr\tquote\n",  // a fourth mark, not named
     "1252",
     {{"bi...", "bi\x85\r\nbi-"},
      {"when push comes ... to", "when push comes \x85 to\r\nz"},
      {"as ... as", "as \x85 as\r\nso wie"},
      {"so ... so", "so \x85 so\r\nmal so"},
      {"x'y", "x\x92y\r\nz"},
      {"x-y", "x\x96y\r\ndash"},
      {"q\"r", "q\x93r\r\nquote"}},
     {"such as \"as ... as\" for \"as \xE2\x80\xA6 as\", \"x'y\" for \"x\xE2\x80\x99y\", \"x-y\" "
      "for "
      "\"x\xE2\x80\x93y\"\n"}},
    {"TypographicMarksInUtf8",
     "\xE2\x80\x99"
     "are\xE2\x80\x99"
     "are\tSprache\nx\xE2\x80\x93y\xC2\xA0z\tx\xE2\x80\x93y\xC2\xA0z\n",
     "utf-8",
     {{"are'are",
       "\xE2\x80\x99"
       "are\xE2\x80\x99"
       "are\r\nSprache"},
      {"x-y z", "x\xE2\x80\x93y\xC2\xA0z"}},
     {"wrote 2 headwords with their typographic marks as a keyboard types them"}},
    {"FoldedExamplesOneForEachFirstLetter",
     "\xC3\xA9tage\tfloor\n\xC3\xA9t\xC3\xA9\tsummer\n\xC3\xAEle\tisland\n",
     "1252",
     {{"etage", "\xE9tage\r\nfloor"},
      {"et\xE9", "\xE9t\xE9\r\nsummer"},
      {"ile", "\xEEle\r\nisland"}},
     {"wrote 3 headwords under the base letter of their first letter",
      "such as \"etage\" for \"\xC3\xA9tage\", \"ile\" for \"\xC3\xAEle\"\n"}},
    {"BaseLettersForWhatTheCodePageLacks",
     "\xC5\x81\xC3\xB3"
     "d\xC5\xBA\tcity\n\xC3\xA9t\xC3\xA9\tsummer\n",
     "1252",
     {{"l\xF3"
       "dz",
       "L\xF3"
       "dz\r\ncity"},
      {"et\xE9", "\xE9t\xE9\r\nsummer"}},
     {"wrote 3 characters that code page 1252 cannot hold as their base letters"}},
    {"MeaningOpensWithTheSpellingAlready",
     "\xC3\xBC"
     "ber\t\xC3\x9C"
     "ber /\xCB\x88y\xCB\x90"
     "b\xC9\x90/ <prep>\\nover\n",
     "1252",
     {{"uber",
       "\xDC"
       "ber /\"y:b6/ <prep>\r\nover"}},
     {}},
    {"CapitalsOutsideAToZ",
     "SCH\xC3\x96N\tbeautiful\n\xC3\x84PFEL\tapples\n",
     "1252",
     {{"sch\xF6n", "beautiful"}, {"apfel", "\xC4PFEL\r\napples"}},
     {}},
    {"PronunciationTheCodePageCannotHold",
     "water\twater /\xCB\x88w\xC9\x94\xCB\x90t\xC9\x99/\\n\xD0\xB2\xD0\xBE\xD0\xB4\xD0\xB0\n"
     "house\thouse /haus/\\nhome\n"
     "caf\xC3\xA9\tcaf\xC3\xA9 /kafe/ /ka\xCB\x88"
     "fe\xC9\xAA/\\nand/or 1/2\n"
     "ship\tship\\n/\xCA\x83\xC9\xAAp/\\nboat\n",
     "1251",
     {{"water", "water /\"wO:t@/\r\n\xE2\xEE\xE4\xE0"},
      {"house", "house /haus/\r\nhome"},
      {"cafe", "cafe /kafe/ /ka\"feI/\r\nand/or 1/2"},
      {"ship", "ship\r\n/SIp/\r\nboat"}},
     {"wrote 3 pronunciations in X-SAMPA that code page 1251 cannot hold whole",
      "wrote 2 characters that code page 1251 cannot hold as their base letters"}},
    {"KeepsPronunciationsTheCodePageHolds",
     "b\xC5\x93uf\tb\xC5\x93uf /b\xC5\x93"
     "f/\n",
     "1252",
     {{"b\x9Cuf",
       "b\x9Cuf /b\x9C"
       "f/"}},
     {"wrote 0 pronunciations in X-SAMPA"}},
    {"HeadwordWithACombiningMark",
     "e\xCC\x81tude\tstudy\n",
     "1252",
     {{"etude", "\xE9tude\r\nstudy"}},
     {"wrote 1 headwords under the base letter of their first letter"}},
    {"StressMarkTheCodePageCannotHold",
     "kashta\t\xD0\xBA\xD1\x8A\xCC\x81\xD1\x89\xD0\xB0 (house)\n",
     "1251",
     {{"kashta", "\xEA\xFA\xF9\xE0 (house)"}},
     {"left out 1 combining marks that code page 1251 cannot hold", "wrote 0 characters as \"?\""}},
    {"CompatibilityForms",
     "water\tH\xE2\x82\x82O, \xC2\xBD litre\n",
     "1252",
     {{"water", "H2O, \xBD litre"}},
     {"wrote 1 characters that code page 1252 cannot hold as their compatibility forms"}},
    {"RomanianCommaBelow",
     "tara\t\xC8\x9B"
     "ar\xC4\x83, \xC8\x99i\n",
     "1250",
     {{"tara",
       "\xFE"
       "ar\xE3, \xBA"
       "i"}},
     {"wrote 0 characters that code page 1250 cannot hold as their base letters"}},
    {"JapanesePunctuation",
     "wave\t\xE3\x80\x9C \xE2\x88\x92 \xE2\x80\x94\n",
     "932",
     {{"wave", "\x81\x60 \x81\x7C \x81\x5C"}},
     {"wrote 0 characters as \"?\""}},
    // Old Mac files end their lines with a lone carriage return.
    {"LoneCarriageReturnsEndLines",
     "apple\ta fruit\rbanana\tyellow\r\ncherry\tred\r\rdate\tsweet",
     "1252",
     {{"apple", "a fruit"}, {"banana", "yellow"}, {"cherry", "red"}, {"date", "sweet"}},
     {"read 4 entries"}},
    // A NUL would cut a word short in the list box; ESC and the like show as
    // boxes or worse. Tab stays, in the meaning.
    {"ControlBytesBecomeSpaces",
     std::string("nu\0ll\tx\x1B[31my\x01\tz\ngap\x1F\tform\ffeed\n", 32),
     "1252",
     {{"nu ll", "x [31my \tz"}, {"gap", "form feed"}},
     {"replaced 3 control bytes in meanings by spaces"}},
    // A file joined to another keeps the other's byte-order mark, U+FEFF,
    // which shows nothing.
    {"ByteOrderMarksInsideTheFile",
     "\xEF\xBB\xBF"
     "apple\tfirst\n\xEF\xBB\xBF"
     "banana\tsecond\nche\xEF\xBB\xBFrry\tthird\n",
     "1252",
     {{"apple", "first"}, {"banana", "second"}, {"cherry", "third"}},
     {"read 3 entries", "skipped 0 headwords"}},
    {"KeepsEveryPronunciationInUtf8",
     "caf\xC3\xA9\tcaf\xC3\xA9 /ka\xCB\x88"
     "fe/\n",
     "utf-8",
     {{"caf\xC3\xA9",
       "caf\xC3\xA9 /ka\xCB\x88"
       "fe/"}},
     {}},
};

INSTANTIATE_TEST_SUITE_P(Cases, BuildTsvFaithfully, testing::ValuesIn(kFaithfulCases),
                         [](const testing::TestParamInfo<FaithfulCase>& info) {
                             return std::string(info.param.name);
                         });

// The reader replaces the control bytes of meanings as it reads them, and
// the report counts them with filing's in its one line of them: a user reads
// of control bytes once.
TEST_F(BuildTsv, TellsOfTheControlBytesOfMeaningsInOneLine) {
    writeBytes(folder_ / "list.tsv", std::string("ze\x01ro\tnull\0 and\x1B escape\n", 24));
    ToolRun run = runTool(
        {"build", "--tsv", (folder_ / "list.tsv").string(), "--out", (folder_ / "words").string()});
    ASSERT_EQ(run.status, 0) << run.err;
    std::vector<std::string> lines;
    forEachLine(run.out, [&](std::string_view line, std::size_t) {
        if (line.find("control bytes") != std::string_view::npos) lines.emplace_back(line);
        return true;
    });
    EXPECT_THAT(lines, testing::ElementsAre("replaced 2 control bytes in meanings by spaces (NUL, "
                                            "ESC and the other bytes below 0x20 but tab and line "
                                            "breaks)"));
    expectBuiltWords(folder_ / "words", {{"ze ro", "null  and  escape"}});
}

TEST_F(BuildTsv, WritesTheKeyToTheXsampaItWrote) {
    writeBytes(folder_ / "list.tsv",
               "water\twater /\xCB\x88w\xC9\x94\xCB\x90t\xC9\x99/\n"
               "b\xC5\x93uf\tb\xC5\x93uf /b\xC5\x93"
               "f/\n");
    ToolRun run = runTool({"build", "--tsv", (folder_ / "list.tsv").string(), "--out",
                           (folder_ / "words").string(), "--pronunciation-key",
                           (folder_ / "key.txt").string()});
    ASSERT_EQ(run.status, 0) << run.err;
    // The symbols of "wO:t@" in the key's order; "b9f" was kept in 1252.
    EXPECT_EQ(readBytes(folder_ / "key.txt"),
              "O\t\xC9\x94\topen-mid back rounded vowel\n"
              "@\t\xC9\x99\tmid central vowel (schwa)\n"
              "\"\t\xCB\x88\tprimary stress\n"
              ":\t\xCB\x90\tlong\n");
    EXPECT_THAT(run.out, HasSubstr("wrote the key to the 4 X-SAMPA symbols it wrote to"));

    // In UTF-8 every pronunciation is kept: an empty key.
    run = runTool({"build", "--tsv", (folder_ / "list.tsv").string(), "--out",
                   (folder_ / "words").string(), "--codepage", "utf-8", "--pronunciation-key",
                   (folder_ / "key.txt").string()});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(std::filesystem::is_regular_file(folder_ / "key.txt"));
    EXPECT_EQ(readBytes(folder_ / "key.txt"), "");
    // Written beside its name, then put in place of the last key: nothing
    // else stays.
    for (const auto& [name, bytes] : listFolder(folder_))
        EXPECT_THAT(name, Not(EndsWith(".wordquill-part")));
}

// A pronunciation that code page 1252 cannot hold whole is recognised as one
// wherever it stands: it is not written as a run of "?", and what stands
// around it stays, brackets and empty lines included.
TEST_F(BuildTsv, RecognisesAPronunciationAndKeepsWhatStandsAroundIt) {
    struct Case {
        const char* what;
        const char* tsv;
        Matcher<const std::string&> meaning;
    };
    const Case cases[] = {
        {"in parentheses", "water\twater (/\xCB\x88w\xC9\x94\xCB\x90t\xC9\x99/)\\nH2O\n",
         AllOf(StartsWith("water ("), EndsWith(")\r\nH2O"))},
        {"before empty lines",
         "water\twater /\xCB\x88w\xC9\x94\xCB\x90t\xC9\x99/\\n\\nH2O\\n\\nthe sea\n",
         AllOf(StartsWith("water"), EndsWith("\r\n\r\nH2O\r\n\r\nthe sea"))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeBytes(folder_ / "list.tsv", c.tsv);
        ToolRun run = runTool({"build", "--tsv", (folder_ / "list.tsv").string(), "--out",
                               (folder_ / "words").string()});
        ASSERT_EQ(run.status, 0) << run.err;
        ASSERT_TRUE(loadWords(folder_));
        const Entry* water = findWord("water");
        ASSERT_NE(water, nullptr);
        EXPECT_THAT(water->meaning, AllOf(c.meaning, Not(HasSubstr("?"))));
    }
}

TEST_F(BuildTsv, ReportsEachKindOfSkippedHeadwordOnce) {
    writeBytes(folder_ / "list.tsv",
               "1a\tx\n1a\ty\n2b\tz\n-x\tw\n\tno headword\n \tnone either\n"
               "\xCE\xB1lpha\tgreek\nok\tfine\n");
    ToolRun run = runTool(
        {"build", "--tsv", (folder_ / "list.tsv").string(), "--out", (folder_ / "words").string()});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_THAT(run.out,
                HasSubstr("skipped 5 headwords that do not begin with a to z, such as \"1a\", "
                          "\"-x\", \"\xCE\xB1lpha\"\n"
                          "  1 is empty\n"
                          "  2 begin with a digit, such as \"1a\", \"2b\"\n"
                          "  1 begins with another ASCII character, such as \"-x\"\n"
                          "  1 begins with a character that has no base letter a to z, such as "
                          "\"\xCE\xB1lpha\"\n"));
    expectBuiltWords(folder_ / "words", {{"ok", "fine"}});
}

}  // namespace
