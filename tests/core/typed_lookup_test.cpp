#include "lookup/typed_lookup.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lookup/result_list.h"
#include "store/entry.h"
#include "tests/core/entry_printer.h"

namespace {

using testing::Contains;
using Words = std::vector<std::string>;

const Words kAllOfB = {"bEEF", "ba", "be", "bead", "beam", "beam", "bean", "bee", "by"};
const Words kNoResult = {"No Result"};

// A small store in the program's byte order; c stays empty. Each meaning
// names its letter list and place, so a result shows which entry it copied.
WordStore makeStore() {
    WordStore store;
    auto fill = [&store](char letter, const Words& words) {
        LetterList& list = store[letterIndex(letter)];
        for (const std::string& word : words) {
            list.push_back({word, std::string(1, letter) + std::to_string(list.size())});
        }
    };
    fill('a', {"apple"});
    fill('b', kAllOfB);
    fill('z', {"zebra"});
    return store;
}

struct TypedCase {
    std::string typed;
    bool fromLetterList;
    Words words;  // what resultList holds afterwards
};

void PrintTo(const TypedCase& c, std::ostream* out) {
    *out << testing::PrintToString(c.typed);
}

class LookUpTypedText : public testing::TestWithParam<TypedCase> {
  protected:
    void SetUp() override { wordStore = makeStore(); }
    void TearDown() override { wordStore = WordStore{}; }
};

TEST_P(LookUpTypedText, ChoosesTheLookupByTheFirstByteAndTheLength) {
    const TypedCase& c = GetParam();
    resultList = {{"stale", "left from an earlier lookup"}};
    TypedLookup lookup = lookUpTypedText(c.typed);
    EXPECT_TRUE(lookup.filled);
    EXPECT_EQ(lookup.fromLetterList, c.fromLetterList);
    Words words;
    for (const Entry& entry : resultList) words.push_back(entry.word);
    EXPECT_EQ(words, c.words);
    // Copies of the very entries of the letter list, meanings and all.
    for (const Entry& entry : resultList) {
        if (entry == NotFoundEntry) continue;
        const LetterList& list = wordStore[letterIndex(c.typed[0])];
        EXPECT_THAT(list, Contains(entry));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, LookUpTypedText,
    testing::Values(
        // One letter: its whole list, in list order, equal words apart; an
        // empty list gives nothing, not "No Result".
        TypedCase{"b", true, kAllOfB}, TypedCase{"z", true, {"zebra"}}, TypedCase{"c", true, {}},
        // Two or more bytes: the words of the first byte's list that begin
        // with the whole text, later bytes as typed.
        TypedCase{"be", true, {"be", "bead", "beam", "beam", "bean", "bee"}},
        TypedCase{"bea", true, {"bead", "beam", "beam", "bean"}}, TypedCase{"bean", true, {"bean"}},
        TypedCase{"bE", true, {"bEEF"}}, TypedCase{"zebra", true, {"zebra"}},
        TypedCase{"zEBRA", true, kNoResult},  // nothing is folded to lower case
        TypedCase{"bx", true, kNoResult}, TypedCase{"beans", true, kNoResult},
        TypedCase{"ca", true, kNoResult},  // two bytes over an empty list
        // A first byte outside a to z, whatever follows and however long:
        // "No Result" without a search.
        TypedCase{"Zebra", false, kNoResult}, TypedCase{"Z", false, kNoResult},
        TypedCase{"B", false, kNoResult}, TypedCase{"1", false, kNoResult},
        TypedCase{" b", false, kNoResult}, TypedCase{"-be", false, kNoResult},
        TypedCase{"`", false, kNoResult},  // the bytes beside a to z
        TypedCase{"{", false, kNoResult}, TypedCase{"\xE9t\xE9", false, kNoResult},
        TypedCase{"\xFF", false, kNoResult}, TypedCase{std::string("\0b", 2), false, kNoResult}));

TEST(LetterIndex, MapsOnlyAToZOntoTheLetterLists) {
    for (int i = 0; i < kLetterCount; ++i) {
        EXPECT_EQ(letterIndex(letterAt(i)), i) << letterAt(i);
    }
    EXPECT_EQ(letterAt(0), 'a');
    EXPECT_EQ(letterAt(kLetterCount - 1), 'z');
    for (char outside : {'`', '{', 'A', 'Z', '0', ' ', '\0', '\x80', '\xE1', '\xFF'}) {
        EXPECT_EQ(letterIndex(outside), -1) << static_cast<int>(outside);
    }
}

}  // namespace
