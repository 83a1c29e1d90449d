// A dictionary pack in the real Wordquill.exe under Wine, run under the
// locale of its own code page (UTF-8 included) or of another one: the meaning
// box, read back as Unicode, held against the source's own text of the
// entry. CTest gives each run its pack, word and locale in the environment
// (see tests/windows/CMakeLists.txt, which takes them from packaging/packs.tsv
// and the tables of languages and code pages).
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <windows.h>

#include <set>
#include <string>
#include <vector>

#include "res/resource_ids.h"
#include "tests/support/windows_text.h"
#include "tests/windows/dictd_source.h"
#include "tests/windows/program_harness.h"
#include "tests/windows/test_folder.h"

namespace {

using testing::Contains;

struct PackCase {
    std::string folder;        // the built pack, as a user unpacks it: README.txt and words
    std::string source;        // the dictd index it was built from
    std::string word;          // an ordinary word to look up
    UINT packCodePage = 0;     // the code page of its word files
    UINT windowsCodePage = 0;  // the ANSI code page the locale must give
};

std::string environment(const char* name) {
    char value[1024];
    DWORD length = GetEnvironmentVariableA(name, value, sizeof value);
    return length > 0 && length < sizeof value ? std::string(value, length) : std::string();
}

bool readCase(PackCase& pack) {
    pack.folder = environment("WORDQUILL_TEST_PACK_FOLDER");
    pack.source = environment("WORDQUILL_TEST_PACK_SOURCE");
    pack.word = environment("WORDQUILL_TEST_PACK_WORD");
    pack.packCodePage =
        static_cast<UINT>(atoi(environment("WORDQUILL_TEST_PACK_CODE_PAGE").c_str()));
    pack.windowsCodePage = codePageOfTheRun();
    return !pack.folder.empty() && !pack.source.empty() && !pack.word.empty() &&
           pack.packCodePage != 0 && pack.windowsCodePage != 0;
}

std::vector<std::wstring> splitLines(const std::wstring& text, const std::wstring& lineBreak) {
    std::vector<std::wstring> lines;
    std::size_t start = 0;
    for (;;) {
        std::size_t end = text.find(lineBreak, start);
        lines.push_back(text.substr(start, end - start));
        if (end == std::wstring::npos) return lines;
        start = end + lineBreak.size();
    }
}

bool isBlank(const std::wstring& line) {
    return line.find_first_not_of(L" \t\r") == std::wstring::npos;
}

// The lines of a source definition that the pack's code page holds whole, as
// a window under windowsCodePage shows their bytes; blank lines left out.
std::vector<std::wstring> showableLines(const std::string& utf8, UINT packCodePage,
                                        UINT windowsCodePage) {
    std::vector<std::wstring> shown;
    for (std::wstring line : splitLines(wideOfCodePage(CP_UTF8, utf8), L"\n")) {
        if (!line.empty() && line.back() == L'\r') line.pop_back();
        std::string bytes;
        if (!isBlank(line) && encodeWhole(packCodePage, line, bytes))
            shown.push_back(wideOfCodePage(windowsCodePage, bytes));
    }
    return shown;
}

// want's lines are lines of have, in the same order.
testing::AssertionResult holdsInOrder(const std::vector<std::wstring>& have,
                                      const std::vector<std::wstring>& want) {
    std::size_t at = 0;
    for (const std::wstring& line : want) {
        while (at < have.size() && have[at] != line) ++at;
        if (at == have.size()) {
            std::string shown;
            for (const std::wstring& other : have) shown += "\n  " + codePageOfWide(CP_UTF8, other);
            return testing::AssertionFailure()
                   << "the meaning box lacks the source's line \"" << codePageOfWide(CP_UTF8, line)
                   << "\" (or has it out of order); "
                   << "it shows:" << shown;
        }
        ++at;
    }
    return testing::AssertionSuccess();
}

std::size_t questionMarks(const std::wstring& text) {
    std::size_t count = 0;
    for (wchar_t c : text) count += c == L'?';
    return count;
}

class PackWindow : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(readCase(pack_)) << "run by CTest, which sets WORDQUILL_TEST_PACK_FOLDER, "
                                        "_SOURCE, _WORD, _CODE_PAGE and "
                                        "WORDQUILL_TEST_WINDOWS_CODE_PAGE";
        // The locale took: Wine gave this process, and so the program it
        // starts, the code page the case is about.
        ASSERT_EQ(GetACP(), pack_.windowsCodePage);
        if (GetFileAttributesA(hostPath(pack_.source).c_str()) == INVALID_FILE_ATTRIBUTES)
            GTEST_SKIP() << pack_.source << " is not installed";
        std::string error;
        ASSERT_TRUE(readDictdDefinitions(hostPath(pack_.source), pack_.word, definitions_, error))
            << error;
        ASSERT_FALSE(definitions_.empty()) << pack_.source << " has no entry " << pack_.word;
        for (const std::string& text : definitions_) source_ += wideOfCodePage(CP_UTF8, text);
    }
    void TearDown() override { stopProgram(program_); }

    // Starts the program in the pack's folder, types word and selects it.
    // Returns the meaning box's text, or sets a failure.
    void lookUp(const std::string& word, std::wstring& meaning) {
        if (!program_.started) {
            ASSERT_TRUE(startProgram(program_, hostPath(pack_.folder)));
            window_ = waitForWindow(program_, "WQUILWND");
            ASSERT_NE(window_, nullptr) << "the main window did not come";
            // The window is there, hidden, while it loads the dictionary; the
            // program shows it once the whole of it is loaded.
            ASSERT_TRUE(waitUntil([&] { return IsWindowVisible(window_) != FALSE; }))
                << "the main window was never shown";
        }
        setWindowText(GetDlgItem(window_, IDC_WORD), word);
        HWND list = GetDlgItem(window_, IDC_WORD_LIST);
        std::vector<std::string> items = listBoxItems(list);
        int index = -1;
        for (std::size_t i = 0; i < items.size() && index < 0; ++i) {
            if (items[i] == word) index = static_cast<int>(i);
        }
        ASSERT_GE(index, 0) << word << " is not in the list";
        SendMessageW(list, LB_SETCURSEL, static_cast<WPARAM>(index), 0);
        SendMessageW(window_, WM_COMMAND, MAKEWPARAM(IDC_WORD_LIST, LBN_SELCHANGE),
                     reinterpret_cast<LPARAM>(list));
        meaning = wideWindowText(GetDlgItem(window_, IDC_MEANING));
    }

    void expectClosesWithZero() {
        closeWindow(window_);
        DWORD exitCode = 1;
        ASSERT_TRUE(waitForExit(program_, exitCode)) << "the program did not end when closed";
        EXPECT_EQ(exitCode, 0u);
    }

    PackCase pack_;
    std::vector<std::string> definitions_;
    std::wstring source_;  // all of word's definitions, as Unicode
    RunningProgram program_;
    HWND window_ = nullptr;
};

