#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "pack/pack_license.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// Stands for the files in /usr/share/common-licenses. MIT and the Creative Commons licenses are
// not among them, so tests that use those need the text in the record itself; adding one here
// would change what they expect.
const std::vector<std::string> kCommon = {"Apache-2.0", "Artistic", "GFDL-1.3", "GPL",
                                          "GPL-2",      "GPL-3",    "LGPL-2.1"};

// A line of blanks or tabs separates, and a run of such lines counts as one break. A paragraph is
// trimmed at both ends but not within: " two\n . " becomes "two\n .", where the second line keeps
// its leading blank. The line " ." is not empty and does not split; in Debian's format it stands
// for an empty line inside a text.
TEST(PackLicense, SplitsARecordIntoParagraphsAtLinesOfBlanks) {
    const struct {
        std::string record;
        std::vector<std::string> paragraphs;
    } cases[] = {{"", {}},
                 {"\n\n \n", {}},
                 {"one", {"one"}},
                 {"one\ntwo", {"one\ntwo"}},
                 {"one\n\ntwo", {"one", "two"}},
                 {"one\n \t \ntwo", {"one", "two"}},
                 {"one\r\n\r\ntwo\r\n", {"one", "two"}},
                 {"one\n\n\n\n two\n . \n", {"one", "two\n ."}},
                 {"one\n \n \n \ntwo", {"one", "two"}},
                 {"\n\n  indented\n\n", {"indented"}},
                 {"a;b [c] \\d\n\ne", {"a;b [c] \\d", "e"}}};
    for (const auto& c : cases) EXPECT_EQ(copyrightParagraphs(c.record), c.paragraphs) << c.record;
}

// Names are parted by commas and by the lowercase words "and" and "or" with blanks on both sides.
// So "Band" stays whole, and so does "A and", where nothing follows the word. Empty pieces are
// dropped: " , GPL-2 ," gives one name.
TEST(PackLicense, NamesTheLicensesOfAField) {
    const struct {
        std::string field;
        std::vector<std::string> names;
    } cases[] = {{"", {}},
                 {"GPL-2+", {"GPL-2+"}},
                 {"GPL-3+ and GFDL-1.2+", {"GPL-3+", "GFDL-1.2+"}},
                 {"GPL-2 or Artistic", {"GPL-2", "Artistic"}},
                 {"A, B,C", {"A", "B", "C"}},
                 {"A \t and\t  B", {"A", "B"}},
                 {"Band and Orchestra", {"Band", "Orchestra"}},
                 {"A and", {"A and"}},
                 {"A andB", {"A andB"}},
                 {"A AND B", {"A AND B"}},
                 {" , GPL-2 ,", {"GPL-2"}}};
    for (const auto& c : cases) EXPECT_EQ(licenseNames(c.field), c.names) << c.field;
}

// A known title needs the whole name to fit: the family in any case, a hyphen, a version number
// and, for the GNU licenses, at most one plus, which adds "or any later version". The version is
// repeated as written, so "gpl-3.0+" gives 3.0 and not 3. A name that does not fit, such as
// "GPL-2++" or "CC-BY-SA" without a version, comes back unchanged in quotes.
TEST(PackLicense, TitlesTheLicensesItKnows) {
    const struct {
        const char* name;
        const char* title;
    } cases[] = {
        {"GPL-2", "the GNU General Public License, version 2"},
        {"GPL-2+", "the GNU General Public License, version 2 or any later version"},
        {"gpl-3.0+", "the GNU General Public License, version 3.0 or any later version"},
        {"LGPL-2.1", "the GNU Lesser General Public License, version 2.1"},
        {"GFDL-1.3+", "the GNU Free Documentation License, version 1.3 or any later version"},
        {"AGPL-3", "the GNU Affero General Public License, version 3"},
        {"CC-BY-3.0", "the Creative Commons Attribution 3.0 license"},
        {"cc-by-sa-4.0", "the Creative Commons Attribution-ShareAlike 4.0 license"},
        {"WordNet", "the WordNet 3.0 license"},
        {"BSD-3-clause", "\"BSD-3-clause\""},
        {"GPL-", "\"GPL-\""},
        {"GPL-two", "\"GPL-two\""},
        {"GPL-2++", "\"GPL-2++\""},
        {"XGPL-2", "\"XGPL-2\""},
        {"CC-BY-SA", "\"CC-BY-SA\""},
        {"CC-BY-NC-3.0", "\"CC-BY-NC-3.0\""}};
    for (const auto& c : cases) EXPECT_EQ(licenseTitle(c.name), c.title) << c.name;
}

