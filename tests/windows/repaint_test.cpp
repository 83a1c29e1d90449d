// The repaint that follows a change of the word box, as the main window
// itself receives it: after a refill its frame is painted again (WM_NCPAINT)
// and its background erased (WM_ERASEBKGND) before the controls are drawn
// over it; the "No Result" branch and the emptied box leave the window alone.
// An update region alone cannot tell a repaint that forgets either of them.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "tests/windows/window_fixture.h"

namespace {

// What reached the main window while it was being recorded.
struct PaintMessages {
    int nonClientPaints = 0;
    int backgroundErases = 0;
};

WNDPROC mainWindowOwnProc = nullptr;
PaintMessages* recorded = nullptr;

LRESULT CALLBACK recordingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (recorded != nullptr && message == WM_NCPAINT) ++recorded->nonClientPaints;
    if (recorded != nullptr && message == WM_ERASEBKGND) ++recorded->backgroundErases;
    return CallWindowProcA(mainWindowOwnProc, window, message, wParam, lParam);
}

// Delivers the paint messages that are due, to the window and its children,
// as the message loop would once the queue is otherwise empty.
void paintWhatIsDue(HWND window) {
    RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
}

TEST_F(WindowTest, ARefillErasesTheBackgroundAndPaintsTheFrame) {
    struct Repaint {
        std::string typed;
        bool wholeWindow;
    };
    const Repaint repaints[] = {{"b", true},  {"be", true},     {"c", true},
                                {"bx", true}, {"Zebra", false}, {"", false}};
    ASSERT_NE(openWindow(), nullptr);
    ShowWindow(window_, SW_SHOWNOACTIVATE);
    mainWindowOwnProc = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(recordingProc)));
    for (const Repaint& r : repaints) {
        SCOPED_TRACE(testing::PrintToString(r.typed));
        typeWord(window_, "a");
        paintWhatIsDue(window_);

        PaintMessages seen;
        recorded = &seen;
        typeWord(window_, r.typed);
        paintWhatIsDue(window_);
        recorded = nullptr;
        EXPECT_EQ(seen.nonClientPaints, r.wholeWindow ? 1 : 0);
        EXPECT_EQ(seen.backgroundErases, r.wholeWindow ? 1 : 0);
    }
    SetWindowLongPtrA(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(mainWindowOwnProc));
}

}  // namespace
