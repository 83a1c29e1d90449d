#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/tools/build_expectations.h"
#include "tests/tools/tool_test_support.h"
#include "tests/tools/wordnet_fixture.h"

namespace fs = std::filesystem;

namespace {

using testing::HasSubstr;
using testing::UnorderedElementsAre;

using BuildWordNet = ToolTest;

// A tiny database: "quill" as two nouns and a verb, a lemma in two synsets'
// words, a "#" in a gloss, a lemma in UTF-8, one beginning with a dot and
// one in upper case; index lines with pointer symbols, and no exception lists.
void writeDatabase(const fs::path& dir, bool breakAnOffset = false) {
    Database db;
    db.exceptionLists = false;
    DataFile& noun = db.data[kNoun];
    noun.add("pen",
             "06 n 02 quill 0 quill_pen 0 001 @ 00000000 n 0000 | pen made from a bird's "
             "feather");
    noun.add("spine", "05 n 01 quill 0 000 | a stiff hollow protective spine; \"a #2 spine\"");
    noun.add("cafe", "06 n 01 caf\xC3\xA9 0 000 | a small restaurant");
    noun.add("rifle", "06 n 01 .22 0 000 | a rifle");
    db.data[kVerb].add("pleat", "35 v 01 quill 0 000 01 + 08 00 | press pleats into");
    db.data[kAdj].add("zany", "00 s 01 zany 0 000 | ludicrous");

    // Only the index line of "quill" names the spine.
    if (breakAnOffset) noun.offsets["spine"] = "00000001";
    db.lemma(kNoun, ".22", {"rifle"});
    db.lemma(kNoun, "caf\xC3\xA9", {"cafe"});
    db.lemma(kNoun, "quill", {"spine", "pen"}, {"@"});
    db.lemma(kNoun, "quill_pen", {"pen"}, {"@"});
    db.lemma(kVerb, "quill", {"pleat"});
    db.lemma(kAdj, "Zany", {"zany"});
    db.write(dir);
}

ToolRun buildFrom(const fs::path& folder) {
    return runTool({"build", "--wordnet", (folder / "wordnet").string(), "--out",
                    (folder / "words").string()});
}

TEST_F(BuildWordNet, WritesEveryLemmaWithItsNumberedSenses) {
    writeDatabase(folder_ / "wordnet");
    ToolRun run = buildFrom(folder_);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_THAT(run.out,
                HasSubstr("skipped 1 headwords that do not begin with a to z, such as \".22\""));
    EXPECT_THAT(run.out, HasSubstr("replaced 1 \"#\""));

    expectBuiltWords(folder_ / "words",
                     {{"quill",
                       "1. (noun) a stiff hollow protective spine; \"a No.2 spine\"\r\n"
                       "2. (noun) quill pen: pen made from a bird's feather\r\n"
                       "3. (verb) press pleats into"},
                      {"quill pen", "1. (noun) quill: pen made from a bird's feather"},
                      {"caf\xE9", "1. (noun) a small restaurant"},
                      {"zany", "1. (adjective) ludicrous"}});
    EXPECT_EQ(readBytes(folder_ / "words" / "LICENSE.txt"),
              "This is a test license.\r\nKeep it.\r\n");
    // Nothing is written beside the words folder.
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder_))
        names.push_back(entry.path().filename().string());
    EXPECT_THAT(names, UnorderedElementsAre("wordnet", "words"));
}

// Each sense names the other words of its synset as WordNet's browser does,
// in the synset's order: underscores as spaces, the adjective markers "(a)",
// "(p)" and "(ip)" dropped, the lemma itself left out whatever its case, and
// the word count read as hexadecimal. Underscores in glosses become spaces.
TEST_F(BuildWordNet, NamesTheOtherWordsOfEachSynsetAndShowsUnderscoresAsSpaces) {
    Database db;
    db.data[kNoun].add("state",
                       "15 n 04 California 0 Golden_State 0 CA 0 Calif. 0 000 | a state in the "
                       "western United States");
    db.data[kNoun].add("fool",
                       "18 n 0b fathead 0 goof 0 goofball 0 bozo 0 jackass 0 goose 0 cuckoo 0 "
                       "twat 0 zany 0 dolt 0 dope 0 000 | a man who is a stupid incompetent fool");
    db.data[kNoun].add("pill", "06 n 01 RU_486 0 000 | a pill; \"RU_486 is taken by_mouth\"");
    db.data[kAdv].add("lately",
                      "02 r 02 recently 0 lately 0 000 | in the recent past; \"he was in Paris "
                      "most_recently\"");
    db.data[kAdj].add("abundant",
                      "00 s 03 abounding 0 galore(ip) 0 ready_to_hand(p) 0 000 | existing in "
                      "abundance");
    db.data[kAdj].add("remote", "00 s 02 outback(a) 0 remote 0 000 | inaccessible");
    db.lemma(kNoun, "california", {"state"});
    db.lemma(kNoun, "calif.", {"state"});
    db.lemma(kNoun, "dope", {"fool"});
    db.lemma(kNoun, "ru_486", {"pill"});
    db.lemma(kAdv, "recently", {"lately"});
    db.lemma(kAdj, "galore", {"abundant"});
    db.lemma(kAdj, "outback", {"remote"});
    db.lemma(kAdj, "remote", {"remote"});
    db.write(folder_ / "wordnet");
    ToolRun run = buildFrom(folder_);
    ASSERT_EQ(run.status, 0) << run.err;

    expectBuiltWords(
        folder_ / "words",
        {{"california", "1. (noun) Golden State, CA, Calif.: a state in the western United States"},
         {"calif.", "1. (noun) California, Golden State, CA: a state in the western United States"},
         {"dope",
          "1. (noun) fathead, goof, goofball, bozo, jackass, goose, cuckoo, twat, zany, dolt: a "
          "man who is a stupid incompetent fool"},
         {"ru 486", "1. (noun) a pill; \"RU 486 is taken by mouth\""},
         {"recently", "1. (adverb) lately: in the recent past; \"he was in Paris most recently\""},
         {"galore", "1. (adjective) abounding, ready to hand: existing in abundance"},
         {"outback", "1. (adjective) remote: inaccessible"},
         {"remote", "1. (adjective) outback: inaccessible"}});
}

