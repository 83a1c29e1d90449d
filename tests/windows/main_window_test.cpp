// The main window as the program creates it: the class record, the window,
// its seven controls, their font, the focus, and the failed load.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "res/resource_ids.h"
#include "store/entry.h"
#include "tests/windows/message_boxes.h"
#include "tests/windows/window_fixture.h"
#include "ui/control_table.h"
#include "ui/main_window.h"

namespace {

// The arguments of one window creation, as a CBT hook sees them.
struct Creation {
    HWND window;
    std::string className;  // as given to CreateWindowExA
    bool hasText;
    std::string text;
    LONG style;
    DWORD exStyle;
    int x, y, width, height;
    HWND parent;
    HMENU menu;
    HINSTANCE instance;
    LPVOID parameter;
};

std::vector<Creation>* creations = nullptr;
HHOOK creationHook = nullptr;

LRESULT CALLBACK recordCreation(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HCBT_CREATEWND && creations != nullptr) {
        const CREATESTRUCTA& cs = *reinterpret_cast<CBT_CREATEWNDA*>(lParam)->lpcs;
        Creation c;
        c.window = reinterpret_cast<HWND>(wParam);
        bool namedClass = HIWORD(reinterpret_cast<UINT_PTR>(cs.lpszClass)) != 0;
        c.className = namedClass ? cs.lpszClass : "#atom";
        c.hasText = cs.lpszName != nullptr;
        c.text = c.hasText ? cs.lpszName : "";
        c.style = cs.style;
        c.exStyle = cs.dwExStyle;
        c.x = cs.x;
        c.y = cs.y;
        c.width = cs.cx;
        c.height = cs.cy;
        c.parent = cs.hwndParent;
        c.menu = cs.hMenu;
        c.instance = cs.hInstance;
        c.parameter = cs.lpCreateParams;
        creations->push_back(c);
    }
    return CallNextHookEx(creationHook, code, wParam, lParam);
}

// Records every window that this thread creates while action runs.
template <typename Action>
std::vector<Creation> recordCreations(Action action) {
    std::vector<Creation> recorded;
    creations = &recorded;
    creationHook = SetWindowsHookExA(WH_CBT, recordCreation, nullptr, GetCurrentThreadId());
    action();
    UnhookWindowsHookEx(creationHook);
    creations = nullptr;
    return recorded;
}

TEST_F(WindowTest, CreatesTheMainWindowAndTheSevenControlsOfItsTable) {
    HINSTANCE instance = GetModuleHandleA(nullptr);
    std::vector<Creation> all = recordCreations([&] { openWindow(); });
    ASSERT_NE(window_, nullptr);
    // The main window and its children; the platform makes windows of its
    // own on the way (an IME window, for one), which are not the program's.
    std::vector<Creation> made;
    for (const Creation& c : all) {
        if (c.window == window_ || (c.parent == window_ && (c.style & WS_CHILD) != 0)) {
            made.push_back(c);
        }
    }
    ASSERT_EQ(made.size(), 1 + kControlCount);

    const Creation& main = made[0];
    EXPECT_EQ(main.className, "WQUILWND");
    EXPECT_EQ(main.text, "Wordquill v1.0 - Written by Quennet");
    EXPECT_EQ(static_cast<DWORD>(main.style), 0x80C80000u);
    EXPECT_EQ(static_cast<DWORD>(main.style), WS_POPUP | WS_CAPTION | WS_SYSMENU);
    // The platform adds WS_EX_WINDOWEDGE to a captioned window before the hook sees it.
    EXPECT_EQ(main.exStyle & ~WS_EX_WINDOWEDGE, static_cast<DWORD>(WS_EX_CLIENTEDGE));
    EXPECT_EQ(main.x, 400);
    EXPECT_EQ(main.y, 200);
    EXPECT_EQ(main.width, 300);
    EXPECT_EQ(main.height, 350);
    EXPECT_EQ(main.parent, nullptr);
    EXPECT_EQ(main.menu, nullptr);
    EXPECT_EQ(main.instance, instance);
    EXPECT_EQ(main.parameter, nullptr);

    for (std::size_t i = 0; i < kControlCount; ++i) {
        const ControlRow& expected = kControlTable[i];
        const Creation& c = made[i + 1];
        SCOPED_TRACE("control " + std::to_string(expected.id));
        EXPECT_EQ(c.className, expected.className);
        EXPECT_EQ(c.hasText, expected.text != nullptr);
        EXPECT_EQ(c.text, expected.text != nullptr ? expected.text : "");
        EXPECT_EQ(static_cast<DWORD>(c.style), expected.style);
        EXPECT_EQ(c.style & (WS_TABSTOP | WS_GROUP), 0);
        EXPECT_EQ(c.exStyle, 0u);
        EXPECT_EQ(c.x, expected.x);
        EXPECT_EQ(c.y, expected.y);
        EXPECT_EQ(c.width, expected.width);
        EXPECT_EQ(c.height, expected.height);
        EXPECT_EQ(c.parent, window_);
        EXPECT_EQ(reinterpret_cast<INT_PTR>(c.menu), expected.id);
        EXPECT_EQ(c.instance, nullptr);
        EXPECT_EQ(c.parameter, nullptr);
        // Reached through the main window by its identifier.
        EXPECT_NE(control(expected.id), nullptr);
    }
    EXPECT_FALSE(IsWindowVisible(window_));
}

