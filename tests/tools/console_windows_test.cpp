// wordquill-words.exe on a console: its reports, its errors and the message
// of a build stopped by Ctrl+C reach the console in UTF-16, so that it shows
// names of every script whatever its code page. (Bytes written to it are
// read in its OEM code page: the UTF-8 of "ł" shows as "┼é" under 852.) The
// test gives the tool a screen buffer of its own console and reads back the
// characters on it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/windows_text.h"
#include "tests/tools/tool_process.h"
#include "tests/tools/tool_test_support.h"

namespace fs = std::filesystem;

namespace {

using testing::Contains;
using testing::HasSubstr;

// Wide enough that no line of the tool's wraps.
constexpr SHORT kColumns = 400;
constexpr SHORT kRows = 60;

const std::string kName = kNameBeyondAscii;

class ToolOnAConsole : public ToolTest {
  protected:
    void SetUp() override {
        ToolTest::SetUp();
        if (const unsigned page = codePageOfTheRun()) {
            ASSERT_EQ(GetACP(), page);
        }
        // A console of this test's own, with a screen buffer the tool inherits.
        FreeConsole();
        ASSERT_TRUE(AllocConsole()) << GetLastError();
        SECURITY_ATTRIBUTES inherited{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
        screen_ = CreateConsoleScreenBuffer(GENERIC_READ | GENERIC_WRITE,
                                            FILE_SHARE_READ | FILE_SHARE_WRITE, &inherited,
                                            CONSOLE_TEXTMODE_BUFFER, nullptr);
        ASSERT_NE(screen_, INVALID_HANDLE_VALUE) << GetLastError();
        ASSERT_TRUE(SetConsoleScreenBufferSize(screen_, COORD{kColumns, kRows})) << GetLastError();
        runs_ = folder_ / "runs";
    }

    void TearDown() override {
        if (screen_ != INVALID_HANDLE_VALUE) CloseHandle(screen_);
        FreeConsole();
        ToolTest::TearDown();
    }

    bool start(ToolProcess& tool, const std::vector<std::string>& args,
               const std::string& pausePoint = "") {
        tool.console = screen_;
        return startTool(tool, args, runs_, pausePoint);
    }

    int runOnConsole(const std::vector<std::string>& args) {
        ToolProcess tool;
        return start(tool, args) ? waitForTool(tool).status : -1;
    }

    // The lines on the screen, without the spaces that fill them, in UTF-8.
    std::vector<std::string> screenLines() {
        std::vector<std::string> lines;
        for (SHORT row = 0; row < kRows; ++row) {
            std::wstring line(static_cast<std::size_t>(kColumns), L' ');
            DWORD read = 0;
            ReadConsoleOutputCharacterW(screen_, &line[0], kColumns, COORD{0, row}, &read);
            line.resize(read);
            line.erase(line.find_last_not_of(L' ') + 1);
            if (!line.empty()) lines.push_back(codePageOfWide(CP_UTF8, line));
        }
        return lines;
    }

    HANDLE screen_ = INVALID_HANDLE_VALUE;
    fs::path runs_;
};

TEST_F(ToolOnAConsole, ShowsTheReportWithTheNamesAsTheyAre) {
    const fs::path source = folder_ / fs::u8path(kName + ".tsv");
    writeBytes(source, "apple\tjab\xC5\x82ko\n");
    const fs::path out = folder_ / fs::u8path(kName);
    EXPECT_EQ(runOnConsole({"build", "--tsv", source.u8string(), "--out", out.u8string(),
                            "--codepage", "1250"}),
              0);
    std::vector<std::string> lines = screenLines();
    EXPECT_THAT(lines, Contains("read 1 entries from the word list " + source.u8string()));
    EXPECT_THAT(lines, Contains("wrote 1 words to " + out.u8string() +
                                " (a.txt to z.txt, code page 1250)"));
    EXPECT_THAT(lines, Contains("wrote 0 characters that code page 1250 cannot hold as their "
                                "compatibility forms (\"H\xE2\x82\x82O\" as \"H2O\")"));
}

TEST_F(ToolOnAConsole, ShowsErrorsWithTheNamesAndWindowsOwnMessagesAsTheyAre) {
    const fs::path missing = folder_ / fs::u8path(kName);
    EXPECT_EQ(runOnConsole({"check", missing.u8string()}), 1);
    EXPECT_THAT(screenLines(),
                Contains("wordquill-words check: " + missing.u8string() + " is not a folder"));
    // With Windows' message, in the user's language.
    const fs::path source = folder_ / fs::u8path(kName + ".tsv");
    EXPECT_EQ(runOnConsole({"build", "--tsv", source.u8string(), "--out", missing.u8string()}), 1);
    EXPECT_THAT(screenLines(), Contains("wordquill-words build: " + source.u8string() +
                                        ": cannot be opened for reading: " +
                                        windowsMessageInUtf8(ERROR_FILE_NOT_FOUND)));
}

// Ctrl+C, which comes from the console, and the line the build says then.
TEST_F(ToolOnAConsole, ShowsTheMessageOfABuildStoppedByControlC) {
    const fs::path source = folder_ / fs::u8path(kName + ".tsv");
    writeBytes(source, "apple\ta fruit\n");
    const fs::path out = folder_ / fs::u8path(kName);
    ToolProcess tool;
    ASSERT_TRUE(
        start(tool, {"build", "--tsv", source.u8string(), "--out", out.u8string()}, "writing"));
    // This test ignores the event from now on (it comes on a thread of its
    // own, at any time); the tool, started before, does not.
    SetConsoleCtrlHandler(nullptr, TRUE);
    EXPECT_TRUE(GenerateConsoleCtrlEvent(CTRL_C_EVENT, 0)) << GetLastError();
    ToolRun run = waitForTool(tool);
    EXPECT_EQ(run.status, static_cast<int>(STATUS_CONTROL_C_EXIT));
    EXPECT_THAT(screenLines(),
                Contains("wordquill-words build: stopped; " + out.u8string() + " was not created"));
    EXPECT_FALSE(fs::exists(out));
}

}  // namespace
