// Running out of memory during a lookup: the user is told, and the list box
// and resultList still agree, so that every item that can be selected shows
// its own meaning.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "lookup/result_list.h"
#include "res/resource_ids.h"
#include "tests/windows/failing_allocator.h"
#include "tests/windows/list_box_recorder.h"
#include "tests/windows/list_box_words.h"
#include "tests/windows/message_boxes.h"
#include "tests/windows/window_fixture.h"

namespace {

using Items = std::vector<std::string>;

const Items kBe = {"be", "bead", "beam", "beam", "bean", "bee"};

void expectMemoryError(const std::vector<SeenMessageBox>& boxes, HWND window) {
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Error Trying To Allocate Memory Space");
    EXPECT_EQ(boxes[0].caption, "Error");
    EXPECT_EQ(boxes[0].owner, window);
    EXPECT_TRUE(boxes[0].errorIcon);
}

struct Typed {
    std::string text;
    Items items;      // when nothing fails
    bool fromEmpty;   // start with list box and resultList emptied, not from "be"
    int minFailures;  // allocations that the lookup makes at least
};

void PrintTo(const Typed& t, std::ostream* out) {
    *out << testing::PrintToString(t.text) << (t.fromEmpty ? " from empty" : " from \"be\"");
}

class AllocationFailure : public WindowTest, public testing::WithParamInterface<Typed> {};

// Fails each allocation of one lookup in turn, the first (the text buffer)
// to the last, until the lookup runs through without meeting the failure.
TEST_P(AllocationFailure, AtAnyPointLeavesListAndResultsMatching) {
    ASSERT_NE(openWindow(), nullptr);
    int failures = 0;
    for (int allocation = 0;; ++allocation) {
        SCOPED_TRACE("allocation " + std::to_string(allocation));
        typeWord(window_, "be");
        selectItem(window_, 1);
        ASSERT_EQ(listItems(window_), kBe);
        if (GetParam().fromEmpty) {
            // A resultList that never held anything has no room yet, so
            // even "No Result" needs an allocation.
            SendDlgItemMessageA(window_, IDC_WORD_LIST, LB_RESETCONTENT, 0, 0);
            ResultList().swap(resultList);
        }

        std::vector<SeenMessageBox> boxes = dismissMessageBoxesDuring([&] {
            failAllocationAfter(allocation);
            typeWord(window_, GetParam().text);
            stopFailingAllocations();
        });
        EXPECT_EQ(meaningText(window_), "");
        EXPECT_EQ(listItems(window_), listBoxWords(resultList));
        if (!allocationFailed()) {
            EXPECT_TRUE(boxes.empty());
            EXPECT_EQ(listItems(window_), GetParam().items);
            break;
        }
        ++failures;
        expectMemoryError(boxes, window_);
        if (allocation == 0 && !GetParam().fromEmpty) {
            // No text buffer: the earlier list, selection included, stays.
            EXPECT_EQ(listItems(window_), kBe);
            EXPECT_EQ(selectedItem(window_), 1);
            selectItem(window_, 3);
            EXPECT_EQ(meaningText(window_), "a long piece of timber");
        }
        ASSERT_LT(allocation, 1000);
    }
    EXPECT_GE(failures, GetParam().minFailures);
}

INSTANTIATE_TEST_SUITE_P(
    Lookup, AllocationFailure,
    testing::Values(
        // The text buffer, the list's room, the longer words and meanings.
        Typed{"b", {"bEEF", "ba", "be", "bead", "beam", "beam", "bean", "bee", "by"}, false, 5},
        Typed{"bea", {"bead", "beam", "beam", "bean"}, false, 3},
        Typed{"bx", {"No Result"}, true, 2}, Typed{"Zebra", {"No Result"}, true, 2},
        Typed{"Zebra", {"No Result"}, false, 1}));

// The list box itself runs out of memory while the items go in.
TEST_F(WindowTest, AListBoxOutOfMemoryEmptiesListAndResults) {
    struct Shortage {
        std::string typed;
        int failingAdd;
    };
    const Shortage shortages[] = {{"b", 0}, {"b", 3}, {"b", 8}, {"bea", 2}, {"Zebra", 0}};
    ASSERT_NE(openWindow(), nullptr);
    for (const Shortage& s : shortages) {
        SCOPED_TRACE(s.typed + " add " + std::to_string(s.failingAdd));
        typeWord(window_, "be");
        recordListBox(control(IDC_WORD_LIST), s.failingAdd);
        std::vector<SeenMessageBox> boxes =
            dismissMessageBoxesDuring([&] { typeWord(window_, s.typed); });
        stopRecordingListBox(control(IDC_WORD_LIST));
        expectMemoryError(boxes, window_);
        EXPECT_EQ(listItems(window_), Items{});
        EXPECT_TRUE(resultList.empty());
        EXPECT_EQ(meaningText(window_), "");
        // The next lookup works as ever.
        typeWord(window_, "bea");
        EXPECT_EQ(listItems(window_), (Items{"bead", "beam", "beam", "bean"}));
    }
}

}  // namespace