// A control as the live window holds it once created: what the platform
// keeps of the creation's arguments.
struct LiveControl {
    std::string className;
    std::string text;
    DWORD style;
    DWORD exStyle;
    int id;
    HWND parent;
    RECT rect;  // in the main window's client area
};

// The class name, text, styles, identifier, parent and rectangle of a live
// control, as GetClassNameA, GetWindowLongA and GetWindowRect give them.
LiveControl liveControl(HWND window, HWND control) {
    LiveControl live{};
    char name[64] = "";
    GetClassNameA(control, name, sizeof name);
    live.className = name;
    char text[64] = "";
    GetWindowTextA(control, text, sizeof text);
    live.text = text;
    live.style = static_cast<DWORD>(GetWindowLongA(control, GWL_STYLE));
    live.exStyle = static_cast<DWORD>(GetWindowLongA(control, GWL_EXSTYLE));
    live.id = GetWindowLongA(control, GWL_ID);
    live.parent = GetParent(control);
    GetWindowRect(control, &live.rect);
    MapWindowPoints(HWND_DESKTOP, window, reinterpret_cast<POINT*>(&live.rect), 2);
    return live;
}

// The style a control of the table has once the platform has made it: an
// edit control draws its border itself and takes WS_BORDER off its window
// style, and one of several lines with a vertical scroll bar scrolls along
// as it is typed into (ES_AUTOVSCROLL); a list box shows its scroll bar only
// while it has more items than room, and it has none yet.
DWORD liveStyleOf(const ControlRow& row) {
    const std::string className = row.className;
    if (className == "EDIT") {
        const bool scrolls = (row.style & ES_MULTILINE) != 0 && (row.style & WS_VSCROLL) != 0;
        return (row.style & ~static_cast<DWORD>(WS_BORDER)) | (scrolls ? ES_AUTOVSCROLL : 0);
    }
    if (className == "LISTBOX") return row.style & ~static_cast<DWORD>(WS_VSCROLL);
    return row.style;
}

TEST_F(WindowTest, HoldsEachControlOfTheTableInTheLiveWindow) {
    ASSERT_NE(openWindow(), nullptr);
    for (const ControlRow& row : kControlTable) {
        SCOPED_TRACE("control " + std::to_string(row.id));
        HWND handle = control(row.id);
        ASSERT_NE(handle, nullptr);
        LiveControl live = liveControl(window_, handle);
        // The platform names its classes in its own case ("Button").
        EXPECT_STRCASEEQ(live.className.c_str(), row.className);
        EXPECT_EQ(live.text, row.text != nullptr ? row.text : "");
        EXPECT_EQ(live.style, liveStyleOf(row));
        EXPECT_EQ(live.exStyle, 0u);
        EXPECT_EQ(live.id, row.id);
        EXPECT_EQ(live.parent, window_);
        EXPECT_EQ(live.rect.left, row.x);
        EXPECT_EQ(live.rect.top, row.y);
        EXPECT_EQ(live.rect.right, rightOf(row));
        if (row.id != IDC_WORD_LIST) {
            EXPECT_EQ(live.rect.bottom, bottomOf(row));
        } else {
            // Without LBS_NOINTEGRALHEIGHT the list shows only whole items:
            // it may end up to an item's height short of its rectangle.
            const int itemHeight = static_cast<int>(SendMessageA(handle, LB_GETITEMHEIGHT, 0, 0));
            ASSERT_GT(itemHeight, 0);
            EXPECT_LE(live.rect.bottom, bottomOf(row));
            EXPECT_GT(live.rect.bottom, bottomOf(row) - itemHeight);
        }
    }
}

TEST_F(WindowTest, RegistersItsClassRecord) {
    HINSTANCE instance = GetModuleHandleA(nullptr);
    WNDCLASSEXA record{};
    record.cbSize = sizeof record;
    ASSERT_TRUE(GetClassInfoExA(instance, "WQUILWND", &record));
    EXPECT_EQ(record.style, 0u);
    EXPECT_EQ(record.lpfnWndProc, mainWindowProc);
    EXPECT_EQ(record.cbClsExtra, 0);
    EXPECT_EQ(record.cbWndExtra, 0);
    EXPECT_EQ(record.hInstance, instance);
    // This test program carries the program's resources, icon group 108 among them.
    HICON icon = LoadIconA(instance, MAKEINTRESOURCEA(IDI_WORDQUILL));
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(record.hIcon, icon);
    EXPECT_NE(record.hIconSm, nullptr);
    EXPECT_EQ(record.hCursor, LoadCursorA(nullptr, IDC_ARROW));
    EXPECT_EQ(record.hbrBackground, reinterpret_cast<HBRUSH>(16));
    EXPECT_EQ(record.lpszMenuName, nullptr);
}

