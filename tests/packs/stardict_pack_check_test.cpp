// The check of a StarDict pack: the records' markup as plain text, its
// synonyms, and the losses it catches.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/packs/pack_fixture.h"
#include "tests/support/file_bytes.h"
#include "tests/tools/stardict_fixture.h"

namespace {

using testing::HasSubstr;

class StarDictPackCheck : public PackCheckTest {
  protected:
    void SetUp() override {
        PackCheckTest::SetUp();
        StarDictLayout layout;
        layout.sameTypes = true;
        layout.compressed = true;
        layout.synonyms = {{"quill pen", 0}, {"Feder", 1}};
        writeStarDict(source("test"),
                      {{"PLUME",
                        {{'g',
                          "<b>PLUME</b> (plu-m')\n<i>s. f.</i>\nTuyau d'une "
                          "aile d'oiseau.<br>Plume d'oie."}}},
                       {"\xC3\x89TUDE", {{'g', "<b>\xC3\x89TUDE</b>\nApplication de l'esprit."}}},
                       {"PLUME", {{'g', "Plume de fer."}}}},
                      layout);
        build({"--stardict", source("test.ifo").string(), "--codepage", "1252"});
    }
};

TEST_F(StarDictPackCheck, HoldsAnUntouchedPack) {
    SourceCheck result = check();
    EXPECT_EQ(result.comparison.mismatches, 0u) << describe(result);
    EXPECT_EQ(result.entries, 5u);  // three records and two synonyms
    EXPECT_EQ(result.words, 4u);    // plume, etude, quill pen, feder
}

using Field = MismatchField;

// Each kind of loss planted in the pack.
const PlantedFault kFaults[] = {
    {"ALineOfMarkupTextChangedFails",
     'p',
     "Plume d'oie.",
     "Plume d'oye.",
     {"a line of the meaning differs from what the rules make of the source"},
     {{0, Field::kPlaceHolds, "record 0 (key \"PLUME\"), line 4"}}},
    // "Feder" shares the meaning of "ÉTUDE", which opens with it.
    {"ASynonymWithoutItsRecordsHeadwordFails",
     'f',
     "feder#\xC9TUDE\r\n",
     "feder#",
     {"a line of the meaning is missing"},
     {{0, Field::kPlaceHolds, "synonym 1"}}},
};

class StarDictPackFault : public StarDictPackCheck,
                          public testing::WithParamInterface<PlantedFault> {};

TEST_P(StarDictPackFault, FailsTheCheck) {
    expectCaught(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Planted, StarDictPackFault, testing::ValuesIn(kFaults), faultName);

TEST_F(StarDictPackCheck, ASynonymOpensWithTheHeadwordItsRecordLacks) {
    // "ENCRE"'s record does not open with it, so the synonym's meaning does.
    StarDictLayout layout;
    layout.synonyms = {{"ink", 0}};
    writeStarDict(source("ink"), {{"ENCRE", {{'m', "Liquide noir."}}}}, layout);
    build({"--stardict", source("ink.ifo").string(), "--codepage", "1252"});
    EXPECT_THAT(readBytes(words() / "i.txt"), HasSubstr("ink#ENCRE\r\nLiquide noir.#"));
    EXPECT_EQ(check().comparison.mismatches, 0u);
    expectCaught(
        {"without its record's headword",
         'i',
         "ink#ENCRE\r\n",
         "ink#",
         {"a line of the meaning is missing"},
         {{0, MismatchField::kPlaceHolds, "synonym 0"}, {0, MismatchField::kExpected, "ENCRE"}}});
}

}  // namespace
