/*
 * Covers the tables of languages and code pages that packs are made from, beginning with the
 * parser that reads such a table from text. On top of it come the lookups in the compiled-in
 * tables, the test of which letters a code page lacks, and the two ways to a code page: one asked
 * for by name, which can be refused, and one chosen by rule. The last test applies that rule to
 * each row of the real list of packs, so a change to the tables or to the rule shows up there.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "pack/pack_code_page.h"
#include "pack/pack_tables.h"

namespace {

using testing::HasSubstr;

// Fields come back in the order they are asked for, not in the file's: "a" and "name" give {"1",
// "x"} though "name" stands first. The header ends in "\r\n", and the "\r" has to go or "a" would
// not be found. The tab that ends the last row makes an empty third field, not a missing one.
TEST(PackTables, ReadsATableByItsFieldNames) {
    std::vector<std::vector<std::string>> rows;
    std::string problem;
    ASSERT_TRUE(readPackTable("# a comment\n\nname\tb\ta\r\nx\t2\t1\n# more\ny\t-\t\n",
                              {"a", "name"}, rows, problem))
        << problem;
    EXPECT_EQ(rows, (std::vector<std::vector<std::string>>{{"1", "x"}, {"", "y"}}));

    const struct {
        const char* text;
        const char* problem;
    } wrong[] = {{"name\tb\nx\t1\n", "no field \"a\""},
                 {"name\ta\nx\t1\ty\n", "line 2: 3 fields, where the header names 2"},
                 {"name\ta\n\nx\n", "line 3: 1 fields"}};
    for (const auto& c : wrong) {
        EXPECT_FALSE(readPackTable(c.text, {"a"}, rows, problem)) << c.text;
        EXPECT_THAT(problem, HasSubstr(c.problem));
    }
}

TEST(PackTables, CompiledInEveryLanguageWithACodePageOfTheTable) {
    ASSERT_GE(packLanguages().size(), 40u);
    ASSERT_NE(findPackCodePage("utf-8"), nullptr);
    // insert gives false for a code already in the set, which is how a language entered twice is
    // found.
    std::set<std::string> codes;
    for (const PackLanguage& language : packLanguages()) {
        EXPECT_TRUE(codes.insert(language.code).second) << language.code;
        EXPECT_NE(findPackCodePage(language.codePage), nullptr) << language.code;
        EXPECT_FALSE(language.name.empty()) << language.code;
    }
    const PackLanguage* english = findPackLanguage("eng");
    ASSERT_NE(english, nullptr);
    EXPECT_EQ(english->name, "English");
    EXPECT_EQ(english->codePage, "1252");
    EXPECT_EQ(english->letters, "");  // "-" in the table
    EXPECT_EQ(findPackLanguage("xyz"), nullptr);
    EXPECT_EQ(findPackCodePage("437"), nullptr);
    EXPECT_EQ(findPackCodePage("1250")->name, "Central European");
}

TEST(PackTables, TellWhichLettersACodePageLacks) {
    // The missing letters come back in the order given, with a space between them: of "ą", "é" and
    // "ł", 1252 holds only "é", so "ą ł" is left. Code page 932 holds the Japanese letter and
    // lacks "é".
    const struct {
        const char* codePage;
        std::vector<std::string> letters;
        const char* missing;
    } cases[] = {{"1250", {"\xC4\x85", "\xC5\x82", "\xC5\x91"}, ""},
                 {"1252", {"\xC4\x85", "\xC3\xA9", "\xC5\x82"}, "\xC4\x85 \xC5\x82"},
                 {"1252", {}, ""},
                 {"utf-8", {"\xC5\xB5"}, ""},
                 {"932", {"\xE3\x81\x82", "\xC3\xA9"}, "\xC3\xA9"}};
    for (const auto& c : cases)
        EXPECT_EQ(lettersNotHeld(*findPackCodePage(c.codePage), c.letters), c.missing)
            << c.codePage;
}

TEST(PackTables, RefuseACodePageThatCannotHoldThePacksLetters) {
    // A refusal is a null pointer with the reason in problem. The letters tested are those of the
    // languages together with the pack's own. "65001" is Windows' number for UTF-8 and finds the
    // same entry as "utf-8".
    std::vector<const PackLanguage*> serbian = {findPackLanguage("eng"), findPackLanguage("srp")};
    std::string problem;
    EXPECT_EQ(askedPackCodePage("1251", serbian, "", problem)->codePage, "1251");
    EXPECT_EQ(askedPackCodePage("utf-8", serbian, "", problem)->codePage, "utf-8");
    EXPECT_EQ(askedPackCodePage("65001", serbian, "", problem)->codePage, "utf-8");
    EXPECT_EQ(askedPackCodePage("1252", serbian, "", problem), nullptr);
    EXPECT_THAT(problem, HasSubstr("code page 1252 (Western European) cannot hold \xD0\xB0 "));
    EXPECT_THAT(problem, HasSubstr("give --codepage utf-8"));
    // The pack's own letters count too.
    EXPECT_EQ(askedPackCodePage("1251", serbian, "\xC4\x81", problem), nullptr);
    EXPECT_THAT(problem, HasSubstr("cannot hold \xC4\x81,"));
    // 437 is not in the table at all, so this refusal is about what the option takes and not about
    // letters.
    EXPECT_EQ(askedPackCodePage("437", serbian, "", problem), nullptr);
    EXPECT_THAT(problem, HasSubstr("--codepage takes"));
}

// Where the code pages of both languages hold the letters, the one of the
// language that is not English: its users are more likely to run Windows in it.
TEST(PackTables, PreferTheCodePageOfTheLanguageOtherThanEnglish) {
    // Slovenian's letters but for "č": 1252 holds them, as 1250 does.
    const PackLanguage almostSlovenian = {"xsl", "Almost Slovenian",  "1250",
                                          "",    "\xC5\xA1 \xC5\xBE", ""};
    const PackLanguage* english = findPackLanguage("eng");
    // Both orders are tried, so that the choice cannot rest on which language comes first.
    for (const std::vector<const PackLanguage*>& languages :
         {std::vector<const PackLanguage*>{english, &almostSlovenian},
          std::vector<const PackLanguage*>{&almostSlovenian, english}})
        EXPECT_EQ(packCodePageFor(languages, "")->codePage, "1250");
    // English alone keeps its own code page: the preference only counts when there is another
    // language to prefer.
    EXPECT_EQ(packCodePageFor({english}, "")->codePage, "1252");
    // Neither holds them both.
    EXPECT_EQ(packCodePageFor({english, &almostSlovenian}, "\xCE\xB1")->codePage, "utf-8");
}

// Every pack of packaging/packs.tsv has the code page the rule gives its
// languages and letters.
TEST(PackTables, GiveEveryPackOfTheListItsCodePage) {
    std::ifstream file(WORDQUILL_PACKS_TABLE, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    std::vector<std::vector<std::string>> rows;
    std::string problem;
    ASSERT_TRUE(
        readPackTable(text.str(), {"name", "from", "to", "code_page", "letters"}, rows, problem))
        << problem;
    // A lower bound, so packs can be added freely, while a list that was cut short or could not be
    // opened does not pass with few rows or none.
    ASSERT_GE(rows.size(), 180u);
    for (const std::vector<std::string>& row : rows) {
        std::vector<const PackLanguage*> languages = {findPackLanguage(row[1])};
        // A "-" stands for no second language. front and back are then the same entry, and the two
        // checks below still hold. They come before the rule is applied because an unknown code
        // puts a null pointer in the vector.
        if (row[2] != "-") languages.push_back(findPackLanguage(row[2]));
        ASSERT_NE(languages.front(), nullptr) << row[0];
        ASSERT_NE(languages.back(), nullptr) << row[0];
        const PackCodePage* page = packCodePageFor(languages, row[4] == "-" ? "" : row[4]);
        ASSERT_NE(page, nullptr) << row[0];
        EXPECT_EQ(page->codePage, row[3]) << row[0];
    }
}

}  // namespace
