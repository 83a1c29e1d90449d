// The check of the WordNet pack: each lemma's numbered senses, the irregular
// forms, and the losses it catches.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/packs/pack_fixture.h"
#include "tests/support/file_bytes.h"
#include "tests/tools/wordnet_fixture.h"

namespace {

using testing::HasSubstr;

// Each test starts from a small database written afresh and a pack built from it. Its words are
// chosen to meet the rules: "quill" has senses in two parts of speech, and "found" is both a lemma
// and an irregular form.
class WordNetPackCheck : public PackCheckTest {
  protected:
    void SetUp() override {
        PackCheckTest::SetUp();
        Database db;
        DataFile& noun = db.data[kNoun];
        // The 02 counts the words of the synset, each followed by a number of its own. The
        // underscore of quill_pen is shown as a space in the pack.
        noun.add("pen",
                 "06 n 02 quill 0 quill_pen 0 001 @ 00000000 n 0000 | pen made from a "
                 "bird's feather");
        noun.add("spine", "05 n 01 quill 0 000 | a stiff hollow protective spine");
        noun.add("goose", "05 n 01 goose 0 000 | web-footed bird");
        noun.add("base", "06 n 01 found 0 000 | a base");
        db.data[kVerb].add("pleat", "35 v 01 quill 0 000 01 + 08 00 | press pleats into");
        db.data[kVerb].add("find", "35 v 01 find 0 000 | come upon");
        // No index line is written for "outback", so this synset makes an entry for "remote" only.
        db.data[kAdj].add("remote", "00 s 02 outback(a) 0 remote 0 000 | inaccessible");
        // The order here, not that of the data file, numbers the senses: spine is 1 and pen is 2,
        // and the verb sense goes on with 3.
        db.lemma(kNoun, "quill", {"spine", "pen"}, {"@"});
        db.lemma(kNoun, "quill_pen", {"pen"}, {"@"});
        db.lemma(kNoun, "goose", {"goose"});
        db.lemma(kNoun, "found", {"base"});
        db.lemma(kVerb, "quill", {"pleat"});
        db.lemma(kVerb, "find", {"find"});
        db.lemma(kAdj, "remote", {"remote"});
        db.exceptions[kNoun] = "geese goose\n";
        // "found" is a lemma above, so it gains an "Also:" line there; "finding" is none, so it
        // becomes an entry of its own.
        db.exceptions[kVerb] = "found find\nfinding find\n";
        db.write(source("wordnet"));
        build({"--wordnet", source("wordnet").string()});
    }
};

TEST_F(WordNetPackCheck, HoldsAnUntouchedPack) {
    SourceCheck result = check();
    EXPECT_EQ(result.comparison.mismatches, 0u) << describe(result);
    // The lemmas are quill, quill_pen, goose, found, find and remote; the forms are geese and
    // finding.
    EXPECT_EQ(result.entries, 8u);  // six lemmas, two forms
    EXPECT_EQ(result.words, 8u);
    EXPECT_THAT(readBytes(words() / "q.txt"),
                HasSubstr("quill#1. (noun) a stiff hollow protective spine\r\n"
                          "2. (noun) quill pen: pen made from a bird's feather\r\n"
                          "3. (verb) press pleats into#"));
}

using Field = MismatchField;

// Each kind of loss planted in the pack.
const PlantedFault kFaults[] = {
    {"ASenseLeftOutFails",
     'q',
     "\r\n2. (noun) quill pen: pen made from a bird's feather",
     "",
     {"a line of the meaning is missing"},
     {{0, Field::kPlaceHolds, "lemma 0 (key \"quill\"), line 2"}}},
    {"SensesNumberedOtherwiseFail",
     'q',
     "\r\n3. (verb) press",
     "\r\n4. (verb) press",
     {"a line of the meaning differs from what the rules make of the source"},
     {{0, Field::kExpected, "3. (verb) press pleats into"}}},
    {"AnAlsoLineLeftOutFails",
     'f',
     "1. (noun) a base\r\nAlso: form of the verb find",
     "1. (noun) a base",
     {"a line of the meaning is missing"},
     {{0, Field::kSourceLine, "Also: form of the verb find"}}},
    {"AnIrregularFormMissingFails",
     0,
     "",
     "",
     {"a word of the source is not in the pack"},
     {{0, Field::kPlaceHolds, "irregular form 0 (key \"geese\")"}},
     [](const std::filesystem::path& words) {
         std::string bytes = readBytes(words / "g.txt");
         // An entry is its word, "#", its meaning and "#". The search for the closing "#" starts
         // at + 6, past the six characters of "geese#", so the whole entry is cut out and its
         // neighbours stay.
         std::size_t at = bytes.find("geese#");
         ASSERT_NE(at, std::string::npos) << bytes;
         writeBytes(words / "g.txt",
                    bytes.substr(0, at) + bytes.substr(bytes.find('#', at + 6) + 1));
     }},
};

// Runs once for each fault, each time on a pack newly built by the inherited SetUp, so one fault
// cannot hide or cause another.
class WordNetPackFault : public WordNetPackCheck,
                         public testing::WithParamInterface<PlantedFault> {};

TEST_P(WordNetPackFault, FailsTheCheck) {
    expectCaught(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Planted, WordNetPackFault, testing::ValuesIn(kFaults), faultName);

}  // namespace
