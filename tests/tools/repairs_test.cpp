#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "filing/repairs.h"
#include "tests/tools/build_expectations.h"
#include "tests/tools/dictd_fixture.h"
#include "tests/tools/tool_test_support.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(Repairs, AreReadAsWhereFromAndTo) {
    struct Case {
        const char* text;
        bool valid;
        RepairPlace place;
        const char* from;
        const char* to;
    };
    const Case cases[] = {
        {"rest:\xC3\xB4>\xC5\x91", true, RepairPlace::kOtherLines, "\xC3\xB4", "\xC5\x91"},
        {"first:(\xC3\xBDng.)>(\xC4\xB0ng.)", true, RepairPlace::kFirstLine, "(\xC3\xBDng.)",
         "(\xC4\xB0ng.)"},
        // The last ">" ends FROM, which may hold ">" and ":" itself.
        {"first:<sup>j</sup>>\xCA\xB2", true, RepairPlace::kFirstLine, "<sup>j</sup>", "\xCA\xB2"},
        {"rest:a:b>", true, RepairPlace::kOtherLines, "a:b", ""},
        {"rest:>x", false, RepairPlace::kOtherLines, "", ""},
        {"all:a>b", false, RepairPlace::kOtherLines, "", ""},
        {"first:a", false, RepairPlace::kOtherLines, "", ""},
        {"a>b", false, RepairPlace::kOtherLines, "", ""},
        {"first>a:b", false, RepairPlace::kOtherLines, "", ""},
        {"", false, RepairPlace::kOtherLines, "", ""},
    };
    for (const Case& c : cases) {
        Repair repair;
        std::string problem;
        ASSERT_EQ(parseRepair(c.text, repair, problem), c.valid) << c.text;
        EXPECT_EQ(problem.empty(), c.valid) << c.text;
        if (!c.valid) continue;
        EXPECT_EQ(repair.place, c.place) << c.text;
        EXPECT_EQ(repair.from, c.from) << c.text;
        EXPECT_EQ(repair.to, c.to) << c.text;
    }
}

Repair repairOf(const std::string& text) {
    Repair repair;
    std::string problem;
    EXPECT_TRUE(parseRepair(text, repair, problem)) << problem;
    return repair;
}

// How many times each repair was made in entries, which all stay within the
// bounds.
std::vector<std::size_t> repairsMade(const std::vector<Repair>& repairs,
                                     std::vector<SourceEntry>& entries) {
    std::vector<std::size_t> made;
    std::string problem;
    EXPECT_TRUE(applyRepairs(repairs, entries, made, problem)) << problem;
    return made;
}

TEST(Repairs, MendTheirPartOfEachEntryButNoPronunciation) {
    std::vector<SourceEntry> entries = {
        {"els\xC3\xB4",
         "els\xC3\xB4 /\xC3\xB4/ <adj>\r\nels\xC3\xB4, f\xC3\xB4"
         "bb\r\n\r\ns\xC3\xB4t /\xC3\xB4/",
         {}},
        {"cs\xC3\xB4", "cs\xC3\xB4 (\xC3\xBDng.)\r\nx\xC3\xB4", std::string("f\xC3\xB4")},
        {"plain", "", {}},
    };
    std::vector<Repair> repairs = {repairOf("rest:\xC3\xB4>\xC5\x91"),
                                   repairOf("first:(\xC3\xBDng.)>(\xC4\xB0ng.)"),
                                   repairOf("first:\xC3\xB4>o")};
    EXPECT_THAT(repairsMade(repairs, entries), ElementsAre(4u, 1u, 5u));
    // The lines after the first: every "ô" but the pronunciation's, the
    // empty line kept.
    EXPECT_EQ(entries[0].meaning,
              "elso /\xC3\xB4/ <adj>\r\nels\xC5\x91, f\xC5\x91"
              "bb\r\n\r\ns\xC5\x91t /\xC3\xB4/");
    EXPECT_EQ(entries[0].word, "elso");
    // The headword, the first line and the headword a synonym stands for.
    EXPECT_EQ(entries[1].word, "cso");
    EXPECT_EQ(entries[1].meaning, "cso (\xC4\xB0ng.)\r\nx\xC5\x91");
    EXPECT_EQ(entries[1].synonymOf, std::string("fo"));
    EXPECT_EQ(entries[2].meaning, "");
}

