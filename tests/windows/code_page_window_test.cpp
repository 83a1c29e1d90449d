// A dictionary pack in the real Wordquill.exe under Wine, run under the
// locale of its own code page (UTF-8 included) or of another one: the meaning
// box, read back as Unicode, held against the source's own text of the
// entry. CTest gives each run its pack, word and locale in the environment
// (see tests/windows/CMakeLists.txt, which takes them from packaging/packs.tsv
// and the tables of languages and code pages).
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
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
using testing::HasSubstr;

struct PackCase {
    std::string name;                // as packaging/packs.tsv names it
    std::string folder;              // the built pack, as a user unpacks it: README.txt and words
    std::string source;              // the dictd index it was built from
    std::vector<std::string> words;  // ordinary words to look up, as a user types them
    std::string romanisation;        // the one its headwords are filed under, or "-"
    UINT packCodePage = 0;           // the code page of its word files
    UINT windowsCodePage = 0;        // the ANSI code page the locale must give

    // Each headword is filed under its romanised forms, each followed by a
    // space and the headword as the source spells it ("tokyo 東京").
    bool romanised() const { return romanisation != "-"; }
    // The sources give each Japanese form written with kanji a pronunciation
    // that is a machine reading of the kanji's names; the pack leaves those
    // out of an entry's first line.
    bool dropsKanjiPronunciations() const { return romanisation == "japanese"; }
};

std::string environment(const char* name) {
    char value[1024];
    DWORD length = GetEnvironmentVariableA(name, value, sizeof value);
    return length > 0 && length < sizeof value ? std::string(value, length) : std::string();
}

std::vector<std::string> wordsOf(const std::string& text) {
    std::vector<std::string> words;
    std::size_t start = 0;
    while ((start = text.find_first_not_of(' ', start)) != std::string::npos) {
        std::size_t end = text.find(' ', start);
        words.push_back(text.substr(start, end - start));
        start = end;
    }
    return words;
}