// The result has the spelling of the list, not of the field: "lgpl-2.1+" gives "LGPL-2.1", which
// can serve as a file name. One plus is taken off, so "GPL-2++" still ends in a plus and finds
// nothing. An empty result means that Debian has no common copy.
TEST(PackLicense, FindsDebiansCopyInAnyCaseWithoutThePlus) {
    const struct {
        const char* name;
        const char* common;
    } cases[] = {
        {"GPL-2", "GPL-2"}, {"GPL-2+", "GPL-2"}, {"gpl-3", "GPL-3"}, {"lgpl-2.1+", "LGPL-2.1"},
        {"GPL-2++", ""},    {"MIT", ""},         {"GPL", "GPL"},     {"", ""}};
    for (const auto& c : cases) EXPECT_EQ(commonLicense(c.name, kCommon), c.common) << c.name;
}

TEST(PackLicense, WritesAFieldAsASentence) {
    const struct {
        const char* field;
        const char* sentence;
    } cases[] = {
        {"", ""},
        {"GPL-2+",
         "the GNU General Public License, version 2 or any later version (its full text: "
         "GPL-2.txt)"},
        {"GPL-3+ and CC-BY-3.0",
         "the GNU General Public License, version 3 or any later version (its full text: "
         "GPL-3.txt), and the Creative Commons Attribution 3.0 license (its full text: "
         "COPYRIGHT.txt)"},
        {"GPL-2, or Artistic",
         "the GNU General Public License, version 2 (its full text: GPL-2.txt), or at your "
         "choice \"Artistic\" (its full text: Artistic.txt)"}};
    for (const auto& c : cases) EXPECT_EQ(licenseSentence(c.field, kCommon), c.sentence) << c.field;
}

// A record as FreeDict's packages have it: one for all their dictionaries.
const char kFreeDictRecord[] =
    "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"
    "Upstream-Name: FreeDict\n"
    "\n"
    "Files: *\n"
    "Copyright: 2000 Someone\n"
    "License: GPL-2+\n"
    "\n"
    "Files: eng-deu/*\n"
    "Copyright: 2010 The Author\n"
    "License: GPL-3+ and CC-BY-SA-3.0\n"
    "\n"
    "Files: deu-eng/*\n"
    "License: Artistic\n"
    "\n"
    "License: CC-BY-SA-3.0\n"
    " The text of the license.\n"
    " .\n"
    " More of it.\n"
    "\n"
    "License: GPL-2+\n"
    " On Debian systems, see /usr/share/common-licenses/GPL-2.\n";

