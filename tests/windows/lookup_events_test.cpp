// The lookup as the user drives it: text typed into the word box and items
// selected in the word list of the real main window, and what the list box,
// the meaning box and resultList show afterwards.
#include <gtest/gtest.h>
#include <windows.h>

#include <map>
#include <string>
#include <vector>

#include "lookup/result_list.h"
#include "res/resource_ids.h"
#include "tests/windows/list_box_recorder.h"
#include "tests/windows/list_box_words.h"
#include "tests/windows/test_folder.h"
#include "tests/windows/window_fixture.h"

namespace {

using Items = std::vector<std::string>;

const Items kAllOfB = {"bEEF", "ba", "be", "bead", "beam", "beam", "bean", "bee", "by"};
const Items kNoResult = {"No Result"};

struct TypedCase {
    std::string typed;
    Items items;
};

void PrintTo(const TypedCase& c, std::ostream* out) {
    *out << testing::PrintToString(c.typed);
}

class TypedText : public WindowTest, public testing::WithParamInterface<TypedCase> {};

// Starts from a selected word with its meaning shown, so that each case also
// shows the meaning box emptied and the selection gone.
TEST_P(TypedText, ListsTheMatchingWordsAndEmptiesTheMeaning) {
    ASSERT_NE(openWindow(), nullptr);
    typeWord(window_, "b");
    selectItem(window_, 1);
    ASSERT_EQ(meaningText(window_), "a sheep's cry");

    typeWord(window_, GetParam().typed);
    EXPECT_EQ(listItems(window_), GetParam().items);
    EXPECT_EQ(listBoxWords(resultList), GetParam().items);
    EXPECT_EQ(meaningText(window_), "");
    EXPECT_EQ(selectedItem(window_), LB_ERR);
}

// One case for each way of filling the list; the choice of lookup itself is
// tested as a table in tests/core/typed_lookup_test.cpp.
INSTANTIATE_TEST_SUITE_P(
    Lookup, TypedText,
    testing::Values(
        // One letter: its whole list, in list order, equal words apart.
        TypedCase{"b", kAllOfB},
        TypedCase{"d",
                  {"d\xE9"
                   "cor",
                   "dash", "dim", "dot"}},  // "dim" holds a zero byte
        TypedCase{"c", {}},                 // an empty letter list lists nothing, not "No Result"
        // Two or more bytes: the words that begin with them, or "No Result".
        TypedCase{"be", {"be", "bead", "beam", "beam", "bean", "bee"}}, TypedCase{"bx", kNoResult},
        // A first byte outside a to z: "No Result" without a search.
        TypedCase{"Zebra", kNoResult}, TypedCase{"\xFF", kNoResult}));

TEST_F(WindowTest, EmptyingTheWordBoxEmptiesTheListAndKeepsResultList) {
    ASSERT_NE(openWindow(), nullptr);
    typeWord(window_, "be");
    selectItem(window_, 1);
    ASSERT_EQ(meaningText(window_), "a small ball with a hole through it");

    typeWord(window_, "");
    EXPECT_EQ(listItems(window_), Items{});
    EXPECT_EQ(meaningText(window_), "");
    EXPECT_EQ(listBoxWords(resultList), (Items{"be", "bead", "beam", "beam", "bean", "bee"}));
    // Nothing can be selected now, and the next text replaces resultList.
    typeWord(window_, "a");
    EXPECT_EQ(listItems(window_), Items{"apple"});
    EXPECT_EQ(listBoxWords(resultList), Items{"apple"});
}

TEST_F(WindowTest, DeletingTheSecondLetterListsTheWholeLetterAgain) {
    ASSERT_NE(openWindow(), nullptr);
    typeWord(window_, "b");
    typeWord(window_, "by");
    ASSERT_EQ(listItems(window_), Items{"by"});
    typeWord(window_, "b");
    EXPECT_EQ(listItems(window_), kAllOfB);
}

TEST_F(WindowTest, EveryChangeEmptiesTheMeaningEvenWhenTheListStaysTheSame) {
    ASSERT_NE(openWindow(), nullptr);
    typeWord(window_, "bea");
    selectItem(window_, 0);
    ASSERT_EQ(meaningText(window_), "a small ball with a hole through it");
    typeWord(window_, "bead");  // lists "bead" alone
    selectItem(window_, 0);
    ASSERT_EQ(meaningText(window_), "a small ball with a hole through it");
    typeWord(window_, "bead");  // the same text again is still a change
    EXPECT_EQ(listItems(window_), Items{"bead"});
    EXPECT_EQ(meaningText(window_), "");
}

// Selecting item i shows the meaning of element i, bytes as they are.
TEST_F(WindowTest, SelectingAnItemShowsItsMeaningUnchanged) {
    struct Selection {
        std::string typed;
        int item;
        std::string meaning;
    };
    const Selection selections[] = {
        {"b", 0, "written with upper case"},
        {"b", 4, "a ray of light"},
        {"b", 5, "a long piece of timber"},   // the second of two equal words
        {"b", 6, "a seed\r\nthat is eaten"},  // line ends are not converted
        {"b", 8, "near"},
        {"d", 0, "the style of a room, caf\xE9-like"},
        {"d", 1, "a short line"},  // shown up to its zero byte
        {"d", 2, "faint"},
        {"Zebra", 0, "No Words Found"},
    };
    ASSERT_NE(openWindow(), nullptr);
    for (const Selection& s : selections) {
        SCOPED_TRACE(s.typed + " item " + std::to_string(s.item));
        typeWord(window_, s.typed);
        Items before = listItems(window_);
        ResultList results = resultList;
        selectItem(window_, s.item);
        EXPECT_EQ(meaningText(window_), s.meaning);
        // A selection changes neither the list nor resultList.
        EXPECT_EQ(listItems(window_), before);
        EXPECT_TRUE(resultList == results);
        EXPECT_EQ(selectedItem(window_), s.item);
    }
}

TEST_F(WindowTest, ASelectionWithoutAnEntryLeavesTheMeaningAlone) {
    ASSERT_NE(openWindow(), nullptr);
    typeWord(window_, "be");
    selectItem(window_, 1);
    ASSERT_EQ(meaningText(window_), "a small ball with a hole through it");

    // No item selected: the meaning box keeps its text.
    SendDlgItemMessageA(window_, IDC_WORD_LIST, LB_SETCURSEL, static_cast<WPARAM>(-1), 0);
    selectItem(window_, -1);
    EXPECT_EQ(meaningText(window_), "a small ball with a hole through it");

    // An item that another program added behind resultList's end.
    SendDlgItemMessageA(window_, IDC_WORD_LIST, LB_ADDSTRING, 0,
                        reinterpret_cast<LPARAM>("intruder"));
    selectItem(window_, 6);
    ASSERT_EQ(selectedItem(window_), 6);
    EXPECT_EQ(meaningText(window_), "a small ball with a hole through it");
}

// Only EN_CHANGE from the word box and LBN_SELCHANGE from the list start
// anything; every WM_COMMAND is answered with 0.
TEST_F(WindowTest, OnlyTheTwoLookupNotificationsDoAnything) {
    enum Effect { kNothing, kLookup, kMeaning };
    struct Command {
        int id;
        int code;
        Effect effect;
    };
    const Command commands[] = {
        {IDC_WORD, EN_CHANGE, kLookup},        {IDC_WORD, EN_UPDATE, kNothing},
        {IDC_WORD, EN_SETFOCUS, kNothing},     {IDC_WORD_LIST, LBN_SELCHANGE, kMeaning},
        {IDC_WORD_LIST, LBN_DBLCLK, kNothing}, {IDC_WORD_LIST, LBN_SETFOCUS, kNothing},
        {IDC_MEANING, EN_CHANGE, kNothing},    {IDC_FRAME, BN_CLICKED, kNothing},
        {IDC_WORD_LABEL, 0, kNothing},         {IDC_WORD_LIST, EN_CHANGE, kNothing},
        {IDC_WORD, LBN_SELCHANGE, kNothing},
    };
    ASSERT_NE(openWindow(), nullptr);
    typeWord(window_, "b");
    for (const Command& c : commands) {
        SCOPED_TRACE("control " + std::to_string(c.id) + " code " + std::to_string(c.code));
        SendDlgItemMessageA(window_, IDC_WORD_LIST, LB_SETCURSEL, 1, 0);
        // Typing into the meaning box is itself an EN_CHANGE from it.
        SetDlgItemTextA(window_, IDC_MEANING, "typed by the user");
        LRESULT result = SendMessageA(window_, WM_COMMAND, MAKEWPARAM(c.id, c.code),
                                      reinterpret_cast<LPARAM>(control(c.id)));
        EXPECT_EQ(result, 0);
        const char* expected = c.effect == kLookup    ? ""
                               : c.effect == kMeaning ? "a sheep's cry"
                                                      : "typed by the user";
        EXPECT_EQ(meaningText(window_), expected);
        EXPECT_EQ(listItems(window_), kAllOfB);
    }
}

// Which messages reach the list box for one change of the text: a refill is
// one reset and one LB_ADDSTRING per word between WM_SETREDRAW false and
// true; "No Result" and the emptied box skip the suspension.
TEST_F(WindowTest, EachChangeRebuildsTheListOnceWithTheRightCalls) {
    struct Rebuild {
        std::string typed;
        std::vector<ListBoxCall> calls;
    };
    auto add = [](const char* word) { return ListBoxCall{LB_ADDSTRING, 0, word}; };
    const ListBoxCall redrawOff{WM_SETREDRAW, FALSE, ""};
    const ListBoxCall redrawOn{WM_SETREDRAW, TRUE, ""};
    const ListBoxCall reset{LB_RESETCONTENT, 0, ""};
    const Rebuild rebuilds[] = {
        {"be",
         {redrawOff, reset, add("be"), add("bead"), add("beam"), add("beam"), add("bean"),
          add("bee"), redrawOn}},
        {"a", {redrawOff, reset, add("apple"), redrawOn}},
        {"c", {redrawOff, reset, redrawOn}},
        {"bx", {redrawOff, reset, add("No Result"), redrawOn}},
        {"Zebra", {reset, add("No Result")}},
        {"", {reset}},
    };
    ASSERT_NE(openWindow(), nullptr);
    for (const Rebuild& r : rebuilds) {
        SCOPED_TRACE(testing::PrintToString(r.typed));
        typeWord(window_, "b");
        recordListBox(control(IDC_WORD_LIST));
        typeWord(window_, r.typed);
        EXPECT_EQ(stopRecordingListBox(control(IDC_WORD_LIST)), r.calls);
    }
}

// A refill has the whole main window repainted, every child included; the
// "No Result" branch and the emptied box repaint only what the list box
// itself invalidates.
TEST_F(WindowTest, ARefillRepaintsTheWholeWindow) {
    struct Repaint {
        std::string typed;
        bool wholeWindow;
    };
    const Repaint repaints[] = {
        {"b", true}, {"be", true}, {"c", true}, {"Zebra", false}, {"", false}};
    ASSERT_NE(openWindow(), nullptr);
    ShowWindow(window_, SW_SHOWNOACTIVATE);
    for (const Repaint& r : repaints) {
        SCOPED_TRACE(testing::PrintToString(r.typed));
        typeWord(window_, "a");
        RedrawWindow(window_, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
        ASSERT_FALSE(GetUpdateRect(window_, nullptr, FALSE));
        ASSERT_FALSE(GetUpdateRect(control(IDC_WORD_LABEL), nullptr, FALSE));

        typeWord(window_, r.typed);
        EXPECT_EQ(GetUpdateRect(window_, nullptr, FALSE) != FALSE, r.wholeWindow);
        EXPECT_EQ(GetUpdateRect(control(IDC_WORD_LABEL), nullptr, FALSE) != FALSE, r.wholeWindow);
        EXPECT_EQ(GetUpdateRect(control(IDC_MEANING_LABEL), nullptr, FALSE) != FALSE,
                  r.wholeWindow);
    }
}

}  // namespace

namespace {

// Texts longer than the 32,767 bytes a user can type (another program can
// set one) are searched like any other: no count wraps.
class LongText : public WindowTest {
  protected:
    static std::string word(std::size_t length) { return "q" + std::string(length - 1, 'u'); }
    void writeFolder(const std::string& folder) override {
        std::map<char, LetterList> letters = dictionary();
        letters['q'] = {{"qu", "short"},
                        {word(32768), "one byte past the 16-bit count"},
                        {word(40000), "far past it"}};
        writeWords(folder, letters);
    }
};

TEST_F(LongText, IsSearchedWithItsWholeLength) {
    struct Long {
        std::size_t length;
        Items items;
    };
    const Long cases[] = {
        {32767, {word(32768), word(40000)}},
        {32768, {word(32768), word(40000)}},
        {32769, {word(40000)}},
        {40000, {word(40000)}},
        {40001, {"No Result"}},
    };
    ASSERT_NE(openWindow(), nullptr);
    for (const Long& c : cases) {
        SCOPED_TRACE("length " + std::to_string(c.length));
        typeWord(window_, word(c.length));
        ASSERT_EQ(GetWindowTextLengthA(control(IDC_WORD)), static_cast<int>(c.length));
        EXPECT_EQ(listItems(window_), c.items);
    }
}

}  // namespace