TEST(Repairs, MendMarkupThatHidesAPronunciation) {
    std::vector<SourceEntry> entries = {{"aktualny",
                                         "aktualny /\xCB\x8C"
                                         "aktu<sup>w</sup>al/ <adj>\r\nx <sup>w</sup>",
                                         {}}};
    EXPECT_THAT(repairsMade({repairOf("first:<sup>w</sup>>\xCA\xB7")}, entries), ElementsAre(1u));
    EXPECT_EQ(entries[0].meaning,
              "aktualny /\xCB\x8C"
              "aktu\xCA\xB7"
              "al/ <adj>\r\nx <sup>w</sup>");
}

// A repair that lengthens text is counted before it is made: an entry of
// 1,024 bytes of headword and 1,024 "e" grown to exactly 16 MiB is made, a
// byte more is not, and the message names the repair, not the source.
TEST(Repairs, GrowAnEntryUpToTheBoundOnOneEntry) {
    const std::vector<SourceEntry> entries = {{std::string(1024, 'q'), std::string(1024, 'e'), {}}};
    for (std::size_t to : {std::size_t{16383}, std::size_t{16384}}) {
        std::vector<SourceEntry> repaired = entries;
        std::vector<std::size_t> made;
        std::string problem;
        bool fits =
            applyRepairs({repairOf("first:e>" + std::string(to, 'x'))}, repaired, made, problem);
        if (to == 16383) {
            ASSERT_TRUE(fits) << problem;
            EXPECT_THAT(made, ElementsAre(1024u));
            EXPECT_EQ(repaired[0].word.size() + repaired[0].meaning.size(), std::size_t{16} << 20);
            continue;
        }
        EXPECT_FALSE(fits);
        EXPECT_EQ(problem, "--repair \"first:e>" + std::string(52, 'x') +
                               "...\" makes an entry of more than 16 MiB, far more than any "
                               "real dictionary's longest (about 120 KB)");
        // Counted, not made.
        EXPECT_EQ(repaired[0].meaning, entries[0].meaning);
    }
}

// The entries as repaired count against the bound on all of them, as they
// did as read: 31 entries grown to 16 MiB each and 2 more pass 512 MiB.
TEST(Repairs, GrowTheEntriesUpToTheBoundOnAllOfThem) {
    std::vector<SourceEntry> entries;
    for (int i = 0; i < 33; ++i)
        entries.push_back({"q" + std::to_string(i), std::string(1024, 'e'), {}});
    std::vector<std::size_t> made;
    std::string problem;
    EXPECT_FALSE(
        applyRepairs({repairOf("rest:a>b"), repairOf("first:e>" + std::string(16000, 'x'))},
                     entries, made, problem));
    EXPECT_EQ(problem, "--repair \"first:e>" + std::string(52, 'x') +
                           "...\" makes its entries take more than 512 MiB, far more than "
                           "any real dictionary's");
}

using BuildWithRepairs = ToolTest;

// Hungarian written with the Latin-1 letters that stood in for its own.
TEST_F(BuildWithRepairs, ConvertsTheMendedText) {
    writeDictd(folder_ / "eng-hun",
               {{"00-database-utf8", "\n"},
                {"first", "first /f\xC9\x99\xCB\x90st/ <adj>\nels\xC3\xB4, f\xC3\xB4\n"},
                {"numerous", "numerous\nsz\xC3\xA1mos, nagysz\xC3\xA1m\xC3\xBA\n"}},
               true);
    ToolRun run = runTool({"build", "--dictd", (folder_ / "eng-hun.index").string(), "--out",
                           (folder_ / "words").string(), "--codepage", "1250", "--repair",
                           "rest:\xC3\xB4>\xC5\x91", "--repair=rest:\xC3\xBA>\xC5\xB1"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_THAT(run.out, HasSubstr("repaired \"\xC3\xB4\" as \"\xC5\x91\" 2 times in the lines of "
                                   "the meanings after the first\n"));
    EXPECT_THAT(run.out, HasSubstr("repaired \"\xC3\xBA\" as \"\xC5\xB1\" 1 times in the lines"));
    // 1250 has ő (F5) and ű (FB); ô would have been F4, ú FA.
    expectBuiltWords(folder_ / "words", {{"first", "first /f@:st/ <adj>\r\nels\xF5, f\xF5"},
                                         {"numerous", "numerous\r\nsz\xE1mos, nagysz\xE1m\xFB"}});
}

}  // namespace
