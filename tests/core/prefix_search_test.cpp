/*
 * Checks the lookups that fill the shared resultList: searchPrefix, listLetter and showNotFound,
 * and the probe count of findPrefixRun. A table gives hand-picked lists with the positions that
 * must be found, and a property test compares random sorted lists with a plain filter. Since
 * resultList outlives each test, the tests put known entries in it or check it right after a call
 * that refills it.
 */
#include "lookup/prefix_search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "store/byte_order.h"
#include "tests/core/entry_printer.h"

namespace {

// Entry i of a fixture list has the meaning "meaning i", so a result shows
// which of several equal words it copied.
LetterList makeList(const std::vector<std::string>& words) {
    LetterList list;
    for (std::size_t i = 0; i < words.size(); ++i) {
        list.push_back({words[i], "meaning " + std::to_string(i)});
    }
    return list;
}

// Builds the expected result from the fixture list itself, meanings included, so a search that
// returned the right word from the wrong place would differ. Every index must be below
// list.size().
LetterList slice(const LetterList& list, const std::vector<std::size_t>& indexes) {
    LetterList copies;
    for (std::size_t i : indexes) copies.push_back(list[i]);
    return copies;
}

struct SearchCase {
    std::vector<std::string> list;
    std::string query;
    std::vector<std::size_t> found;  // indexes into list; none means "No Result"
};

void PrintTo(const SearchCase& c, std::ostream* out) {
    *out << testing::PrintToString(c.query) << " in " << testing::PrintToString(c.list);
}

class SearchPrefix : public testing::TestWithParam<SearchCase> {};

TEST_P(SearchPrefix, FindsExactlyTheWordsThatBeginWithTheQuery) {
    const SearchCase& c = GetParam();
    LetterList list = makeList(c.list);
    // A leftover entry shows whether the search replaces the old results: one that appended to
    // them, or returned without writing, would fail the comparison below.
    resultList = {{"stale", "left from an earlier lookup"}};
    ASSERT_TRUE(searchPrefix(list, c.query));
    if (c.found.empty()) {
        EXPECT_EQ(resultList, (ResultList{{"No Result", "No Words Found"}}));
    } else {
        EXPECT_EQ(resultList, slice(list, c.found));
    }
}

const std::vector<std::string> kCab = {"cab", "cabin", "cable", "cake", "call"};
const std::vector<std::string> kMad = {"mad", "made", "maid", "mail", "main", "make", "male"};
const std::vector<std::string> kPark = {"park", "perk", "pork"};
const std::vector<std::string> kSkate = {"skate", "slate", "state"};
const std::vector<std::string> kDark = {"dark", "dirk", "dusk"};
const std::vector<std::string> kBat = {"bat", "bat", "bat", "bath"};

// A few lists are out of order on purpose. In {"naive", "na\xEFve"} the second word belongs first,
// since 0xEF reads as -17 and 'i' as 105, so the search is expected to miss it; with the two words
// swapped the same query finds it.
INSTANTIATE_TEST_SUITE_P(
    Table, SearchPrefix,
    testing::Values(
        SearchCase{kCab, "cab", {0, 1, 2}}, SearchCase{kCab, "cal", {4}},
        SearchCase{kCab, "cabi", {1}}, SearchCase{kCab, "cz", {}}, SearchCase{kCab, "c1", {}},
        SearchCase{{"car", "card", "care", "cart"}, "car", {0, 1, 2, 3}},
        SearchCase{kMad, "mai", {2, 3, 4}}, SearchCase{kMad, "ma", {0, 1, 2, 3, 4, 5, 6}},
        // Only words that really begin with the query: neighbours that merely
        // share its last two bytes stay out.
        SearchCase{kDark, "dark", {0}}, SearchCase{kDark, "dirk", {1}},
        SearchCase{kPark, "park", {0}}, SearchCase{kPark, "perk", {1}},
        SearchCase{kPark, "pork", {2}}, SearchCase{kPark, "pe", {1}},
        SearchCase{kSkate, "skate", {0}}, SearchCase{kSkate, "slate", {1}},
        SearchCase{kSkate, "state", {2}}, SearchCase{{"dark", "do", "dork"}, "dark", {0}},
        SearchCase{{"bank", "bark", "bask", "berk"}, "bark", {1}},
        SearchCase{kBat, "bat", {0, 1, 2, 3}}, SearchCase{kBat, "bath", {3}},
        SearchCase{{"bat", "bed", "bee", "beg", "bid"}, "be", {1, 2, 3}},
        SearchCase{{"cab", "cabin"}, "cabinet", {}}, SearchCase{{"cat"}, "cAt", {}},
        SearchCase{{"zebra"}, "ze", {0}}, SearchCase{{"zebra"}, "zo", {}},
        // Bytes from 0x80 order below every byte under 0x80 and below a word's end.
        SearchCase{{"naive", "na\xEFve"}, "na\xEF", {}},
        SearchCase{{"na\xEFve", "naive"}, "na\xEF", {0}},
        SearchCase{{"no", "no\xE9l"}, "no\xE9", {}}, SearchCase{{"no\xE9l", "no"}, "no\xE9", {0}},
        // The end of a word reads as 0, below the byte 0x01.
        SearchCase{{"ab", "ab\x01"}, "ab\x01", {1}}, SearchCase{{}, "ab", {}},
        SearchCase{{"", "ear"}, "ea", {1}},
        // A run that fills the whole list, and one hit at each end.
        SearchCase{{"aa", "aab", "aac"}, "aa", {0, 1, 2}},
        SearchCase{{"ab", "ac", "ad"}, "ab", {0}}, SearchCase{{"ab", "ac", "ad"}, "ad", {2}}));

// The list is unsorted and holds "ba" twice, so sorting it or dropping equal words would show. An
// empty list must give an empty result, not the "No Result" entry that a search without hits
// gives.
TEST(ListLetter, CopiesTheWholeListInOrder) {
    LetterList list = makeList({"b", "bz", "ba", "ba"});
    resultList = {{"stale", ""}};
    ASSERT_TRUE(listLetter(list));
    EXPECT_EQ(resultList, list);
    ASSERT_TRUE(listLetter(LetterList{}));
    EXPECT_TRUE(resultList.empty());
}

TEST(ShowNotFound, LeavesTheNotFoundEntryAlone) {
    // Two entries to begin with, so that one left behind would show.
    resultList = makeList({"a", "b"});
    ASSERT_TRUE(showNotFound());
    EXPECT_EQ(resultList, (ResultList{{"No Result", "No Words Found"}}));
}

TEST(FindPrefixRun, ProbesNoMoreThanTheBisectionBound) {
    LetterList list;
    // All numbers have six digits, w100000 to w104999, so counting up is also byte order and the
    // list needs no sort.
    for (int i = 0; i < 5000; ++i) list.push_back({"w" + std::to_string(100000 + i), ""});
    // Halving 5000 and rounding down gives 2500, 1250, 625, 312, 156, 78, 39, 19, 9, 4, 2, 1:
    // thirteen sizes with the first, one probe for each.
    int bound = 13;  // floor(log2 5000) + 1
    // The first, last and middle words, then texts that order after the whole list ("w2"), before
    // it ("w0") and just past the last word, which "w1049999" extends by one byte.
    for (const char* query : {"w100000", "w104999", "w102500", "w2", "w0", "w1049999"}) {
        EXPECT_LE(findPrefixRun(list, query).probes, bound) << query;
    }
    EXPECT_EQ(findPrefixRun(LetterList{}, "ab").probes, 0);
}

// Random sorted lists over a small alphabet with bytes above 0x7F, compared
// with the plain definition: the entries that begin with the query.
TEST(SearchPrefixProperty, EqualsTheBruteForceFilter) {
    // Holds both ends of the signed order: 0x7F is the largest byte and 0x80 the smallest, at
    // -128. With only six bytes to draw from, shared prefixes and equal words are frequent.
    const std::string alphabet = "ab\x7F\x80\xE9\xFF";
    // The fixed seed makes every run draw the same lists, so a failing round can be repeated.
    std::mt19937 random(20261218);
    auto randomText = [&](std::size_t maxLength) {
        // Each text begins with "q", as the words of one letter list share their first letter. The
        // length drawn counts the bytes after it, so randomText(4) gives 1 to 5 bytes.
        std::string text = "q";
        std::size_t length = random() % (maxLength + 1);
        for (std::size_t i = 0; i < length; ++i) text += alphabet[random() % alphabet.size()];
        return text;
    };
    for (int round = 0; round < 3000; ++round) {
        std::vector<std::string> words(random() % 40);
        for (std::string& word : words) word = randomText(4);
        // The list must be in the order the search assumes. The plain < of std::string compares
        // bytes as unsigned and would put 0x80 after 'a', where a bisection by signed bytes could
        // miss it.
        std::stable_sort(words.begin(), words.end(), ordersBefore);
        LetterList list = makeList(words);
        std::string query = randomText(4);
        // A draw of length 0 leaves just "q". One more byte brings the query to two, the length
        // from which typed text is searched instead of listed whole.
        if (query.size() < 2) query += alphabet[random() % alphabet.size()];

        LetterList expected;
        for (const Entry& entry : list) {
            // compare clips the range to the word's end, so a word shorter than the query, such as
            // "qa" against "qab", counts as different and does not throw.
            if (entry.word.compare(0, query.size(), query) == 0) expected.push_back(entry);
        }
        if (expected.empty()) expected = {NotFoundEntry};

        ASSERT_TRUE(searchPrefix(list, query));
        ASSERT_EQ(resultList, expected)
            << "query " << testing::PrintToString(query) << " in " << testing::PrintToString(words);
    }
}

}  // namespace