// Only the paragraph for eng-deu counts, so "Files: *" and its GPL-2+ are left out. Of the two
// licenses it names, GPL-3+ is found among the common ones and CC-BY-SA-3.0 has its text in the
// record, so that paragraph is kept as well.
TEST(PackLicense, KeepsTheHeaderTheDictionarysOwnParagraphAndTheLicensesItNames) {
    PackLicense license;
    std::string problem;
    ASSERT_TRUE(
        packLicense(kFreeDictRecord, "dict-freedict-eng-deu", "eng-deu", kCommon, license, problem))
        << problem;
    EXPECT_THAT(license.commonLicenses, ElementsAre("GPL-3"));
    EXPECT_EQ(license.sentence,
              "the GNU General Public License, version 3 or any later version (its full text: "
              "GPL-3.txt), and the Creative Commons Attribution-ShareAlike 3.0 license (its full "
              "text: COPYRIGHT.txt)");
    // The whole text is compared, so the order is fixed too: the note on where it comes from, the
    // header, the dictionary's paragraph, then the license's. A blank line follows each paragraph,
    // the last one included.
    EXPECT_EQ(license.copyright,
              "Debian's record of the copyright and license of this dictionary, from its\n"
              "package dict-freedict-eng-deu: /usr/share/doc/dict-freedict-eng-deu/copyright,\n"
              "the parts of it about this dictionary.\n"
              "Of the files it names, /usr/share/common-licenses/GPL-3 is GPL-3.txt beside this "
              "one.\n"
              "\n"
              "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"
              "Upstream-Name: FreeDict\n\n"
              "Files: eng-deu/*\nCopyright: 2010 The Author\nLicense: GPL-3+ and CC-BY-SA-3.0\n\n"
              "License: CC-BY-SA-3.0\n The text of the license.\n .\n More of it.\n\n");
}

// A license's own paragraph is found whatever the case its name is written
// in, as Debian's copy is.
TEST(PackLicense, FindsALicensesOwnParagraphInAnyCase) {
    const std::pair<const char*, const char*> cases[] = {
        {"CC-BY-SA-3.0", "cc-by-sa-3.0"}, {"mit", "MIT"}, {"Expat", "expat"}};
    // None of the three is in kCommon, so the record's own paragraph is the one place for the
    // text, and a comparison that minded case would make packLicense return false. The record has
    // no paragraph for "x" and is kept whole, so it is the result, more than the copied text, that
    // shows the paragraph was found.
    for (const auto& [field, heading] : cases) {
        const std::string paragraph =
            std::string("License: ") + heading + "\n The text of the license.\n";
        PackLicense license;
        std::string problem;
        EXPECT_TRUE(packLicense("Format: copyright-format/1.0\n\nFiles: *\nLicense: " +
                                    std::string(field) + "\n\n" + paragraph,
                                "dict-x", "x", kCommon, license, problem))
            << field << ": " << problem;
        EXPECT_THAT(license.copyright, HasSubstr(paragraph)) << field;
    }
}

TEST(PackLicense, KeepsTheWholeRecordOfADictionaryWithoutAParagraphOfItsOwn) {
    PackLicense license;
    std::string problem;
    ASSERT_TRUE(
        packLicense(kFreeDictRecord, "dict-freedict-fra-eng", "fra-eng", kCommon, license, problem))
        << problem;
    // Every license of the record, the sentence from "Files: *".
    EXPECT_THAT(license.commonLicenses, ElementsAre("GPL-2", "GPL-3", "Artistic"));
    EXPECT_EQ(license.sentence,
              "the GNU General Public License, version 2 or any later version (its full text: "
              "GPL-2.txt)");
    EXPECT_THAT(license.copyright, HasSubstr("/copyright.\nOf the files it names, "
                                             "/usr/share/common-licenses/GPL-2 is GPL-2.txt, "
                                             "/usr/share/common-licenses/GPL-3 is GPL-3.txt, "
                                             "/usr/share/common-licenses/Artistic is "
                                             "Artistic.txt beside this one.\n\nFormat: "));
    EXPECT_THAT(license.copyright, HasSubstr("Files: deu-eng/*\nLicense: Artistic\n\n"));
    EXPECT_THAT(license.copyright, HasSubstr("see /usr/share/common-licenses/GPL-2.\n\n"));
}

// As the record's last word on it: the last paragraph that names the
// dictionary's files is its own.
TEST(PackLicense, TakesTheLastParagraphThatNamesTheDictionaryAsItsOwn) {
    const std::string record =
        "Format: copyright-format/1.0\n\nFiles: eng-deu/*\nLicense: GPL-2\n\n"
        "Files: eng-deu/* eng-deu/extra/*\nLicense: GPL-3\n";
    PackLicense license;
    std::string problem;
    ASSERT_TRUE(packLicense(record, "dict-x", "eng-deu", kCommon, license, problem)) << problem;
    EXPECT_THAT(license.commonLicenses, ElementsAre("GPL-3"));
    EXPECT_THAT(license.copyright, HasSubstr("Format: copyright-format/1.0\n\nFiles: eng-deu/* "
                                             "eng-deu/extra/*\nLicense: GPL-3\n\n"));
    EXPECT_THAT(license.copyright, Not(HasSubstr("License: GPL-2")));
}

