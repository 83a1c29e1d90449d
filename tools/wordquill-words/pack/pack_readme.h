#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "text/romanisation.h"

#include "pack/pack_tables.h"

// A dictionary pack's README.txt: what the pack needs of Windows, how its
// words are typed and what became of its text, made from the tables and
// from what the build did. Each section is a free function of plain data
// with a table test of its own (tests/tools/pack_readme_test.cpp).

// What the pack is, from the tables and the command line.
struct PackDescription {
    std::string title;                           // "English-German"
    std::string version;                         // of Wordquill: "1.0"
    std::string programZip;                      // the ZIP Wordquill.exe comes in
    std::string sourceName;                      // "the dictd dictionary freedict-eng-deu.index"
    std::string package;                         // the Debian package it comes from, "" for none
    std::vector<const PackLanguage*> languages;  // the headwords' first
    std::string letters;  // letters beyond its languages' that its text needs
    const PackCodePage* codePage = nullptr;
    // For a UTF-8 pack, the code page that would hold its letters all the
    // same (packCodePageFor), or nullptr where none does.
    const PackCodePage* holdingCodePage = nullptr;
    std::string noticeFile;                 // the source's own: "INFO.txt", "" for none
    std::vector<std::string> licenseFiles;  // "COPYRIGHT.txt", "GPL-2.txt", ...
    std::string licenseSentence;            // the record's license, "" when it names none so
};

// What the build did, as its report counts it.
struct PackFigures {
    std::uint64_t entries = 0;  // the words of the word files
    std::size_t folded = 0;     // headwords typed with the base letter of their first letter
    std::vector<std::pair<std::string, std::string>> foldedExamples;  // as typed, as spelled
    std::size_t apostrophes = 0;  // headwords typed without their leading apostrophe
    std::pair<std::string, std::string> apostropheExample;  // as typed, as spelled; "" for none
    std::size_t spacesJoined = 0;     // headwords typed with one space for a run of them
    std::string spacesJoinedExample;  // as typed; "" for none
    std::size_t plainMarks = 0;       // headwords typed with their typographic marks plain
    std::vector<std::pair<std::string, std::string>> plainMarkExamples;  // as typed, as spelled
    bool irregularFormsAsked = false;
    std::size_t irregularForms = 0;  // entries of WordNet's forms
    std::size_t skipped = 0;         // headwords that cannot be typed
    std::vector<std::string> skippedExamples;
    // What the code page could not hold (a UTF-8 pack has none of these).
    std::size_t baseLetters = 0;
    std::size_t unmappable = 0;
    std::size_t inXsampa = 0;
    std::size_t invalidUtf8 = 0;
    struct Repair {
        std::string from;
        std::string to;
        std::size_t times = 0;
    };
    std::vector<Repair> repairs;
    std::size_t hashes = 0;  // "#" written as "No."
    std::string key;  // the key to the X-SAMPA symbols written: "symbol TAB IPA TAB name" lines
    // Headwords of another script, filed under their romanised forms.
    Romanisation romanisation = Romanisation::kNone;
    std::size_t romanisedEntries = 0;
    std::size_t romanisedWords = 0;
    std::vector<std::pair<std::string, std::string>> romanisedExamples;  // typed, spelled
    std::size_t kanjiPronunciations = 0;  // left out of Japanese first lines
    // What the list shows.
    std::size_t merged = 0;            // entries merged into another typed alike
    std::size_t repeatsDropped = 0;    // of them, those whose meaning the other had already
    std::size_t wordsBeyondAscii = 0;  // words written with a byte beyond ASCII
    // A word the byte order lists first, and a word of the same start that it
    // lists after it; "" for none.
    std::pair<std::string, std::string> orderExample;
};

// The Windows languages whose setting gives the pack's code page, its own
// languages first and English last ("Polish (Poland)", joined by " or "), ""
// for a UTF-8 pack or when none of its languages has one.
std::string packLanguageSetting(const PackDescription& pack);

// What the pack needs of Windows in a few words, for the README and the
// table of packs: "Polish (Poland), or another Central European language".
std::string packSettingSummary(const PackDescription& pack);

// The sections' paragraphs, for wrapParagraphs.
std::vector<std::string> settingParagraphs(const PackDescription& pack);
std::vector<std::string> typingParagraphs(const PackFigures& figures);
std::vector<std::string> listParagraphs(const PackFigures& figures);
std::vector<std::string> textParagraphs(const PackDescription& pack, const PackFigures& figures);
std::vector<std::string> licenseParagraphs(const PackDescription& pack);

// The section on pronunciations with the key, or "" when the key is empty.
// False, with problem set, for a line of the key that is not three fields.
bool pronunciationSection(const PackDescription& pack, std::string_view key, std::string& section,
                          std::string& problem);

// The whole README.txt, with line feeds (windowsText makes it the file).
bool packReadme(const PackDescription& pack, const PackFigures& figures, std::string& readme,
                std::string& problem);
