// Wordquill.exe opens words\a.txt to z.txt relative to the folder it starts
// in, with the ANSI functions of the C library: the folder's own name never
// passes through the ANSI code page. A folder named in letters of that code
// page is found, started as a batch file starts it (CTest runs these under
// the locales of code pages 1250, 1251 and 1253 too), and so is one named in
// letters it cannot hold, started as Explorer starts it, in UTF-16.
#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <string>
#include <vector>

#include "res/resource_ids.h"
#include "tests/support/own_folder.h"
#include "tests/support/windows_text.h"
#include "tests/windows/program_harness.h"
#include "tests/windows/test_folder.h"
#include "tests/windows/watched_run.h"

namespace fs = std::filesystem;

namespace {

// A name in letters of the ANSI code page beyond ASCII.
std::wstring nameOfTheAnsiCodePage() {
    switch (GetACP()) {
        case 1250:
            return L"s\u0142ownik \u017C\u00F3\u0142\u0107";  // słownik żółć
        case 1251:
            return L"\u0441\u043B\u043E\u0432\u0430\u0440\u044C";  // словарь
        case 1253:
            return L"\u03BB\u03B5\u03BE\u03B9\u03BA\u03CC";  // λεξικό
        default:
            return L"dictionnaire \u00E9t\u00E9";
    }
}

class ProgramFolder : public testing::Test {
  protected:
    void SetUp() override {
        if (const unsigned page = codePageOfTheRun()) {
            ASSERT_EQ(GetACP(), page);
        }
        own_ = makeOwnFolder();
    }

    void TearDown() override {
        stopProgram(program_);
        removeOwnFolder(own_);
    }

    // The folder own_\name with a words folder in it, its files written
    // under a plain name first and the folder then named in UTF-16.
    fs::path makeFolder(const std::wstring& name) {
        writeWords((own_ / "plain").string(), {{'q', {{"quill", "a pen made from a feather"}}}});
        fs::path folder = own_ / fs::path(name);
        EXPECT_TRUE(MoveFileW((own_ / "plain").c_str(), folder.c_str())) << GetLastError();
        return folder;
    }

    // The program finds its words there: typing "qui" lists "quill", and it
    // ends with 0 once closed.
    void expectWordsFound() {
        HWND window = waitForShownWindow(program_, "WQUILWND");
        ASSERT_NE(window, nullptr) << "no main window (\"Importing Words Failed\"?)";
        typeWord(window, "qui");
        EXPECT_EQ(listBoxItems(GetDlgItem(window, IDC_WORD_LIST)),
                  std::vector<std::string>{"quill"});
        closeWindow(window);
        DWORD exitCode = 1;
        ASSERT_TRUE(waitForExit(program_, exitCode));
        EXPECT_EQ(exitCode, 0u);
    }

    fs::path own_;
    RunningProgram program_;
};

TEST_F(ProgramFolder, NamedInLettersOfTheAnsiCodePageIsFound) {
    const std::wstring name = nameOfTheAnsiCodePage();
    std::string ansi;
    ASSERT_TRUE(encodeWhole(CP_ACP, (own_ / fs::path(name)).native(), ansi));
    makeFolder(name);
    ASSERT_TRUE(startProgram(program_, ansi));
    expectWordsFound();
}

TEST_F(ProgramFolder, NamedInLettersTheAnsiCodePageLacksIsFound) {
    // "辞書 слова λέξεις": Japanese, which no code page of these holds, with
    // Russian and Greek.
    const std::wstring name =
        L"\u8F9E\u66F8 \u0441\u043B\u043E\u0432\u0430 \u03BB\u03AD\u03BE\u03B5\u03B9\u03C2";
    std::string ansi;
    ASSERT_FALSE(encodeWhole(CP_ACP, name, ansi));
    const fs::path folder = makeFolder(name);
    ASSERT_TRUE(startProgramFile(program_, programPath(), folder.native()));
    expectWordsFound();
}

}  // namespace
