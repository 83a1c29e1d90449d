/*
 * Checks the wording of a dictionary pack's readme, down to its numbers, plurals and punctuation.
 * Most tests take a pack from packOf, or a PackFigures filled in by hand, pass it to the function
 * that writes one section and compare the paragraphs that come back, so no dictionary has to be
 * built. Fields a test leaves alone keep their defaults, and much of what is checked is that such
 * a default adds no paragraph. The last two tests run packReadme as a whole, for what only the
 * joined text shows: headings and their order, indents and line breaks.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "pack/pack_readme.h"
#include "pack/pack_tables.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

// A pack of the compiled-in tables' languages, in code page codePage.
PackDescription packOf(const std::vector<std::string>& codes, const std::string& codePage) {
    // The order of codes is kept in pack.languages, and the notes and the language names in the
    // expected texts follow it.
    PackDescription pack;
    for (const std::string& code : codes) {
        const PackLanguage* language = findPackLanguage(code);
        // An ASSERT needs a function that returns void, so an unknown code is reported here with
        // EXPECT and then left out of the pack, which keeps null pointers out of its languages.
        EXPECT_NE(language, nullptr) << code;
        if (language != nullptr) pack.languages.push_back(language);
    }
    pack.codePage = findPackCodePage(codePage);
    EXPECT_NE(pack.codePage, nullptr) << codePage;
    // Expected texts further down repeat these values: "Wordquill 1.0" and the name of the ZIP
    // both stand in the whole readme, so a change here has to be made there too.
    pack.title = "Title";
    pack.version = "1.0";
    pack.programZip = "Wordquill-1.0-win32.zip";
    return pack;
}

// The language named first is one whose own setting is the pack's code page, not simply the first
// in the pack. German and Turkish in 1254 give Turkish, since German belongs to 1252. The two
// Kurdish languages give Turkish although neither is Turkish, and Latin with English gives
// English, as Latin has no setting of its own.
TEST(PackReadme, SumsUpTheSettingAsTheTableOfPacksDoes) {
    // As docs/packs.md gives them.
    const struct {
        std::vector<std::string> codes;
        const char* codePage;
        const char* summary;
    } cases[] = {
        {{"eng", "deu"},
         "1252",
         "German (Germany) or English (United States), or another Western European language"},
        {{"eng"}, "1252", "English (United States), or another Western European language"},
        {{"lat", "eng"}, "1252", "English (United States), or another Western European language"},
        {{"eng", "pol"}, "1250", "Polish (Poland), or another Central European language"},
        {{"ckb", "kmr"}, "1254", "Turkish (Turkey), or Azerbaijani (Latin) or Uzbek (Latin)"},
        {{"deu", "tur"}, "1254", "Turkish (Turkey), or Azerbaijani (Latin) or Uzbek (Latin)"},
        {{"eng", "ell"}, "1253", "Greek (Greece)"},
        {{"eng", "srp"},
         "1251",
         "Serbian (Cyrillic, Serbia), or another language written in Cyrillic"},
        {{"eng", "hin"},
         "utf-8",
         "\"Beta: Use Unicode UTF-8 for worldwide language support\" ticked"},
        // No language of the pack gives 1255, which names no others.
        {{"eng"}, "1255", "-"}};
    // Only the first code is added to a failure, and several rows begin with "eng", so the
    // expected summary is what tells those rows apart.
    for (const auto& c : cases)
        EXPECT_EQ(packSettingSummary(packOf(c.codes, c.codePage)), c.summary) << c.codes[0];
}

// The first paragraph says which code page and why, and the notes on single languages come last,
// after the heading "Of its languages:". A pack whose languages have no notes has four paragraphs.
// The Kurdish pack has seven: the four, the heading and two notes.
TEST(PackReadme, SaysWhichSettingACodePageNeedsAndWhatItsLanguagesAsk) {
    std::vector<std::string> polish = settingParagraphs(packOf({"eng", "pol"}, "1250"));
    // The size is asserted, not just expected, because the lines after it index into the vector
    // and must not run when it is shorter.
    ASSERT_EQ(polish.size(), 4u);
    EXPECT_THAT(polish[0], StartsWith("The word files are written in Windows code page 1250 "
                                      "(Central European). "));
    EXPECT_THAT(polish[0], HasSubstr("is Polish (Poland), or another Central European language "
                                     "(Albanian, Croatian, Czech, Hungarian, Polish, Romanian, "
                                     "Serbian (Latin), Slovak, Slovenian). Windows asks to be "
                                     "restarted after the change."));
    std::vector<std::string> german = settingParagraphs(packOf({"eng", "deu"}, "1252"));
    EXPECT_THAT(german[0], HasSubstr("Most Windows in Western Europe and the Americas are set so "
                                     "already."));
    // The notes of the languages that have one, in the pack's order.
    std::vector<std::string> kurdish = settingParagraphs(packOf({"ckb", "kmr"}, "1254"));
    // Both languages have a note here, so the heading stands at index 4 and the notes at 5 and 6,
    // Sorani first because "ckb" is first in the pack.
    ASSERT_EQ(kurdish.size(), 7u);
    EXPECT_EQ(kurdish[4], "Of its languages:");
    EXPECT_THAT(kurdish[5], StartsWith("- Sorani Kurdish: Windows has no setting for Sorani"));
    EXPECT_THAT(kurdish[6], StartsWith("- Kurmanji Kurdish: Windows has no setting for Kurmanji"));

    // Finnish and Latin in UTF-8 with no holdingCodePage set: the text then says that no one code
    // page holds all the letters, and gives pack.letters in brackets as the proof. The last of the
    // five paragraphs is the note for Latin.
    PackDescription latin = packOf({"fin", "lat"}, "utf-8");
    latin.letters = "\xC4\x81 \xC4\x93";
    std::vector<std::string> utf8 = settingParagraphs(latin);
    ASSERT_EQ(utf8.size(), 5u);
    EXPECT_THAT(utf8[4], StartsWith("- Latin: Windows has no setting of its own for Latin."));
    EXPECT_THAT(utf8[0],
                StartsWith("The word files are written in UTF-8, since no one Windows "
                           "code page holds all the letters of Finnish and Latin (\xC4\x81 "
                           "\xC4\x93). Wordquill shows them"));
    // UTF-8 where a code page would do.
    PackDescription serbian = packOf({"eng", "srp"}, "utf-8");
    // Setting holdingCodePage is what turns the reason round, from "no one Windows code page holds
    // all the letters" to "as its maker chose", with the page that would have done named in the
    // sentence.
    serbian.holdingCodePage = findPackCodePage("1251");
    EXPECT_THAT(settingParagraphs(serbian)[0],
                StartsWith("The word files are written in UTF-8, as its maker chose, though "
                           "Windows code page 1251 (Cyrillic) holds all the letters of English "
                           "and Serbian."));
}

// Each count that is not zero adds a paragraph after the first, in a fixed order: marked first
// letters, apostrophes, irregular forms, skipped headwords. The same figures are used twice, first
// with counts of one for the singular wording and then with larger ones for the plural.
TEST(PackReadme, TellsHowWordsAreTypedFromWhatTheBuildCounted) {
    PackFigures none;
    EXPECT_THAT(typingParagraphs(none), ElementsAre("Words are typed in lower case."));

    PackFigures some;
    some.folded = 1;
    // Each example is the typed form, then the dictionary's spelling. The literals are split after
    // the escapes because a hex escape takes in every hex digit that follows: unsplit, "\xBC"
    // would swallow the "be" of "ber", and "\xA9" the "c" of "cole".
    some.foldedExamples = {{"uber",
                            "\xC3\xBC"
                            "ber"},
                           {"ecole",
                            "\xC3\xA9"
                            "cole"}};
    some.apostrophes = 1;
    some.apostropheExample = {"s-hertogenbosch", "'s-hertogenbosch"};
    // irregularForms stays 0 while this flag is set, so it is the flag and not the count that
    // brings in the paragraph.
    some.irregularFormsAsked = true;
    some.skipped = 1;
    std::vector<std::string> one = typingParagraphs(some);
    ASSERT_EQ(one.size(), 5u);
    EXPECT_EQ(one[1],
              "A word that begins with a letter with an accent or another mark is typed with the "
              "plain letter first, such as \"uber\" for \"\xC3\xBC"
              "ber\", \"ecole\" for "
              "\"\xC3\xA9"
              "cole\": typing the marked letter itself gives \"No Result\". 1 headword "
              "of this dictionary is typed so, and its meaning opens with the word as the "
              "dictionary spells it.");
    EXPECT_EQ(one[2],
              "A word that begins with an apostrophe is typed without it, such as "
              "\"s-hertogenbosch\" for \"'s-hertogenbosch\": 1 headword of this dictionary.");
    // Asked for, the forms are told even when none was added.
    EXPECT_THAT(one[3], StartsWith("0 irregular forms of English words from WordNet's lists"));
    // No skippedExamples are set yet, so the sentence has no "such as" and goes straight to the
    // colon.
    EXPECT_EQ(one[4],
              "1 headword begins with neither a letter a to z nor one with marks: it cannot be "
              "typed, so it is not in the pack.");

    // What is not set again carries over from the first half: the folded examples and
    // irregularFormsAsked still hold, so there are five paragraphs again. From a thousand on the
    // count gets a comma, 2500 becoming "2,500", and both the verb and the closing words change to
    // the plural.
    some.folded = 2500;
    some.apostrophes = 2;
    some.apostropheExample = {};
    some.irregularForms = 1;
    some.skipped = 12;
    // The second example has quotation marks of its own. Each comes out with a backslash before it
    // inside the quotes the sentence adds, which is why the expected literal escapes so heavily.
    some.skippedExamples = {"1st", "\"quoted\""};
    std::vector<std::string> many = typingParagraphs(some);
    ASSERT_EQ(many.size(), 5u);
    EXPECT_THAT(many[1], HasSubstr(". 2,500 headwords of this dictionary are typed so, and the "
                                   "meaning of each opens with"));
    // Without an example, none.
    EXPECT_EQ(many[2],
              "A word that begins with an apostrophe is typed without it: 2 headwords of this "
              "dictionary.");
    EXPECT_THAT(many[3], StartsWith("1 irregular form of English words"));
    EXPECT_EQ(many[4],
              "12 headwords begin with neither a letter a to z nor one with marks, such as "
              "\"1st\", \"\\\"quoted\\\"\": they cannot be typed, so they are not in the pack.");
}

// ElementsAre compares the whole vector, so these cases also check that the rule on spaces brings
// no other paragraph with it. An empty example drops the "such as" part, and a count of 1 gives
// "headword".
TEST(PackReadme, TellsThatARunOfSpacesIsTypedAsOne) {
    const std::string rule =
        "A word the dictionary writes with a run of spaces (or a tab) is typed with one space, as "
        "the list shows it";
    auto joined = [](std::size_t count, std::string example) {
        PackFigures figures;
        figures.spacesJoined = count;
        figures.spacesJoinedExample = std::move(example);
        return figures;
    };
    const std::pair<PackFigures, std::string> cases[] = {
        {joined(625, "slash (/)"),
         rule + ", such as \"slash (/)\": 625 headwords of this dictionary."},
        {joined(1, ""), rule + ": 1 headword of this dictionary."},
    };
    for (const auto& [figures, paragraph] : cases)
        EXPECT_THAT(typingParagraphs(figures),
                    ElementsAre("Words are typed in lower case.", paragraph));
}

// The heading and the "No Result" point are there even when all figures are zero. The point on
// merged entries and the one on byte order follow in that order, each only when its figures call
// for it.
TEST(PackReadme, SaysWhatTheListShows) {
    const std::string noResult =
        "- \"No Result\" where no word begins with what is typed; selected, it shows \"No "
        "Words Found\".";
    // This is the order of bytes compared as signed values. The first byte of "û", 0xC3, then
    // counts as -61, below "a" (97), a space (32) and the zero that ends a word, so "soûlard"
    // sorts before "soay" although 0xC3 is the larger number when unsigned.
    const std::string order =
        "- The words in the order of their bytes, in which a letter beyond a to z (one with a "
        "mark, or of another alphabet) comes before every letter a to z, a space and the end of "
        "a word";
    const std::string merged =
        "- One item for the entries of a word typed alike, their meanings one after another "
        "with an empty line between them, a meaning given twice once: ";
    const struct {
        std::size_t merged;
        // Taken off the merged count before it is told: 10 merged with 9 repeats is told as 1
        // entry, and 5 with 5 leaves nothing, so the whole point goes.
        std::size_t repeats;
        // Only whether this is zero matters: 1 and 3 give the same sentence, with no number in it.
        // An orderExample that is set is added after a colon; otherwise the sentence ends with a
        // full stop.
        std::size_t beyondAscii;
        std::pair<std::string, std::string> orderExample;
        std::vector<std::string> paragraphs;
    } cases[] = {
        {0, 0, 0, {}, {"The list shows:", noResult}},
        {10,
         0,
         0,
         {},
         {"The list shows:", noResult,
          merged + "10 entries of this dictionary are merged so into another."}},
        // An entry that only repeats a meaning adds nothing the list shows.
        {10,
         9,
         0,
         {},
         {"The list shows:", noResult,
          merged + "1 entry of this dictionary is merged so into another."}},
        {5, 5, 0, {}, {"The list shows:", noResult}},
        {0, 0, 3, {}, {"The list shows:", noResult, order + "."}},
        {0, 0, 1, {}, {"The list shows:", noResult, order + "."}},
        {2,
         0,
         3,
         {"so\xC3\xBBlard", "soay"},
         {"The list shows:", noResult,
          merged + "2 entries of this dictionary are merged so into another.",
          order + ": \"so\xC3\xBBlard\" comes before \"soay\"."}},
    };
    for (const auto& c : cases) {
        PackFigures figures;
        figures.merged = c.merged;
        figures.repeatsDropped = c.repeats;
        figures.wordsBeyondAscii = c.beyondAscii;
        figures.orderExample = c.orderExample;
        EXPECT_EQ(listParagraphs(figures), c.paragraphs) << c.merged << " " << c.beyondAscii;
    }
}

// One pack in a code page and one in UTF-8 get the same figures, since the two open differently
// and only the first has losses from conversion to tell. A single paragraph means that the text
// was kept whole.
TEST(PackReadme, ListsWhatTheCodePageMadeOfTheText) {
    const PackDescription greek = packOf({"eng", "ell"}, "1253");
    const PackDescription hindi = packOf({"eng", "hin"}, "utf-8");
    PackFigures whole;
    EXPECT_THAT(textParagraphs(greek, whole),
                ElementsAre("The dictionary comes in Unicode (UTF-8), and code page 1253 holds "
                            "every character of it: its text is as it comes."));
    EXPECT_THAT(textParagraphs(hindi, whole),
                ElementsAre("The word files keep the dictionary's text in UTF-8 as it comes, every "
                            "character and pronunciation included."));

    // One figure of each kind, so that every point appears once, in its order. Ones and larger
    // numbers are mixed to reach both "1 character is" and "2 characters", and 1000 checks the
    // comma.
    PackFigures lost;
    lost.baseLetters = 1;
    lost.unmappable = 2;
    lost.inXsampa = 1000;
    lost.invalidUtf8 = 1;
    // Each repair is the faulty text, its mended form and how often it was made. The counts add up
    // to 2 + 0 + 1 + 3 + 4 = 10. "c" is not named because it mended nothing, and "i" is counted
    // but not named, as three are named already.
    lost.repairs = {{"a", "b", 2}, {"c", "d", 0}, {"e", "f", 1}, {"g", "h", 3}, {"i", "j", 4}};
    lost.hashes = 1;
    std::vector<std::string> greekLost = textParagraphs(greek, lost);
    // The opening sentence and six points: base letters, question marks, X-SAMPA, bytes that are
    // not UTF-8, repairs and "#".
    ASSERT_EQ(greekLost.size(), 7u);
    EXPECT_EQ(greekLost[0],
              "The dictionary comes in Unicode (UTF-8), and its word files are in code page 1253, "
              "which lacks some of its characters:");
    EXPECT_THAT(greekLost[1], StartsWith("- 1 character is written as its base letters: "));
    EXPECT_EQ(greekLost[2], "- 2 characters that have no base letters are written as \"?\".");
    EXPECT_THAT(greekLost[3], StartsWith("- 1,000 pronunciations are written in X-SAMPA, since"));
    EXPECT_EQ(greekLost[4], "- 1 byte of the source that are not UTF-8 are written as \"?\".");
    // All repairs counted, the first three that mended something named.
    EXPECT_EQ(greekLost[5],
              "- 10 faults of the source's own text, mended before anything else, such as \"a\" "
              "as \"b\", \"e\" as \"f\", \"g\" as \"h\".");
    EXPECT_EQ(greekLost[6], "- 1 \"#\" is written \"No.\": a word file cannot hold one.");

    // "But:" before the points of a text kept as it comes, where a "#" was replaced.
    PackFigures hashes;
    // A replaced "#" does not come from the code page, so the opening still says that the text is
    // as it comes. "But:" then leads over to the exception, in the UTF-8 pack and in the Greek one
    // alike.
    hashes.hashes = 3;
    EXPECT_THAT(textParagraphs(hindi, hashes),
                ElementsAre(HasSubstr("as it comes"),
                            "But:", "- 3 \"#\" are written \"No.\": a word file cannot hold one."));
    EXPECT_THAT(textParagraphs(greek, hashes),
                ElementsAre(HasSubstr("as it comes"), "But:", HasSubstr("\"#\" are written")));
    // A UTF-8 pack tells nothing of the conversion.
    EXPECT_THAT(textParagraphs(hindi, lost), Not(testing::Contains(HasSubstr("base letters"))));
    // A repair that was looked for and never needed is listed with a count of 0. It must not count
    // as an exception, so neither "But:" nor a point follows the opening.
    PackFigures unused;
    unused.repairs = {{"a", "b", 0}};
    EXPECT_EQ(textParagraphs(greek, unused).size(), 1u);

    // "But:" before any exception to a text kept as it comes: a repair, or the
    // pronunciations of kanji left out.
    PackFigures mended;
    mended.repairs = {{"a", "b", 2}};
    EXPECT_THAT(textParagraphs(hindi, mended),
                ElementsAre(HasSubstr("as it comes"), "But:", HasSubstr("2 faults")));
    PackFigures kanji;
    // Here something is left out without any character being lost, so the opening keeps "as it
    // comes" and the point stands under "But:".
    kanji.kanjiPronunciations = 451416;
    EXPECT_THAT(textParagraphs(packOf({"jpn", "eng"}, "932"), kanji),
                ElementsAre(HasSubstr("as it comes"), "But:",
                            StartsWith("- 451,416 pronunciations of forms written with kanji are "
                                       "left out: the source gives each as a machine reading")));
}

TEST(PackReadme, TellsHowAWordWithATypographicMarkIsTyped) {
    PackFigures marks;
    marks.plainMarks = 1076;
    marks.plainMarkExamples = {{"d'or", "d\u2019or"}, {"as ... as", "as \u2026 as"}};
    EXPECT_THAT(typingParagraphs(marks),
                ElementsAre("Words are typed in lower case.",
                            "A typographic mark in a word, which a keyboard does not type (a "
                            "curly quote or apostrophe, a dash, an ellipsis), is typed as the "
                            "keyboard's character for it, such as \"d'or\" for \"d\u2019or\": "
                            "typing the mark itself gives \"No Result\". 1,076 headwords of this "
                            "dictionary are typed so, and the meaning of each opens with the word "
                            "as the dictionary spells it."));
    marks.plainMarks = 1;
    // With the examples gone the sentence runs from "for it" straight to the colon, and the count
    // of 1 brings "headword", "is typed so" and "its meaning".
    marks.plainMarkExamples.clear();
    EXPECT_THAT(typingParagraphs(marks),
                Contains(HasSubstr("for it: typing the mark itself gives \"No Result\". 1 "
                                   "headword of this dictionary is typed so, and its meaning")));
}

// A romanisation adds four paragraphs for Greek after the one on lower case: how the words are
// filed, the table of single letters, the rules for letters together, and a paragraph in Greek
// itself.
TEST(PackReadme, TellsHowTheWordsOfAnotherScriptAreTyped) {
    PackFigures greek;
    greek.romanisation = Romanisation::kGreek;
    // Entries and words are counted apart because one entry can be filed as more than one word:
    // here 35,319 words come from 35,308 entries.
    greek.romanisedEntries = 35308;
    greek.romanisedWords = 35319;
    // The first example is used twice, in brackets as the list shows it, typed form and spelling
    // side by side, and again at the end, where both examples are named without quotes.
    greek.romanisedExamples = {{"efcharisto", "ευχαριστώ"}, {"avgi", "αυγή"}};
    std::vector<std::string> paragraphs = typingParagraphs(greek);
    ASSERT_EQ(paragraphs.size(), 5u);
    EXPECT_EQ(paragraphs[1],
              "The headwords of this dictionary are written in Greek letters, and are typed in the "
              "Latin letters a to z: the list shows each as the letters it is typed in, a space "
              "and the word as the dictionary spells it (\"efcharisto ευχαριστώ\"). Words of the "
              "same letters stay apart, each an item of its own, so the list shows which is "
              "which; the meaning opens with the dictionary's own first line. 35,308 entries are "
              "filed so, as 35,319 words, such as efcharisto for ευχαριστώ, avgi for αυγή.");
    // The table of letters, each as the romanisation writes it alone.
    EXPECT_THAT(paragraphs[2], StartsWith("The letters are written by ELOT 743"));
    // The table gives single letters only. What a pair becomes, such as "ου", is told in the next
    // paragraph, since it does not follow from the letters alone.
    EXPECT_THAT(paragraphs[2], HasSubstr(": α a, β v, γ g, δ d, ε e, ζ z, η i, θ th, ι i,"));
    EXPECT_THAT(paragraphs[2], EndsWith("ψ ps, ω o."));
    EXPECT_THAT(paragraphs[3], HasSubstr("ου is ou"));
    // And in the script's own language.
    EXPECT_THAT(paragraphs[4], StartsWith("Οι λέξεις"));

    // No examples are set, so the sentence ends right after "as 2 words", with "1 entry is" in the
    // singular. The rules are looked for with Contains, so their number and order can change
    // without breaking this test.
    PackFigures japanese;
    japanese.romanisation = Romanisation::kJapanese;
    japanese.romanisedEntries = 1;
    japanese.romanisedWords = 2;
    std::vector<std::string> rules = typingParagraphs(japanese);
    EXPECT_THAT(rules, Contains(HasSubstr("1 entry is filed so, as 2 words.")));
    EXPECT_THAT(rules, Contains(StartsWith("- \xE3\x81\xA3 doubles the next consonant")));
    EXPECT_THAT(rules, Contains(HasSubstr("konnichiwa")));
    // A pack of Latin headwords says nothing of it.
    EXPECT_THAT(typingParagraphs(PackFigures{}), ElementsAre("Words are typed in lower case."));
}

// The key is made from a table of three fields a line, parted by tabs: symbol, IPA and name. The
// function returns false and fills in problem when a line has another number of fields.
TEST(PackReadme, GivesTheKeyToTheXsampaSymbolsInColumns) {
    const PackDescription greek = packOf({"eng", "ell"}, "1253");
    std::string section;
    std::string problem;
    // A table with nothing but blank space is no error: the call succeeds and the section is
    // empty, so no heading is left standing over nothing.
    for (const char* empty : {"", "\n", " \n\t\n"}) {
        ASSERT_TRUE(pronunciationSection(greek, empty, section, problem));
        EXPECT_EQ(section, "");
    }
    ASSERT_TRUE(pronunciationSection(
        greek,
        "S\t\xCA\x83\tvoiceless postalveolar fricative\n_h\t\xCA\xB0\taspirated\n"
        "123456789\tx\tnine\n12345678\ty\teight\n",
        section, problem))
        << problem;
    EXPECT_THAT(section, StartsWith("\n\n\nPronunciations\n--------------\n\nThe pronunciations "
                                    "stand between slashes after a headword. Those that code\n"
                                    "page 1253 cannot hold whole"));
    // The symbol column is 9 wide, "X-SAMPA" and two spaces. A symbol of 8 characters leaves one
    // space, and one of 9 leaves none but is not cut. The IPA column is 5 wide in characters, not
    // bytes: "ʃ" takes two bytes and is still followed by four spaces.
    EXPECT_THAT(section, HasSubstr("pronunciations:\n\n  X-SAMPA  IPA  name\n"
                                   "  S        \xCA\x83    voiceless postalveolar fricative\n"
                                   "  _h       \xCA\xB0    aspirated\n"
                                   "  123456789x    nine\n"
                                   "  12345678 y    eight"));
    // The section ends with the last letter of "eight", without a line break, while it brings the
    // blank lines before its own heading with it.
    EXPECT_EQ(section.back(), 't');
    // Two fields, four and one: a line too long is refused just as one too short is.
    for (const char* wrong : {"S\t\xCA\x83\n", "S\ta\tb\tc\n", "S\n"}) {
        EXPECT_FALSE(pronunciationSection(greek, wrong, section, problem)) << wrong;
        EXPECT_THAT(problem, HasSubstr("not symbol, IPA and name"));
    }
}

// The notice file and the license files each have a paragraph. The request to keep and pass on the
// files closes the last one present, so its wording moves and changes from "these files" to "it"
// when only the notice is left.
TEST(PackReadme, NamesTheLicenseFilesToKeep) {
    PackDescription pack = packOf({"eng", "deu"}, "1252");
    pack.noticeFile = "INFO.txt";
    pack.licenseFiles = {"COPYRIGHT.txt", "GPL-2.txt"};
    pack.licenseSentence = "the GNU General Public License, version 2 (its full text: GPL-2.txt)";
    EXPECT_THAT(licenseParagraphs(pack),
                ElementsAre("words\\INFO.txt is the dictionary's own description of itself: its "
                            "authors, its edition, its sources.",
                            "COPYRIGHT.txt is Debian's record of who holds the dictionary's "
                            "copyright and of its license: the GNU General Public License, "
                            "version 2 (its full text: GPL-2.txt). Keep these files with the "
                            "word files, and pass them on with every copy."));
    // The name of the notice file chooses its sentence: LICENSE.txt is called the license itself,
    // INFO.txt the dictionary's own description.
    pack.noticeFile = "LICENSE.txt";
    pack.licenseSentence.clear();
    pack.licenseFiles = {"COPYRIGHT.txt", "GPL-2.txt", "GPL-3.txt"};
    EXPECT_THAT(licenseParagraphs(pack),
                ElementsAre("words\\LICENSE.txt is the license the dictionary comes with.",
                            HasSubstr("of its license. The full text of the license it names is "
                                      "in GPL-2.txt and GPL-3.txt. Keep these files")));
    // A pack of a user's own dictionary, without Debian's record.
    pack.noticeFile = "INFO.txt";
    pack.licenseFiles.clear();
    EXPECT_THAT(licenseParagraphs(pack),
                ElementsAre(HasSubstr("its sources. Keep it with the word files, and pass it on "
                                      "with every copy.")));
    // With neither a notice nor license files there is nothing to say, and the result is an empty
    // vector.
    pack.noticeFile.clear();
    EXPECT_THAT(licenseParagraphs(pack), ElementsAre());
}

// Checks the frame that packReadme puts round the paragraphs: two empty lines before a heading, an
// underline as long as the heading (13 dashes under "Typing a word"), and list points moved in by
// two spaces, with the lines that continue them moved in by four.
TEST(PackReadme, PutsTheSectionsInOrderUnderTheTitle) {
    PackDescription pack = packOf({"eng", "deu"}, "1252");
    pack.title = "English-German";
    pack.sourceName = "the dictd dictionary eng-deu.index";
    pack.package = "dict-freedict-eng-deu";
    pack.noticeFile = "INFO.txt";
    PackFigures figures;
    figures.entries = 12345;
    std::string readme;
    std::string problem;
    ASSERT_TRUE(packReadme(pack, figures, readme, problem)) << problem;
    EXPECT_THAT(readme,
                StartsWith("Wordquill dictionary: English-German\n"
                           "====================================\n\n"
                           "12,345 words and phrases for Wordquill 1.0, made from the dictd "
                           "dictionary\neng-deu.index in Debian's package "
                           "dict-freedict-eng-deu.\n\n\nBefore you start\n"));
    // Each search starts where the last heading was found, so a heading out of order counts as
    // missing. After one is missing, at is npos and the headings after it are reported too; the
    // first failure is the one to look at.
    std::size_t at = 0;
    for (const char* heading :
         {"\n\n\nThe Windows setting it needs\n----------------------------\n\n",
          "\n\n\nPutting it beside Wordquill.exe\n", "\n\n\nTyping a word\n-------------\n\n",
          "\n\n\nWhat became of its text\n", "\n\n\nIts source and license\n"}) {
        std::size_t found = readme.find(heading, at);
        EXPECT_NE(found, std::string::npos) << heading;
        at = found;
    }
    EXPECT_THAT(readme, Not(HasSubstr("Pronunciations")));
    // The license comes last, and the file ends with exactly one line break after it.
    EXPECT_THAT(readme, EndsWith("-----\n\nwords\\INFO.txt is the dictionary's own description "
                                 "of itself: its authors,\nits edition, its sources. Keep it with "
                                 "the word files, and pass it on with\nevery copy.\n"));
    EXPECT_THAT(readme, HasSubstr("\n\nWordquill reads the dictionary in the folder \"words\" of "
                                  "the folder it is\nstarted in. Wordquill.exe comes in the "
                                  "program's own ZIP,\nWordquill-1.0-win32.zip, not in this pack. "
                                  "Either:\n\n  - copy Wordquill.exe"));
    // What the list shows, after how its words are typed.
    EXPECT_THAT(readme, HasSubstr("Words are typed in lower case.\n\nThe list shows:\n  - \"No "
                                  "Result\" where no word begins with what is typed; selected, it "
                                  "shows\n    \"No Words Found\".\n\n\nWhat became"));
    // Without a package, the source alone.
    pack.package.clear();
    // The sentence now stops after the source's name, with no "in Debian's package" left hanging.
    ASSERT_TRUE(packReadme(pack, figures, readme, problem));
    EXPECT_THAT(readme, HasSubstr("dictionary\neng-deu.index.\n\n\n"));
}

// A line is as wide as its characters, each beyond ASCII twice as wide in a
// pack of a double-byte code page.
TEST(PackReadme, WrapsByTheWidthOfItsCodePagesCharacters) {
    // Ten letters but twenty bytes. Before the word the line has 58 characters, so with the full
    // stop it comes to 69 by characters and 79 with each letter counted double. The first fits and
    // the second does not, so only the Japanese pack breaks the line. Counting bytes would also
    // give 79, and the other two rows would then fail.
    std::string greek;
    for (int i = 0; i < 10; ++i) greek += "\xCE\xB3";  // a word of Greek letters
    const struct {
        std::vector<std::string> codes;
        const char* codePage;
        std::string intro;
    } cases[] = {
        {{"jpn", "eng"}, "932", "made from the\n" + greek + ".\n\n\n"},
        {{"eng", "deu"}, "1252", "made from the " + greek + ".\n\n\n"},
        {{"eng", "hin"}, "utf-8", "made from the " + greek + ".\n\n\n"},
    };
    for (const auto& c : cases) {
        PackDescription pack = packOf(c.codes, c.codePage);
        pack.sourceName = "the " + greek;
        PackFigures figures;
        figures.entries = 12345;
        std::string readme;
        std::string problem;
        ASSERT_TRUE(packReadme(pack, figures, readme, problem)) << problem;
        EXPECT_THAT(readme, HasSubstr("12,345 words and phrases for Wordquill 1.0, " + c.intro))
            << c.codePage;
    }
}

}  // namespace
