/*
 * Polls the program's windows until its error box appears, then checks the box's texts, dismisses
 * it and checks how the process ends.
 */
#include "tests/windows/failure_report.h"

#include <gtest/gtest.h>

void expectImportFailureReported(RunningProgram& program) {
    HWND box = nullptr;
    DWORD start = GetTickCount();
    // The unsigned difference stays right when the tick count wraps around to zero.
    while (box == nullptr && GetTickCount() - start < 30000) {
        for (HWND window : programWindows(program, "WQUILWND")) {
            ASSERT_FALSE(IsWindowVisible(window)) << "the main window was shown";
        }
        for (HWND candidate : programWindows(program, "#32770")) {
            if (IsWindowVisible(candidate)) box = candidate;
        }
        DWORD exitCode = 0;
        ASSERT_FALSE(waitForExit(program, exitCode, 0)) << "ended without a report";
        Sleep(10);
    }
    ASSERT_NE(box, nullptr) << "no report came";
    EXPECT_EQ(windowText(box), "Error");
    EXPECT_EQ(windowText(GetDlgItem(box, 0xFFFF)), "Importing Words Failed");
    // Posted rather than sent, so the test does not block while the box handles it.
    PostMessageA(box, WM_COMMAND, IDOK, 0);
    DWORD exitCode = 1;
    ASSERT_TRUE(waitForExit(program, exitCode)) << "the program did not end after the report";
    EXPECT_EQ(exitCode, 0u);
    EXPECT_TRUE(programWindows(program, "WQUILWND").empty());
}