// The exception lists map irregular forms to their base words. A form that is
// no lemma gets an entry naming its base and what it is, then the base's
// senses of that part of speech; a form that is a lemma keeps its entry with
// a line naming the base at its end. Lines whose form is its own base, and
// bases that are no lemma of the list's part of speech, give nothing.
TEST_F(BuildWordNet, LeadsIrregularFormsToTheirBase) {
    Database db;
    db.data[kNoun].add("bird", "05 n 01 goose 0 000 | web-footed birds");
    db.data[kNoun].add("flesh", "13 n 01 goose 0 000 | flesh of a goose");
    db.data[kNoun].add("tool", "06 n 02 ax 0 axe 0 000 | an edge tool");
    db.data[kNoun].add("line", "06 n 01 axis 0 000 | a straight line");
    db.data[kNoun].add("bettor", "18 n 02 bettor 0 better 0 000 | someone who bets");
    db.data[kVerb].add("poke", "35 v 01 goose 0 000 | prod in the behind");
    db.data[kVerb].add("travel", "38 v 02 travel 0 go 0 000 | change location");
    db.data[kVerb].add("perish", "30 v 02 die 0 perish 0 000 | stop living");
    db.data[kVerb].add("rest", "35 v 01 lie 0 000 | be lying");
    db.data[kVerb].add("put", "35 v 01 lay 0 000 | put into a position");
    db.data[kVerb].add("feel", "31 v 01 have_a_feeling 0 000 | have a feeling");
    db.data[kAdj].add("good", "00 a 01 good 0 000 | having desirable qualities");
    db.data[kAdj].add("healthy", "00 a 01 well 0 000 | in good health");
    db.data[kAdj].add("aft", "00 s 01 after 0 000 | located farther aft");
    db.data[kAdv].add("well", "02 r 01 well 0 000 | in a good manner");
    db.lemma(kNoun, "goose", {"bird", "flesh"});
    db.lemma(kNoun, "ax", {"tool"});
    db.lemma(kNoun, "axe", {"tool"});
    db.lemma(kNoun, "axis", {"line"});
    db.lemma(kNoun, "better", {"bettor"});
    db.lemma(kVerb, "goose", {"poke"});
    db.lemma(kVerb, "go", {"travel"});
    db.lemma(kVerb, "travel", {"travel"});
    db.lemma(kVerb, "die", {"perish"});
    db.lemma(kVerb, "lie", {"rest"});
    db.lemma(kVerb, "lay", {"put"});
    db.lemma(kVerb, "have_a_feeling", {"feel"});
    db.lemma(kAdj, "good", {"good"});
    db.lemma(kAdj, "well", {"healthy"});
    db.lemma(kAdj, "after", {"aft"});
    db.lemma(kAdv, "well", {"well"});
    db.exceptions[kNoun] =
        "aboideaux aboideau\naxes ax axis\ngeese goose\ngeese goose\nmongooses mongoose\n";
    db.exceptions[kVerb] =
        "dying die\ngone go\nhad_a_feeling have_a_feeling\nlay lie\ntravelling travel\n"
        "bing bing\nwent go\n";
    db.exceptions[kAdj] = "acer acer\nafter after\nbetter good well\n";
    db.exceptions[kAdv] = "better well\n";
    db.write(folder_ / "wordnet");
    ToolRun run = buildFrom(folder_);
    ASSERT_EQ(run.status, 0) << run.err;

    expectBuiltWords(
        folder_ / "words",
        {{"geese", "plural of goose\r\n1. (noun) web-footed birds\r\n2. (noun) flesh of a goose"},
         {"axes",
          "plural of ax\r\n1. (noun) axe: an edge tool\r\n"
          "plural of axis\r\n1. (noun) a straight line"},
         {"went", "form of the verb go\r\n1. (verb) travel: change location"},
         {"gone", "form of the verb go\r\n1. (verb) travel: change location"},
         {"dying", "present participle of die\r\n1. (verb) perish: stop living"},
         {"travelling", "present participle of travel\r\n1. (verb) go: change location"},
         // The first word tells: "had" is no present participle.
         {"had a feeling", "form of the verb have a feeling\r\n1. (verb) have a feeling"},
         {"lay", "1. (verb) put into a position\r\nAlso: form of the verb lie"},
         {"better",
          "1. (noun) bettor: someone who bets\r\n"
          "Also: form of the adjective good\r\n"
          "Also: form of the adjective well\r\n"
          "Also: form of the adverb well"},
         {"goose",
          "1. (noun) web-footed birds\r\n2. (noun) flesh of a goose\r\n"
          "3. (verb) prod in the behind"},
         {"ax", "1. (noun) axe: an edge tool"},
         {"axe", "1. (noun) ax: an edge tool"},
         {"axis", "1. (noun) a straight line"},
         {"go", "1. (verb) travel: change location"},
         {"travel", "1. (verb) go: change location"},
         {"die", "1. (verb) perish: stop living"},
         {"lie", "1. (verb) be lying"},
         {"have a feeling", "1. (verb) have a feeling"},
         {"good", "1. (adjective) having desirable qualities"},
         {"after", "1. (adjective) located farther aft"},
         {"well", "1. (adjective) in good health\r\n2. (adverb) in a good manner"}});
}