TEST_F(WindowTest, GivesTheGuiFontToEveryControlButTheFrame) {
    ASSERT_NE(openWindow(), nullptr);
    HGDIOBJ guiFont = GetStockObject(DEFAULT_GUI_FONT);
    EXPECT_EQ(SendMessageA(control(IDC_FRAME), WM_GETFONT, 0, 0), 0);
    for (int id = IDC_WORD_LABEL; id <= IDC_MEANING; ++id) {
        EXPECT_EQ(reinterpret_cast<HGDIOBJ>(SendMessageA(control(id), WM_GETFONT, 0, 0)), guiFont)
            << "control " << id;
    }
}

TEST_F(WindowTest, StartsWithTheFocusInTheWordBoxAndEmptyBoxes) {
    ASSERT_NE(openWindow(), nullptr);
    EXPECT_EQ(GetFocus(), control(IDC_WORD));
    EXPECT_EQ(listItems(window_), std::vector<std::string>{});
    EXPECT_EQ(meaningText(window_), "");
    // The dictionary was loaded during the creation.
    ASSERT_EQ(wordStore[1].size(), 9u);
    EXPECT_EQ(wordStore[1][2], (Entry{"be", "to exist"}));
}

TEST_F(WindowTest, ClosingDestroysTheWindowAndPostsTheQuitRequest) {
    ASSERT_NE(openWindow(), nullptr);
    EXPECT_EQ(SendMessageA(window_, WM_CLOSE, 0, 0), 0);
    EXPECT_FALSE(IsWindow(window_));
    MSG quit;
    ASSERT_TRUE(PeekMessageA(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    EXPECT_EQ(quit.wParam, 0u);
}

TEST_F(WindowTest, OtherMessagesGetTheDefaultHandling) {
    ASSERT_NE(openWindow(), nullptr);
    // WM_SETTEXT reaches DefWindowProcA, which stores the title.
    EXPECT_TRUE(SendMessageA(window_, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("renamed")));
    char title[32] = "";
    GetWindowTextA(window_, title, sizeof title);
    EXPECT_STREQ(title, "renamed");
    EXPECT_EQ(SendMessageA(window_, WM_NCHITTEST, 0, MAKELPARAM(-5000, -5000)), HTNOWHERE);
}

// A folder without a complete dictionary: the load fails during the window's
// creation.
struct BrokenFolder {
    const char* name;
    bool wordsFolder;
    char missingLetter;  // 0: none missing
};

void PrintTo(const BrokenFolder& folder, std::ostream* out) {
    *out << folder.name;
}

class FailedLoad : public WindowTest, public testing::WithParamInterface<BrokenFolder> {
  protected:
    void writeFolder(const std::string& folder) override {
        if (!GetParam().wordsFolder) return;
        WindowTest::writeFolder(folder);
        std::string missing = folder + "\\words\\" + GetParam().missingLetter + ".txt";
        DeleteFileA(missing.c_str());
    }
};

TEST_P(FailedLoad, ReportsItAndDestroysTheWindowBeforeItIsShown) {
    std::vector<Creation> made;
    std::vector<SeenMessageBox> boxes =
        dismissMessageBoxesDuring([&] { made = recordCreations([&] { openWindow(); }); });
    EXPECT_EQ(window_, nullptr);

    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Importing Words Failed");
    EXPECT_EQ(boxes[0].caption, "Error");
    EXPECT_TRUE(boxes[0].errorIcon);
    EXPECT_EQ(boxes[0].ownerClass, "WQUILWND");  // owned by the main window,
    EXPECT_FALSE(boxes[0].ownerVisible);         // which was never shown

    // No control was created: no child window of the main window.
    ASSERT_FALSE(made.empty());
    EXPECT_EQ(made[0].className, "WQUILWND");
    for (const Creation& c : made) {
        EXPECT_FALSE(c.parent == made[0].window && (c.style & WS_CHILD) != 0) << c.className;
    }
    MSG quit;
    ASSERT_TRUE(PeekMessageA(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    EXPECT_EQ(quit.wParam, 0u);
}

INSTANTIATE_TEST_SUITE_P(
    MainWindow, FailedLoad,
    testing::Values(BrokenFolder{"NoWordsFolder", false, 0}, BrokenFolder{"NoFileForA", true, 'a'},
                    BrokenFolder{"NoFileForM", true, 'm'}, BrokenFolder{"NoFileForZ", true, 'z'}),
    [](const testing::TestParamInfo<BrokenFolder>& info) { return std::string(info.param.name); });

}  // namespace