// A record without the fields of Debian's format is searched for paths under
// /usr/share/common-licenses. In the first row the path says GPL-2 and the prose adds "any later
// version", which the sentence takes up. In the second, "Missing" is not in the list and is passed
// over, the full stop after GFDL-1.3 is not part of the name, and the sentence speaks of the first
// license although two are listed. A record that names none still succeeds, with an empty
// sentence.
TEST(PackLicense, TakesTheLicensesOfAFreeFormRecordFromTheirPaths) {
    const struct {
        std::string record;
        std::vector<std::string> common;
        std::string sentence;
    } cases[] = {
        {"Copyright 2001 Someone.\n\nYou can redistribute it under the GPL, either version 2 or "
         "(at your option) any later version.\nSee /usr/share/common-licenses/GPL-2.\n",
         {"GPL-2"},
         "the GNU General Public License, version 2 or any later version (its full text: "
         "GPL-2.txt)"},
        {"See /usr/share/common-licenses/GPL-3 and /usr/share/common-licenses/Missing and "
         "/usr/share/common-licenses/GFDL-1.3.\n",
         {"GPL-3", "GFDL-1.3"},
         "the GNU General Public License, version 3 (its full text: GPL-3.txt)"},
        {"See /usr/share/common-licenses/. Nothing named.\n", {}, ""},
        {"Public domain.\n", {}, ""}};
    for (const auto& c : cases) {
        PackLicense license;
        std::string problem;
        ASSERT_TRUE(packLicense(c.record, "dict-x", "x", kCommon, license, problem)) << problem;
        EXPECT_EQ(license.commonLicenses, c.common) << c.record;
        EXPECT_EQ(license.sentence, c.sentence) << c.record;
        // The whole record, without "the parts of it".
        EXPECT_THAT(license.copyright, HasSubstr("/usr/share/doc/dict-x/copyright.\n"));
    }
}

// A pack must not name a license whose text it cannot give. Each problem is worded to follow the
// name of the record, as in "names the license MIT", so a caller puts the subject in front. A
// record of nothing but blank lines has no paragraphs and fails too.
TEST(PackLicense, FailsOnALicenseWithoutItsFullTextAndOnAnEmptyRecord) {
    const struct {
        std::string record;
        std::string problem;
    } cases[] = {{"Format: copyright-format/1.0\n\nFiles: *\nLicense: MIT\n",
                  "names the license MIT, whose full text is neither in it nor in "
                  "/usr/share/common-licenses"},
                 // A paragraph "License: MIT" without its text does not hold it.
                 {"Format: copyright-format/1.0\n\nFiles: *\nLicense: MIT\n\nLicense: MIT\n",
                  "names the license MIT"},
                 {"\n \n", "holds nothing"}};
    for (const auto& c : cases) {
        PackLicense license;
        std::string problem;
        EXPECT_FALSE(packLicense(c.record, "dict-x", "x", kCommon, license, problem)) << c.record;
        EXPECT_THAT(problem, HasSubstr(c.problem));
    }
    // With its text in the record, in the field's own lines.
    PackLicense license;
    std::string problem;
    // The indented line under the field is the license's text, so no separate paragraph is needed,
    // and the lowercase name does not matter.
    EXPECT_TRUE(packLicense("Format: copyright-format/1.0\n\nFiles: *\nLicense: mit\n The text.\n",
                            "dict-x", "x", kCommon, license, problem))
        << problem;
    // The text travels inside the record's copy, so there is no common file to put beside it.
    EXPECT_TRUE(license.commonLicenses.empty());
}

}  // namespace