TEST_F(BuildWordNet, NamesTheIndexLineWhoseOffsetHoldsNoSynset) {
    writeDatabase(folder_ / "wordnet", true);
    ToolRun run = buildFrom(folder_);
    EXPECT_EQ(run.status, 1);
    EXPECT_THAT(run.err,
                HasSubstr("index.noun line 5: no synset at offset \"00000001\" of data.noun"));
    EXPECT_FALSE(fs::exists(folder_ / "words"));
}

// An offset names where a synset line begins: one that points inside
// another line names no synset, even where the text there reads as a synset
// line of that very offset.
TEST_F(BuildWordNet, NamesTheIndexLineWhoseOffsetPointsInsideADataLine) {
    Database db;
    DataFile& noun = db.data[kNoun];
    const std::string gloss = "05 n 01 goose 0 000 | a bird; a line of this file could read ";
    // Where the quoted line begins: after the line's offset, a space and gloss.
    std::string inside = std::to_string(noun.bytes.size() + 9 + gloss.size());
    inside.insert(0, 8 - inside.size(), '0');
    noun.add("bird", gloss + inside + " 05 n 01 gander 0 000 | a male goose");
    noun.offsets["quoted"] = inside;
    db.lemma(kNoun, "goose", {"bird"});
    db.lemma(kNoun, "gander", {"quoted"});
    db.write(folder_ / "wordnet");
    ToolRun run = buildFrom(folder_);
    EXPECT_EQ(run.status, 1);
    EXPECT_THAT(run.err, HasSubstr("index.noun line 4: no synset at offset \"" + inside +
                                   "\" of data.noun"));
    EXPECT_FALSE(fs::exists(folder_ / "words"));
}

// Broken lines of a data file or an exception list are reported with the
// file and line, and nothing is written.
TEST_F(BuildWordNet, NamesTheBrokenLine) {
    struct Case {
        const char* synset;
        const char* nounExceptions;
        const char* expectedError;
    } cases[] = {
        {"05 n 03 goose 0 000 | three words promised, one given", "",
         "index.noun line 3: the synset at offset \"00000045\" of data.noun is not a synset line"},
        {"05 n zz goose 0 000 | a word count that is no number", "",
         "index.noun line 3: the synset at offset \"00000045\" of data.noun is not a synset line"},
        // Twice this word count is a multiple of 2^64: it once passed as
        // no words at all, and the words were read past the line's fields.
        {"05 n 8000000000000000 goose 0 000 | a word count that wraps around", "",
         "index.noun line 3: the synset at offset \"00000045\" of data.noun is not a synset line"},
        {"05 n 01 goose 0 000 | a bird", "geese goose\nmice\n",
         "noun.exc line 2: not a form followed by its base words"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.synset);
        fs::remove_all(folder_);
        Database db;
        db.data[kNoun].add("bird", c.synset);
        db.lemma(kNoun, "goose", {"bird"});
        db.exceptions[kNoun] = c.nounExceptions;
        db.write(folder_ / "wordnet");
        ToolRun run = buildFrom(folder_);
        EXPECT_EQ(run.status, 1);
        EXPECT_THAT(run.err, HasSubstr(c.expectedError));
        EXPECT_FALSE(fs::exists(folder_ / "words"));
    }
}

}  // namespace