bool readCase(PackCase& pack) {
    pack.name = environment("WORDQUILL_TEST_PACK_NAME");
    pack.folder = environment("WORDQUILL_TEST_PACK_FOLDER");
    pack.source = environment("WORDQUILL_TEST_PACK_SOURCE");
    pack.words = wordsOf(environment("WORDQUILL_TEST_PACK_WORD"));
    pack.romanisation = environment("WORDQUILL_TEST_PACK_ROMANISATION");
    pack.packCodePage =
        static_cast<UINT>(atoi(environment("WORDQUILL_TEST_PACK_CODE_PAGE").c_str()));
    pack.windowsCodePage = codePageOfTheRun();
    return !pack.name.empty() && !pack.folder.empty() && !pack.source.empty() &&
           !pack.words.empty() && !pack.romanisation.empty() && pack.packCodePage != 0 &&
           pack.windowsCodePage != 0;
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

// The pronunciations of a line, each "/.../", and the text outside them.
struct Pronunciations {
    std::size_t count = 0;
    std::size_t ofKanjiForms = 0;  // those that follow a form written with kanji
    std::wstring outside;          // the text outside them, without its white space
};

bool isKanji(wchar_t c) {
    return (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) ||
           (c >= 0xF900 && c <= 0xFAFF) || c == 0x3005 ||
           (c >= 0xD840 && c <= 0xD8BF);  // the high surrogates of planes 2 and 3
}

Pronunciations pronunciationsOf(const std::wstring& line) {
    Pronunciations found;
    std::size_t at = 0;
    for (;;) {
        std::size_t open = line.find(L'/', at);
        std::size_t close = open == std::wstring::npos ? open : line.find(L'/', open + 1);
        std::wstring before = line.substr(at, close == std::wstring::npos ? close : open - at);
        for (wchar_t c : before) {
            if (c != L' ' && c != L'\t') found.outside += c;
        }
        if (close == std::wstring::npos) return found;
        ++found.count;
        bool kanji = false;
        for (wchar_t c : before) kanji = kanji || isKanji(c);
        found.ofKanjiForms += kanji;
        at = close + 1;
    }
}

// A line of the source that the window must show: as itself, or, where the
// code page lacks some of its pronunciations' symbols (the pack writes those
// in X-SAMPA) or the pack leaves some of them out, as its text outside them
// with the pronunciations the pack keeps.
struct WantedLine {
    std::wstring text;  // as the window shows it, or its text outside pronunciations
    bool outsidePronunciations = false;
    std::size_t pronunciations = 0;  // the shown line's, where outsidePronunciations
};

bool shows(const std::wstring& shown, const WantedLine& wanted) {
    if (!wanted.outsidePronunciations) return shown == wanted.text;
    Pronunciations found = pronunciationsOf(shown);
    return found.outside == wanted.text && found.count == wanted.pronunciations;
}

std::string describe(const WantedLine& line) {
    std::string text = "\"" + codePageOfWide(CP_UTF8, line.text) + "\"";
    if (line.outsidePronunciations)
        text += " outside " + std::to_string(line.pronunciations) + " pronunciation(s)";
    return text;
}

// The lines of a source definition that the pack's code page holds whole, or
// holds outside their pronunciations, as a window under windowsCodePage shows
// them; blank lines left out. Its first line loses the pronunciations of
// kanji forms where the pack drops them.
std::vector<WantedLine> showableLines(const std::string& utf8, const PackCase& pack) {
    std::vector<WantedLine> shown;
    bool first = true;
    for (std::wstring line : splitLines(wideOfCodePage(CP_UTF8, utf8), L"\n")) {
        if (!line.empty() && line.back() == L'\r') line.pop_back();
        if (isBlank(line)) continue;
        Pronunciations found = pronunciationsOf(line);
        const std::size_t dropped =
            first && pack.dropsKanjiPronunciations() ? found.ofKanjiForms : 0;
        first = false;
        std::string bytes;
        if (dropped == 0 && encodeWhole(pack.packCodePage, line, bytes)) {
            shown.push_back({wideOfCodePage(pack.windowsCodePage, bytes)});
        } else if (found.count > 0 && encodeWhole(pack.packCodePage, found.outside, bytes)) {
            shown.push_back(
                {wideOfCodePage(pack.windowsCodePage, bytes), true, found.count - dropped});
        }
    }
    return shown;
}

std::string shownText(const std::vector<std::wstring>& lines) {
    std::string text;
    for (const std::wstring& line : lines) text += "\n  " + codePageOfWide(CP_UTF8, line);
    return text;
}

// want's lines are lines of have, in the same order.
testing::AssertionResult holdsInOrder(const std::vector<std::wstring>& have,
                                      const std::vector<WantedLine>& want) {
    std::size_t at = 0;
    for (const WantedLine& line : want) {
        while (at < have.size() && !shows(have[at], line)) ++at;
        if (at == have.size()) {
            return testing::AssertionFailure()
                   << "the meaning box lacks the source's line " << describe(line)
                   << " (or has it out of order); it shows:" << shownText(have);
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

// An item of the list that a typed word finds as its own, and the source's
// headword it stands for (UTF-8).
struct ListedWord {
    int index = -1;
    std::wstring item;
    std::string headword;
};

// The items that list word as a user typed it: the word itself; in a
// romanised pack each "WORD SPELLING", whose spelling, in the letters of
// another script, is the headword. The list shows the pack's bytes in the
// windows code page; the headword is those bytes read in the pack's.
std::vector<ListedWord> itemsOf(const std::vector<std::wstring>& items, const std::string& word,
                                const PackCase& pack) {
    std::vector<ListedWord> listed;
    const std::wstring typed = wideOfCodePage(pack.windowsCodePage, word);
    for (std::size_t i = 0; i < items.size(); ++i) {
        std::string headword;
        if (!pack.romanised()) {
            if (items[i] != typed) continue;
            headword = word;
        } else {
            const std::wstring& item = items[i];
            if (item.size() <= typed.size() + 1 || item.compare(0, typed.size(), typed) != 0 ||
                item[typed.size()] != L' ')
                continue;
            std::string spelling =
                codePageOfWide(pack.windowsCodePage, item.substr(typed.size() + 1));
            if (static_cast<unsigned char>(spelling[0]) < 0x80) continue;
            headword = codePageOfWide(CP_UTF8, wideOfCodePage(pack.packCodePage, spelling));
        }
        listed.push_back({static_cast<int>(i), items[i], headword});
    }
    return listed;
}

// The first form in another script that a definition's first line names: its
// text from the first character beyond ASCII up to a pronunciation, a comma,
// a note or the line's end ("東京" of " [news1]  東京 /…/,  とうきょう /…/").
std::wstring firstFormOf(const std::string& definition) {
    std::wstring line = splitLines(wideOfCodePage(CP_UTF8, definition), L"\n")[0];
    std::size_t start = 0;
    while (start < line.size() && line[start] <= 0x7F) ++start;
    std::size_t end = line.find_first_of(L"/,<([\r", start);
    std::wstring form = line.substr(start, end == std::wstring::npos ? end : end - start);
    while (!form.empty() && (form.back() == L' ' || form.back() == L'\t')) form.pop_back();
    return form;
}

// A romanised item shows its headword as the entry's first line spells it
// first.
testing::AssertionResult spelledFirst(const ListedWord& item,
                                      const std::vector<std::string>& definitions) {
    const std::wstring headword = wideOfCodePage(CP_UTF8, item.headword);
    std::string firsts;
    for (const std::string& definition : definitions) {
        std::wstring first = firstFormOf(definition);
        if (first == headword) return testing::AssertionSuccess();
        firsts += " \"" + codePageOfWide(CP_UTF8, first) + "\"";
    }
    return testing::AssertionFailure()
           << "the list's \"" << codePageOfWide(CP_UTF8, item.item) << "\" shows " << item.headword
           << ", which no entry of it spells first; they spell" << firsts;
}

// A romanised pack's word as a user types it and a spelling its list must
// show for it, each resting on a rule of the romanisation: the other items
// of the typed form would not notice the rule lost. Each word is one of the
// pack's words in packaging/packs.tsv, which the test types.
struct ListedSpelling {
    const char* pack;
    const char* typed;
    const char* spelling;  // UTF-8, as the list shows it after the typed form
    const char* reading;   // UTF-8, the kana the entry is read in, or null
};

const ListedSpelling kListedSpellings[] = {
    // αυ as af before a voiceless consonant, χ ch, ω o.
    {"ell-eng", "efcharisto", "ευχαριστώ", nullptr},
    // Three words of one form, each an item of its own.
    {"ell-eng", "politis", "πολίτης", nullptr},
    {"ell-eng", "politis", "πολίτις", nullptr},
    {"ell-eng", "politis", "πωλητής", nullptr},
    // Long vowels written once; and the kana spelled out as a keyboard takes
    // them.
    {"jpn-eng", "tokyo", "東京", "とうきょう"},
    {"jpn-eng", "toukyou", "東京", "とうきょう"},
    // The greeting read こんにちは, its は a particle, as spoken: wa. Its
    // misspelling こんにちわ is konnichiwa by its letters alone.
    {"jpn-eng", "konnichiwa", "今日は", "こんにちは"},
    // ш ћ typed s c, their marks folded.
    {"srp-eng", "secer", "шећер", nullptr},
    // The digraphs typed for the marked letters of Macedonian: ќ kj, ч ch.
    {"mkd-bul", "kukja", "куќа", nullptr},
    {"mkd-bul", "pricheka", "причека", nullptr},
};

std::vector<ListedSpelling> listedSpellingsOf(const std::string& pack) {
    std::vector<ListedSpelling> rows;
    for (const ListedSpelling& row : kListedSpellings) {
        if (row.pack == pack) rows.push_back(row);
    }
    return rows;
}

class PackWindow : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(readCase(pack_)) << "run by CTest, which sets WORDQUILL_TEST_PACK_NAME, "
                                        "_FOLDER, _SOURCE, _WORD, _ROMANISATION, _CODE_PAGE and "
                                        "WORDQUILL_TEST_WINDOWS_CODE_PAGE";
        // The locale took: Wine gave this process, and so the program it
        // starts, the code page the case is about.
        ASSERT_EQ(GetACP(), pack_.windowsCodePage);
        if (GetFileAttributesA(hostPath(pack_.source).c_str()) == INVALID_FILE_ATTRIBUTES)
            GTEST_SKIP() << pack_.source << " is not installed";
    }
    void TearDown() override { stopProgram(program_); }

    // Starts the program in the pack's folder and types word. Returns the
    // list's items that are word's own, each with its source definitions, or
    // sets a failure.
    void type(const std::string& word, std::vector<ListedWord>& listed,
              std::vector<std::vector<std::string>>& definitions) {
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
        std::vector<std::wstring> items = wideListBoxItems(GetDlgItem(window_, IDC_WORD_LIST));
        listed = itemsOf(items, word, pack_);
        ASSERT_FALSE(listed.empty())
            << word << " lists no item of its own; the list:" << shownText(items);
        std::vector<std::string> headwords;
        for (const ListedWord& item : listed) headwords.push_back(item.headword);
        std::string error;
        ASSERT_TRUE(readDictdDefinitions(hostPath(pack_.source), headwords, definitions, error))
            << error;
        for (std::size_t i = 0; i < listed.size(); ++i) {
            ASSERT_FALSE(definitions[i].empty())
                << "the list's \"" << codePageOfWide(CP_UTF8, listed[i].item) << "\" names "
                << listed[i].headword << ", which " << pack_.source << " lacks";
        }
    }

    // Selects the list's item as a user's click does; returns the meaning
    // box's text.
    std::wstring select(const ListedWord& item) {
        HWND list = GetDlgItem(window_, IDC_WORD_LIST);
        SendMessageW(list, LB_SETCURSEL, static_cast<WPARAM>(item.index), 0);
        SendMessageW(window_, WM_COMMAND, MAKEWPARAM(IDC_WORD_LIST, LBN_SELCHANGE),
                     reinterpret_cast<LPARAM>(list));
        return wideWindowText(GetDlgItem(window_, IDC_MEANING));
    }

    // The meaning shows the source's lines of the headword: of each of its
    // definitions, which merged into one word; in a romanised pack, of one of
    // them at least, since the headword's others may be filed under other
    // romanised forms.
    testing::AssertionResult showsDefinitions(const std::wstring& meaning,
                                              const std::vector<std::string>& definitions) {
        std::vector<std::wstring> shown = splitLines(meaning, L"\r\n");
        testing::AssertionResult held = testing::AssertionSuccess();
        for (const std::string& definition : definitions) {
            testing::AssertionResult one = holdsInOrder(shown, showableLines(definition, pack_));
            if (pack_.romanised() && one) return one;
            if (!one) held = one;
        }
        return held;
    }

    // The list shows each spelling of the table that word must list, and the
    // entry of one read in kana names that reading.
    void expectSpellings(const std::string& word, const std::vector<ListedWord>& listed) {
        for (const ListedSpelling& row : listedSpellingsOf(pack_.name)) {
            if (word != row.typed) continue;
            auto item = std::find_if(listed.begin(), listed.end(), [&](const ListedWord& one) {
                return one.headword == row.spelling;
            });
            if (item == listed.end()) {
                std::vector<std::wstring> items;
                for (const ListedWord& one : listed) items.push_back(one.item);
                ADD_FAILURE() << word << " does not list " << row.spelling
                              << "; its items:" << shownText(items);
                continue;
            }
            if (row.reading != nullptr) {
                EXPECT_THAT(select(*item), HasSubstr(wideOfCodePage(CP_UTF8, row.reading)))
                    << row.spelling << " read " << row.reading;
            }
        }
    }

    void expectClosesWithZero() {
        closeWindow(window_);
        DWORD exitCode = 1;
        ASSERT_TRUE(waitForExit(program_, exitCode)) << "the program did not end when closed";
        EXPECT_EQ(exitCode, 0u);
    }

    PackCase pack_;
    RunningProgram program_;
    HWND window_ = nullptr;
};

// Under the setting the pack's README asks for, every line of the source
// that the code page can hold arrives as itself, letters of the language
// included, and the window adds no "?" and no character of its own. A
// romanised pack lists each headword of the typed form with its spelling.
TEST_F(PackWindow, ShowsTheSourceTextUnderItsOwnCodePage) {
    ASSERT_EQ(pack_.packCodePage, pack_.windowsCodePage) << "a case of the matching setting";
    for (const ListedSpelling& row : listedSpellingsOf(pack_.name)) {
        ASSERT_THAT(pack_.words, Contains(std::string(row.typed)))
            << "packaging/packs.tsv gives " << pack_.name << " no word " << row.typed;
    }
    for (const std::string& word : pack_.words) {
        std::vector<ListedWord> listed;
        std::vector<std::vector<std::string>> definitions;
        ASSERT_NO_FATAL_FAILURE(type(word, listed, definitions));
        expectSpellings(word, listed);
        for (std::size_t i = 0; i < listed.size(); ++i) {
            SCOPED_TRACE("typed " + word + ", selected " + codePageOfWide(CP_UTF8, listed[i].item));
            const std::wstring meaning = select(listed[i]);
            EXPECT_TRUE(showsDefinitions(meaning, definitions[i]));
            if (pack_.romanised()) {
                EXPECT_TRUE(spelledFirst(listed[i], definitions[i]));
            }

            std::wstring source;
            bool beyondAscii = false;
            for (const std::string& definition : definitions[i]) {
                source += wideOfCodePage(CP_UTF8, definition);
                for (const WantedLine& line : showableLines(definition, pack_)) {
                    for (wchar_t c : line.text) beyondAscii = beyondAscii || c > 0x7F;
                }
            }
            EXPECT_TRUE(beyondAscii)
                << "it shows no letter beyond ASCII: it proves nothing about the code page";
            EXPECT_LE(questionMarks(meaning), questionMarks(source));
            std::set<wchar_t> sourceCharacters(source.begin(), source.end());
            for (wchar_t c : meaning) {
                if (c > 0x7F) {
                    EXPECT_EQ(sourceCharacters.count(c), 1u) << "U+" << std::hex << int(c);
                }
            }
        }
    }
    expectClosesWithZero();
}

// Under another setting the letters beyond ASCII show as that code page's
// characters of the same bytes, and the program goes on answering.
TEST_F(PackWindow, StillAnswersUnderAnotherCodePage) {
    ASSERT_NE(pack_.packCodePage, pack_.windowsCodePage) << "a case of the wrong setting";
    const std::string& word = pack_.words[0];
    std::vector<ListedWord> listed;
    std::vector<std::vector<std::string>> definitions;
    ASSERT_NO_FATAL_FAILURE(type(word, listed, definitions));
    for (std::size_t i = 0; i < listed.size(); ++i)
        EXPECT_TRUE(showsDefinitions(select(listed[i]), definitions[i]));

    // It goes on answering: a shorter prefix lists the word among others.
    std::string prefix = word.substr(0, 2);
    setWindowText(GetDlgItem(window_, IDC_WORD), prefix);
    std::vector<std::wstring> items = wideListBoxItems(GetDlgItem(window_, IDC_WORD_LIST));
    EXPECT_GT(items.size(), 1u);
    EXPECT_THAT(items, Contains(listed[0].item));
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