// Under the setting the pack's README asks for, every line of the source
// that the code page can hold arrives as itself, letters of the language
// included, and the window adds no "?" and no character of its own.
TEST_F(PackWindow, ShowsTheSourceTextUnderItsOwnCodePage) {
    ASSERT_EQ(pack_.packCodePage, pack_.windowsCodePage) << "a case of the matching setting";
    std::wstring meaning;
    ASSERT_NO_FATAL_FAILURE(lookUp(pack_.word, meaning));
    std::vector<std::wstring> shown = splitLines(meaning, L"\r\n");

    bool beyondAscii = false;
    for (const std::string& definition : definitions_) {
        std::vector<std::wstring> wanted =
            showableLines(definition, pack_.packCodePage, pack_.windowsCodePage);
        for (const std::wstring& line : wanted) {
            for (wchar_t c : line) beyondAscii = beyondAscii || c > 0x7F;
        }
        EXPECT_TRUE(holdsInOrder(shown, wanted));
    }
    ASSERT_TRUE(beyondAscii)
        << pack_.word << " shows no letter beyond ASCII: it proves nothing about the code page";
    EXPECT_LE(questionMarks(meaning), questionMarks(source_));
    std::set<wchar_t> sourceCharacters(source_.begin(), source_.end());
    for (wchar_t c : meaning) {
        if (c > 0x7F) {
            EXPECT_EQ(sourceCharacters.count(c), 1u) << "U+" << std::hex << int(c);
        }
    }
    expectClosesWithZero();
}

// Under another setting the letters beyond ASCII show as that code page's
// characters of the same bytes, and the program goes on answering.
TEST_F(PackWindow, StillAnswersUnderAnotherCodePage) {
    ASSERT_NE(pack_.packCodePage, pack_.windowsCodePage) << "a case of the wrong setting";
    std::wstring meaning;
    ASSERT_NO_FATAL_FAILURE(lookUp(pack_.word, meaning));
    std::vector<std::wstring> shown = splitLines(meaning, L"\r\n");
    for (const std::string& definition : definitions_) {
        EXPECT_TRUE(holdsInOrder(
            shown, showableLines(definition, pack_.packCodePage, pack_.windowsCodePage)));
    }

    // It goes on answering: a shorter prefix lists the word among others.
    std::string prefix = pack_.word.substr(0, 2);
    setWindowText(GetDlgItem(window_, IDC_WORD), prefix);
    std::vector<std::string> items = listBoxItems(GetDlgItem(window_, IDC_WORD_LIST));
    EXPECT_GT(items.size(), 1u);
    EXPECT_THAT(items, Contains(pack_.word));
    expectClosesWithZero();
}

// The locale CTest gives this process is one under which Wine runs programs
// in the code page the tables of languages and code pages name for it.
TEST(Locale, GivesItsCodePage) {
    const UINT expected = codePageOfTheRun();
    ASSERT_NE(expected, 0u) << "run by CTest, which sets WORDQUILL_TEST_WINDOWS_CODE_PAGE";
    EXPECT_EQ(GetACP(), expected) << "under the locale " << environment("WORDQUILL_LOCALE");
}

}  // namespace
