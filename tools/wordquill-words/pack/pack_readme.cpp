/*
 * Writes the README of a dictionary pack from its description and the figures of its build.
 * packReadme is the frame: it holds the headings and the fixed text, and between them sets the
 * paragraphs that the functions for the setting, the typing, the list, the text and the license
 * return, broken by wrapParagraphs to the width widthOf chose. Many sentences appear only when
 * their figure is above zero, so that a README tells of its own dictionary. The one step that can
 * fail, pronunciationSection, runs before anything is written. pack.codePage is read without a
 * check throughout and must not be null.
 */
#include "pack/pack_readme.h"

#include <algorithm>

#include "pack/pack_text.h"
#include "text/code_page.h"
#include "text/code_page_lookup.h"
#include "text/printable.h"
#include "text/white_space.h"

namespace {

// Decides between the two kinds of README: a pack in utf-8 needs the Beta box of Windows, one in a
// numbered code page needs the right system locale.
bool isUtf8(const PackDescription& pack) {
    return pack.codePage->codePage == "utf-8";
}

// The joint goes before each item but the first, so one item stands alone and no items give "".
std::string joined(const std::vector<std::string>& items, std::string_view joint) {
    std::string text;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) text += joint;
        text += items[i];
    }
    return text;
}

// The languages' names joined: "English and Hindi".
std::string languageNames(const PackDescription& pack) {
    std::vector<std::string> names;
    for (const PackLanguage* language : pack.languages) names.push_back(language->name);
    return joined(names, " and ");
}

// The pack's README is read in the fonts of its code page.
TextWidth widthOf(const PackDescription& pack) {
    // Only a numbered code page has a table to look at. For utf-8, for text that does not parse
    // and for a number without a table, the width stays kCharacters.
    CodePage page;
    const CodePageTable* table = parseCodePage(pack.codePage->codePage, page) && !page.keepUtf8
                                     ? findCodePageTable(page.number)
                                     : nullptr;
    if (table == nullptr) return TextWidth::kCharacters;
    // A pair keeps the bytes of its character as one number, so a single pair above 0xFF shows
    // that the page is double-byte: 0x41 fits in one byte, 0x82A0 does not.
    bool doubleByte = std::any_of(table->pairs, table->pairs + table->pairCount,
                                  [](const CodePagePair& pair) { return pair.bytes > 0xFF; });
    return doubleByte ? TextWidth::kDoubleByte : TextWidth::kCharacters;
}

}  // namespace

// Empty for utf-8, where the system locale does not matter, and also when no language of the pack
// is listed with its code page; packSettingSummary has a text for both cases.
std::string packLanguageSetting(const PackDescription& pack) {
    if (isUtf8(pack)) return "";
    const std::vector<const PackLanguage*> byNeed = languagesByNeed(pack.languages);
    std::vector<std::string> settings;
    for (const PackLanguage* language : byNeed) {
        // In a pack in code page 1253, a language listed with 1252 is left out: the setting named
        // for it would bring the wrong code page.
        if (language->codePage != pack.codePage->codePage || language->windowsLanguage.empty())
            continue;
        // Kurmanji and Turkish both ask for Turkish (Turkey).
        if (std::find(settings.begin(), settings.end(), language->windowsLanguage) ==
            settings.end())
            settings.push_back(language->windowsLanguage);
    }
    return joined(settings, " or ");
}

// With a numbered code page there are four cases: the languages' settings and others are joined by
// ", or "; either one alone stands for itself; and with neither, a dash fills the place, so that
// the summary is not left empty.
std::string packSettingSummary(const PackDescription& pack) {
    if (isUtf8(pack)) return "\"Beta: Use Unicode UTF-8 for worldwide language support\" ticked";
    std::string setting = packLanguageSetting(pack);
    const std::string& others = pack.codePage->others;
    if (setting.empty()) return others.empty() ? "-" : others;
    return others.empty() ? setting : setting + ", or " + others;
}

// The two branches give opposite advice on the Beta box, ticked for utf-8 and unticked for a
// numbered code page, because the box overrides the system locale for programs that are not
// Unicode. A change to the wording of one should be checked against the other.
std::vector<std::string> settingParagraphs(const PackDescription& pack) {
    const std::string& codePage = pack.codePage->codePage;
    std::vector<std::string> paragraphs;
    if (isUtf8(pack)) {
        std::string names = languageNames(pack);
        // The pack's own letters are named beside the languages, since they too can be what rules
        // a code page out.
        if (!pack.letters.empty()) names += " (" + pack.letters + ")";
        // holdingCodePage tells why the pack is in utf-8: null means that no one code page held
        // the letters; otherwise it is the page that would have done, and utf-8 was a choice.
        std::string why =
            pack.holdingCodePage == nullptr
                ? "since no one Windows code page holds all the letters of " + names
                : "as its maker chose, though Windows code page " + pack.holdingCodePage->codePage +
                      " (" + pack.holdingCodePage->name + ") holds all the letters of " + names;
        paragraphs = {
            "The word files are written in UTF-8, " + why +
                ". Wordquill shows them correctly only on Windows 10 (version 1903 or later) or "
                "Windows 11, with the box \"Beta: Use Unicode UTF-8 for worldwide language "
                "support\" ticked: it makes Windows run the programs that are not Unicode, such "
                "as Wordquill, in UTF-8. Windows asks to be restarted after the change. Windows "
                "XP, Vista, 7 and 8 have no such box: there the letters beyond A to Z show as "
                "other characters.",
            "The box is for every program that is not Unicode: one that needs a code page of its "
            "own shows its letters wrong while the box is ticked. Untick it again to go back.",
            "Where to find it: Control Panel, \"Clock and Region\", \"Region\", the "
            "\"Administrative\" tab, \"Change system locale...\". Or: Settings, \"Time & "
            "language\", \"Language & region\", \"Administrative language settings\", \"Change "
            "system locale...\". The setting \"Language for non-Unicode programs\" in the same "
            "window does not matter for this pack."};
    } else {
        // Taken from packSettingSummary so that the README and the summary name the same settings.
        // It lands in the middle of a sentence, so it must not end in a full stop.
        std::string setting = packSettingSummary(pack);
        if (!pack.codePage->othersNamed.empty()) setting += " (" + pack.codePage->othersNamed + ")";
        // Readers of a pack in 1252 mostly have nothing to change, so the word about a restart is
        // kept for the other code pages.
        std::string after = codePage == "1252"
                                ? "Most Windows in Western Europe and the Americas are set so "
                                  "already."
                                : "Windows asks to be restarted after the change.";
        paragraphs = {
            "The word files are written in Windows code page " + codePage + " (" +
                pack.codePage->name +
                "). Wordquill shows their letters correctly only when Windows runs the programs "
                "that are not Unicode in that code page, that is when the setting \"Language for "
                "non-Unicode programs\" (the system locale) is " +
                setting + ". " + after,
            "On Windows 10 and 11, leave the box \"Beta: Use Unicode UTF-8 for worldwide "
            "language support\" below that setting unticked: ticked, it makes Windows run such "
            "programs in UTF-8 instead, whatever the language, and the letters beyond A to Z "
            "show wrong.",
            "Where to find it: Control Panel, \"Clock and Region\" (or \"Region and Language\"), "
            "\"Region\", the \"Administrative\" tab, \"Change system locale...\". On Windows 10 "
            "and 11 also: Settings, \"Time & language\", \"Language & region\", "
            "\"Administrative language settings\". On Windows XP: Control Panel, \"Regional and "
            "Language Options\", the \"Advanced\" tab.",
            "Under another setting the program works just the same, but the letters beyond A to "
            "Z show as other characters."};
    }
    // Gathered before anything is added, so that the heading is left out when no language has a
    // note. They follow either branch, in the order of pack.languages.
    std::vector<std::string> notes;
    for (const PackLanguage* language : pack.languages) {
        if (!language->note.empty()) notes.push_back("- " + language->name + ": " + language->note);
    }
    if (!notes.empty()) {
        paragraphs.push_back("Of its languages:");
        paragraphs.insert(paragraphs.end(), notes.begin(), notes.end());
    }
    return paragraphs;
}

namespace {

// What a romanised pack's README says of its script: its name, the standard
// and its rules, and the same in the script's language.
struct RomanisedScript {
    // What scriptOf searches by. The first row that matches is used, so a second row for the same
    // value would have no effect.
    Romanisation romanisation;
    // Stands after "written in " and before a comma in the first paragraph, so it takes no full
    // stop.
    const char* script;
    // The letters, where there are some, are added straight after it together with a full stop;
    // where there are none, it must end its own sentence.
    const char* standard;  // before the table of letters, if any
    // Each becomes a paragraph of its own, in this order; may be empty.
    std::vector<const char*> rules;
    // nullptr leaves the paragraph out.
    const char* inItsLanguage;
};

// Text beyond ASCII is written as escapes of its UTF-8 bytes, so it does not depend on the
// encoding the compiler takes the source to be in. A hex escape swallows all the hex digits that
// follow it: a digit or a letter a to f that comes straight after one must begin a new literal, or
// the bytes change.
const RomanisedScript kScripts[] = {
    {Romanisation::kGreek,
     "Greek letters",
     "The letters are written by ELOT 743, the Greek standard that ISO 843 and the UN's table "
     "follow, without their accents:",
     {"Together, \xCE\xB1\xCF\x85 \xCE\xB5\xCF\x85 \xCE\xB7\xCF\x85 are av ev iv before a vowel or "
      "\xCE\xB2 \xCE\xB3 \xCE\xB4 \xCE\xB6 \xCE\xBB \xCE\xBC \xCE\xBD \xCF\x81, and af ef if "
      "otherwise; \xCE\xBF\xCF\x85 is ou; \xCE\xB3\xCE\xB3 is ng, \xCE\xB3\xCE\xBA gk, "
      "\xCE\xB3\xCE\xBE nx, \xCE\xB3\xCF\x87 nch; \xCE\xBC\xCF\x80 is b where a word begins or "
      "ends, mp inside it; a diaeresis (\xCF\x8B) keeps two vowels apart."},
     "\xCE\x9F\xCE\xB9 \xCE\xBB\xCE\xAD\xCE\xBE\xCE\xB5\xCE\xB9\xCF\x82 "
     "\xCF\x80\xCE\xBB\xCE\xB7\xCE\xBA\xCF\x84\xCF\x81\xCE\xBF\xCE\xBB\xCE\xBF\xCE\xB3"
     "\xCE\xBF\xCF\x8D\xCE\xBD\xCF\x84\xCE\xB1\xCE\xB9 \xCE\xBC\xCE\xB5 "
     "\xCE\xBB\xCE\xB1\xCF\x84\xCE\xB9\xCE\xBD\xCE\xB9\xCE\xBA\xCE\xBF\xCF\x8D\xCF\x82 "
     "\xCF\x87\xCE\xB1\xCF\x81\xCE\xB1\xCE\xBA\xCF\x84\xCE\xAE\xCF\x81\xCE\xB5\xCF\x82 "
     "\xCE\xBA\xCE\xB1\xCF\x84\xCE\xAC \xCE\x95\xCE\x9B\xCE\x9F\xCE\xA4 743, "
     "\xCF\x87\xCF\x89\xCF\x81\xCE\xAF\xCF\x82 \xCF\x84\xCF\x8C\xCE\xBD\xCE\xBF\xCF\x85\xCF\x82."},
    {Romanisation::kSerbian,
     "Serbian Cyrillic",
     "The letters are written as in the Serbian Latin alphabet, without its marks, as a "
     "keyboard without them types it (\xC4\x91 as dj, \xC5\xBE as z, \xC4\x87 and \xC4\x8D as c, "
     "d\xC5\xBE as dz, \xC5\xA1 as s):",
     {},
     "\xD0\xA0\xD0\xB5\xD1\x87\xD0\xB8 \xD1\x81\xD0\xB5 \xD0\xBA\xD1\x83\xD1\x86\xD0\xB0"
     "\xD1\x98\xD1\x83 \xD0\xBB\xD0\xB0\xD1\x82\xD0\xB8\xD0\xBD\xD0\xB8\xD1\x86\xD0\xBE"
     "\xD0\xBC, \xD0\xB1\xD0\xB5\xD0\xB7 \xD0\xBA\xD0\xB2\xD0\xB0\xD1\x87\xD0\xB8\xD1\x86"
     "\xD0\xB0: \xD1\x92 \xD0\xBA\xD0\xB0\xD0\xBE dj."},
    {Romanisation::kMacedonian,
     "Macedonian Cyrillic",
     "The letters are written by the official romanisation of Macedonian, with the digraphs "
     "people type for its letters with marks:",
     {},
     "\xD0\x97\xD0\xB1\xD0\xBE\xD1\x80\xD0\xBE\xD0\xB2\xD0\xB8\xD1\x82\xD0\xB5 "
     "\xD1\x81\xD0\xB5 \xD0\xBF\xD0\xB8\xD1\x88\xD1\x83\xD0\xB2\xD0\xB0\xD0\xB0\xD1\x82 "
     "\xD1\x81\xD0\xBE \xD0\xBB\xD0\xB0\xD1\x82\xD0\xB8\xD0\xBD\xD0\xB8\xD1\x86\xD0\xB0: "
     "\xD1\x93 gj, \xD1\x9C kj, \xD0\xB6 zh, \xD1\x87 ch, \xD1\x88 sh, \xD1\x9F dzh."},
    {Romanisation::kJapanese,
     "kana and kanji",
     "Each reading is written in modified Hepburn without its long marks, and as its kana "
     "are spelled one by one on a Japanese keyboard; where the two differ, the word is "
     "listed under both:",
     {"- katakana as the hiragana of the same sound; \xE3\x83\xB4 is vu;",
      "- a small \xE3\x82\x83 \xE3\x82\x85 \xE3\x82\x87 or \xE3\x81\x81 \xE3\x81\x83 \xE3\x81\x85 "
      "\xE3\x81\x87 \xE3\x81\x89 joins the kana before it (kya, sha, cho, fa, ti, che);",
      "- \xE3\x81\xA3 doubles the next consonant, t before ch (matcha);",
      "- \xE3\x82\x93 is n, and n' before a vowel or y (shin'yo);",
      "- a long vowel is written once in Hepburn (tokyo), every kana spelled out (toukyou); "
      "\xE3\x83\xBC is left out in Hepburn and repeats the vowel spelled out (kohi, koohii);",
      "- \xE3\x82\x90 \xE3\x82\x91 \xE3\x82\x92 are i e o; a phrase is listed with \xE3\x81\xAF "
      "and \xE3\x81\xB8 as spoken too, wa and e (konnichiha and konnichiwa)."},
     "\xE8\xA6\x8B\xE5\x87\xBA\xE3\x81\x97\xE8\xAA\x9E\xE3\x81\xAF\xE3\x83\xAD\xE3\x83\xBC"
     "\xE3\x83\x9E\xE5\xAD\x97\xE3\x81\xA7\xE5\x85\xA5\xE5\x8A\x9B\xE3\x81\x97\xE3\x81\xBE"
     "\xE3\x81\x99\xE3\x80\x82\xE3\x83\x98\xE3\x83\x9C\xE3\x83\xB3\xE5\xBC\x8F\xEF\xBC\x88"
     "\xE9\x95\xB7\xE9\x9F\xB3\xE8\xA8\x98\xE5\x8F\xB7\xE3\x81\xAA\xE3\x81\x97\xEF\xBC\x89"
     "\xE3\x81\xA7\xE3\x82\x82\xE3\x80\x81\xE3\x81\x8B\xE3\x81\xAA\xE3\x81\xAE\xE3\x81\xA4"
     "\xE3\x81\xA5\xE3\x82\x8A\xE3\x81\xA9\xE3\x81\x8A\xE3\x82\x8A\xE3\x81\xA7\xE3\x82\x82"
     "\xE5\xBC\x95\xE3\x81\x91\xE3\x81\xBE\xE3\x81\x99\xEF\xBC\x9A\xE3\x80\x8C\xE6\x9D\xB1"
     "\xE4\xBA\xAC\xE3\x80\x8D\xE3\x81\xAF tokyo \xE3\x81\xA8 toukyou\xE3\x80\x82"},
    {Romanisation::kSanskrit,
     "Devanagari",
     "The letters are written by IAST, the International Alphabet of Sanskrit "
     "Transliteration, without its marks: \xC4\x81 \xC4\xAB \xC5\xAB as a i u, \xE1\xB9\x9B as r, "
     "\xE1\xB9\x85 \xC3\xB1 \xE1\xB9\x87 as n, \xE1\xB9\xAD \xE1\xB8\x8D as t d, \xC5\x9B "
     "\xE1\xB9\xA3 as s, \xE1\xB9\x83 as m, \xE1\xB8\xA5 as h; a consonant carries the vowel a "
     "unless a vowel sign or a vir\xC4\x81ma follows it.",
     {},
     nullptr},
};

// nullptr for a value without a row in kScripts, which addRomanisedParagraphs takes to mean that
// there is nothing to say. A new romanisation therefore needs its row, or the README is silent
// about it without any error.
const RomanisedScript* scriptOf(Romanisation romanisation) {
    for (const RomanisedScript& script : kScripts) {
        if (script.romanisation == romanisation) return &script;
    }
    return nullptr;
}

// "efcharisto \"ευχαριστώ\", ..." of the pack's own words.
std::string romanisedExamples(const PackFigures& figures) {
    std::string examples;
    for (const auto& [typed, spelled] : figures.romanisedExamples)
        examples += (examples.empty() ? "" : ", ") + typed + " for " + spelled;
    return examples;
}

// Explains first what the list shows, then the standard with its letters, then the rules and last
// the note in the script's own language. The rules come after the letters because they tell where
// groups of letters depart from them.
void addRomanisedParagraphs(const PackFigures& figures, std::vector<std::string>& paragraphs) {
    const RomanisedScript* script = scriptOf(figures.romanisation);
    if (script == nullptr) return;
    std::string shown;
    // A single example in brackets shows what an item looks like; the full set closes the same
    // paragraph. Without examples both places fall away and the sentences still end properly.
    if (!figures.romanisedExamples.empty()) {
        const auto& [typed, spelled] = figures.romanisedExamples[0];
        shown = " (\"" + typed + " " + spelled + "\")";
    }
    paragraphs.push_back(
        std::string("The headwords of this dictionary are written in ") + script->script +
        ", and are typed in the Latin letters a to z: the list shows each as the letters it is "
        "typed in, a space and the word as the dictionary spells it" +
        shown +
        ". Words of the same letters stay apart, each an item of its own, so the list shows "
        "which is which; the meaning opens with the dictionary's own first line. " +
        counted(figures.romanisedEntries, "entry is", "entries are") + " filed so, as " +
        counted(figures.romanisedWords, "word", "words") +
        (figures.romanisedExamples.empty() ? std::string(".")
                                           : ", such as " + romanisedExamples(figures) + "."));
    std::string standard = script->standard;
    std::vector<RomanisedLetter> letters = romanisedLetters(figures.romanisation);
    // Gives "X a, Y b" for two letters X and Y of the script: a space before the first pair, which
    // follows the colon of the standard, and a comma before each of the others.
    for (std::size_t i = 0; i < letters.size(); ++i)
        standard += (i == 0 ? " " : ", ") + letters[i].letter + " " + letters[i].latin;
    if (!letters.empty()) standard += ".";
    paragraphs.push_back(standard);
    for (const char* rule : script->rules) paragraphs.push_back(rule);
    if (script->inItsLanguage != nullptr) paragraphs.push_back(script->inItsLanguage);
}

}  // namespace

// Each part tells of one way in which what is typed differs from the dictionary's spelling. Only
// the opening sentence is there for every pack. The rules of a romanised pack come next, ahead of
// the parts on single marks, because they cover the whole word.
std::vector<std::string> typingParagraphs(const PackFigures& figures) {
    std::vector<std::string> paragraphs = {"Words are typed in lower case."};
    addRomanisedParagraphs(figures, paragraphs);
    if (figures.folded > 0) {
        std::string examples;
        // The sentence below says "such as" without asking, so foldedExamples must hold a pair
        // whenever folded is above zero.
        for (const auto& [typed, spelled] : figures.foldedExamples) {
            examples += (examples.empty() ? "" : ", ") + printableText(typed) + " for " +
                        printableText(spelled);
        }
        // counted is given the wording for one and for many with the verb included, because "its
        // meaning opens" and "the meaning of each opens" differ in more than the noun.
        paragraphs.push_back(
            "A word that begins with a letter with an accent or another mark is typed with the "
            "plain letter first, such as " +
            examples + ": typing the marked letter itself gives \"No Result\". " +
            counted(figures.folded,
                    "headword of this dictionary is typed so, and its meaning opens",
                    "headwords of this dictionary are typed so, and the meaning of each opens") +
            " with the word as the dictionary spells it.");
    }
    if (figures.apostrophes > 0) {
        // The pair may be empty: the sentence then closes without "such as" and still reads whole.
        const auto& [typed, spelled] = figures.apostropheExample;
        paragraphs.push_back(
            "A word that begins with an apostrophe is typed without it" +
            (typed.empty()
                 ? std::string()
                 : ", such as " + printableText(typed) + " for " + printableText(spelled)) +
            ": " + counted(figures.apostrophes, "headword", "headwords") + " of this dictionary.");
    }
    if (figures.plainMarks > 0) {
        // Begun apart from the rest because the example is optional here; the colon and what
        // follows fit on with or without it.
        std::string sentence =
            "A typographic mark in a word, which a keyboard does not type (a curly quote or "
            "apostrophe, a dash, an ellipsis), is typed as the keyboard's character for it";
        // The first example alone.
        if (!figures.plainMarkExamples.empty()) {
            const auto& [typed, spelled] = figures.plainMarkExamples[0];
            sentence += ", such as " + printableText(typed) + " for " + printableText(spelled);
        }
        paragraphs.push_back(
            sentence + ": typing the mark itself gives \"No Result\". " +
            counted(figures.plainMarks,
                    "headword of this dictionary is typed so, and its meaning opens",
                    "headwords of this dictionary are typed so, and the meaning of each opens") +
            " with the word as the dictionary spells it.");
    }
    if (figures.spacesJoined > 0) {
        // Only the typed form is shown, as the dictionary's would differ in nothing but its
        // spaces.
        const std::string& typed = figures.spacesJoinedExample;
        paragraphs.push_back(
            "A word the dictionary writes with a run of spaces (or a tab) is typed with one "
            "space, as the list shows it" +
            (typed.empty() ? std::string() : ", such as " + printableText(typed)) + ": " +
            counted(figures.spacesJoined, "headword", "headwords") + " of this dictionary.");
    }
    // Goes by the flag and not by the count: a pack that was asked to have the irregular forms
    // says so even when none was added, and then gives the count as 0.
    if (figures.irregularFormsAsked) {
        paragraphs.push_back(
            counted(figures.irregularForms, "irregular form", "irregular forms") +
            " of English words from WordNet's lists have entries of their own where the "
            "dictionary has none: \"went\" says \"form of the verb go\" and shows the meaning of "
            "\"go\".");
    }
    // These headwords are missing from the pack, unlike those above, which are there under another
    // spelling. The end of the sentence is chosen by the count, since "it" or "they" runs through
    // the whole clause.
    if (figures.skipped > 0) {
        std::string sentence = counted(figures.skipped, "headword begins", "headwords begin") +
                               " with neither a letter a to z nor one with marks";
        std::string examples;
        for (const std::string& example : figures.skippedExamples)
            examples += (examples.empty() ? "" : ", ") + printableText(example);
        if (!examples.empty()) sentence += ", such as " + examples;
        sentence += figures.skipped == 1 ? ": it cannot be typed, so it is not in the pack."
                                         : ": they cannot be typed, so they are not in the pack.";
        paragraphs.push_back(sentence);
    }
    return paragraphs;
}

// The heading is put in front of the points once they are gathered. The point about "No Result" is
// there for every pack, so the heading does not stand alone.
std::vector<std::string> listParagraphs(const PackFigures& figures) {
    std::vector<std::string> points = {
        "- \"No Result\" where no word begins with what is typed; selected, it shows \"No Words "
        "Found\"."};
    // An entry whose meaning the item had already is no more than the item
    // shows (of a romanised pack, mostly the same reading filed twice).
    std::size_t joined =
        figures.merged > figures.repeatsDropped ? figures.merged - figures.repeatsDropped : 0;
    // merged counts the dropped repeats too: 10 merged with 4 repeats leaves 6 to tell of. joined
    // is unsigned, so without the comparison above a larger repeatsDropped would wrap round to a
    // huge count.
    if (joined > 0) {
        points.push_back(
            "- One item for the entries of a word typed alike, their meanings one after another "
            "with an empty line between them, a meaning given twice once: " +
            counted(joined, "entry", "entries") + " of this dictionary " +
            (joined == 1 ? "is" : "are") + " merged so into another.");
    }
    // Said only where some word goes beyond ASCII, since a reader would look for a marked letter
    // beside its plain one. orderExample holds first the word that comes earlier in the list, then
    // the plain one it precedes.
    if (figures.wordsBeyondAscii > 0) {
        const auto& [beyond, plain] = figures.orderExample;
        points.push_back(
            "- The words in the order of their bytes, in which a letter beyond a to z (one with a "
            "mark, or of another alphabet) comes before every letter a to z, a space and the end "
            "of a word" +
            (beyond.empty()
                 ? std::string()
                 : ": " + printableText(beyond) + " comes before " + printableText(plain)) +
            ".");
    }
    std::vector<std::string> paragraphs = {"The list shows:"};
    paragraphs.insert(paragraphs.end(), points.begin(), points.end());
    return paragraphs;
}

// Works in two steps whose order matters. First come the losses of the conversion to the code
// page, which alone decide asItComes and the opening sentence; then the changes made whatever the
// code page. Both go into points, so the later ones read as exceptions under "But:" when the text
// comes as it is, and otherwise carry on the list of losses.
std::vector<std::string> textParagraphs(const PackDescription& pack, const PackFigures& figures) {
    const std::string& codePage = pack.codePage->codePage;
    std::vector<std::string> paragraphs;
    std::vector<std::string> points;
    bool asItComes = false;
    // UTF-8 has a place for every Unicode character, so the counts of letters a code page lacks
    // are not asked for in this branch.
    if (isUtf8(pack)) {
        paragraphs.push_back(
            "The word files keep the dictionary's text in UTF-8 as it comes, every character and "
            "pronunciation included.");
        asItComes = true;
    } else {
        if (figures.baseLetters > 0) {
            points.push_back("- " +
                             counted(figures.baseLetters,
                                     "character is written as its base letters",
                                     "characters are written as their base letters") +
                             ": a letter with a mark as the plain letter, a curly quote as a "
                             "straight one.");
        }
        if (figures.unmappable > 0) {
            points.push_back("- " + counted(figures.unmappable, "character", "characters") +
                             " that have no base letters are written as \"?\".");
        }
        // Points the reader to the heading "Pronunciations", which pronunciationSection writes
        // only when figures.key is not empty; the name here must stay the same as the heading
        // there.
        if (figures.inXsampa > 0) {
            points.push_back(
                "- " + counted(figures.inXsampa, "pronunciation is", "pronunciations are") +
                " written in X-SAMPA, since the code page cannot hold their symbols of the "
                "International Phonetic Alphabet (see \"Pronunciations\" below).");
        }
        if (figures.invalidUtf8 > 0) {
            points.push_back("- " + counted(figures.invalidUtf8, "byte", "bytes") +
                             " of the source that are not UTF-8 are written as \"?\".");
        }
        // Must be settled before the points below are added: a mended fault of the source is no
        // lack of the code page, yet it would turn the opening sentence into the one about missing
        // characters.
        asItComes = points.empty();
        // The second form may end in a colon because points then holds at least one item to follow
        // it.
        paragraphs.push_back(
            asItComes ? "The dictionary comes in Unicode (UTF-8), and code page " + codePage +
                            " holds every character of it: its text is as it comes."
                      : "The dictionary comes in Unicode (UTF-8), and its word files are in code "
                        "page " +
                            codePage + ", which lacks some of its characters:");
    }
    // The source's own faults that the build mended first.
    std::size_t total = 0;
    std::vector<std::string> named;
    // Adds up every repair but names at most three, passing over those that changed nothing. A
    // total above zero means that some repair has its times above zero, so named has something to
    // join below.
    for (const PackFigures::Repair& repair : figures.repairs) {
        total += repair.times;
        if (named.size() < 3 && repair.times > 0)
            named.push_back(printableText(repair.from) + " as " + printableText(repair.to));
    }
    if (total > 0) {
        points.push_back("- " + counted(total, "fault", "faults") +
                         " of the source's own text, mended before anything else, such as " +
                         joined(named, ", ") + ".");
    }
    // Applies in utf-8 as well, since it is the form of a word file that rules "#" out and not the
    // code page.
    if (figures.hashes > 0) {
        points.push_back("- " + counted(figures.hashes, "\"#\" is", "\"#\" are") +
                         " written \"No.\": a word file cannot hold one.");
    }
    // Also independent of the code page. The point ends by saying what is kept, so that a reader
    // does not take all pronunciations of such words for lost.
    if (figures.kanjiPronunciations > 0) {
        points.push_back(
            "- " +
            counted(figures.kanjiPronunciations, "pronunciation of a form",
                    "pronunciations of forms") +
            " written with kanji are left out: the source gives each as a machine reading of the "
            "words \"Chinese letter\" for every kanji, not as the word is said. The readings' "
            "pronunciations are kept.");
    }
    // What follows "as it comes" are its exceptions.
    if (asItComes && !points.empty()) paragraphs.push_back("But:");
    // The points go in last, behind the opening sentence and, where there is one, the "But:".
    paragraphs.insert(paragraphs.end(), points.begin(), points.end());
    return paragraphs;
}

// Speaks first of the dictionary's own notice, if any, then of Debian's record, if any; with
// neither, the result is empty. The request to keep the files and pass them on is made once, in
// the last paragraph, whichever that turns out to be.
std::vector<std::string> licenseParagraphs(const PackDescription& pack) {
    std::vector<std::string> paragraphs;
    // This one name has a sentence of its own: the file is then the license itself and not a
    // description of the dictionary.
    if (pack.noticeFile == "LICENSE.txt") {
        paragraphs.push_back("words\\LICENSE.txt is the license the dictionary comes with.");
    } else if (!pack.noticeFile.empty()) {
        paragraphs.push_back("words\\" + pack.noticeFile +
                             " is the dictionary's own description of itself: its authors, its "
                             "edition, its sources.");
    }
    if (pack.licenseFiles.empty()) {
        // back() needs a paragraph to stand on, and without a notice file there is none at this
        // point.
        if (!paragraphs.empty())
            paragraphs.back() += " Keep it with the word files, and pass it on with every copy.";
        return paragraphs;
    }
    std::string record =
        "COPYRIGHT.txt is Debian's record of who holds the dictionary's copyright and of its "
        "license";
    // A sentence made by licenseSentence already gives the file of each license, so the files are
    // listed only when there is no sentence.
    if (!pack.licenseSentence.empty()) {
        record += ": " + pack.licenseSentence + ".";
    } else {
        std::vector<std::string> texts;
        for (const std::string& file : pack.licenseFiles) {
            if (file != "COPYRIGHT.txt") texts.push_back(file);
        }
        record += ". The full text of the license it names is in " + joined(texts, " and ") + ".";
    }
    paragraphs.push_back(
        record + " Keep these files with the word files, and pass them on with every copy.");
    return paragraphs;
}

// Makes the table of X-SAMPA symbols from lines of symbol, IPA and name with a tab between them.
// An empty key is no error: section stays empty and the README goes without this part. A line with
// fewer or more than two tabs gives false with problem set, and section is still empty then, as it
// is written only after the last line has passed.
bool pronunciationSection(const PackDescription& pack, std::string_view key, std::string& section,
                          std::string& problem) {
    section.clear();
    // Trimmed first, since a line feed at the end would leave an empty line, which the check for
    // two tabs would turn down.
    key = trimWhiteSpace(key);
    if (key.empty()) return true;
    std::string table = "  X-SAMPA  IPA  name";
    std::size_t start = 0;
    // After the last line, start becomes key.size() + 1, which ends the loop.
    while (start <= key.size()) {
        std::size_t end = key.find('\n', start);
        if (end == std::string_view::npos) end = key.size();
        std::string_view line = key.substr(start, end - start);
        start = end + 1;
        std::size_t first = line.find('\t');
        // Without a first tab there is no place to go on from: npos + 1 would wrap to 0 and search
        // the line from its start.
        std::size_t second = first == std::string_view::npos ? first : line.find('\t', first + 1);
        if (second == std::string_view::npos ||
            line.find('\t', second + 1) != std::string_view::npos) {
            problem = "a line of the key to the X-SAMPA symbols is not symbol, IPA and name: " +
                      printableText(line);
            return false;
        }
        std::string_view symbol = line.substr(0, first);
        // Nine columns are "X-SAMPA" and the two spaces behind it in the heading, so that the
        // symbols of the IPA stand under "IPA": "S" gets 8 spaces. The size is unsigned, hence the
        // comparison before the subtraction; a symbol of nine bytes or more gets no padding.
        std::string padding(symbol.size() < 9 ? 9 - symbol.size() : 0, ' ');
        table += "\n  " + std::string(symbol) + padding +
                 std::string(line.substr(first + 1, second - first - 1)) + "    " +
                 std::string(line.substr(second + 1));
    }
    // Brings its own empty lines and heading, because packReadme puts it straight after the
    // wrapped text; an empty section thus leaves no gap. The table is added behind the wrapped
    // paragraph and not passed through wrapParagraphs, so its columns stay as they were laid out.
    section = "\n\n\nPronunciations\n--------------\n\n" +
              wrapParagraphs({"The pronunciations stand between slashes after a headword. Those "
                              "that code page " +
                              pack.codePage->codePage +
                              " cannot hold whole, in the symbols of the International Phonetic "
                              "Alphabet, are written in X-SAMPA, which spells each symbol with "
                              "letters and signs of ASCII: \"S\" for \"\xCA\x83\", \"@\" for "
                              "\"\xC9\x99\", \"{\" for \"\xC3\xA6\". The symbols of this "
                              "dictionary's pronunciations:"},
                             widthOf(pack)) +
              "\n\n" + table;
    return true;
}

// Sets the whole README together in one expression, so the order of the sections is the order of
// the pieces here. False can come only from a faulty line in figures.key, with problem set by
// pronunciationSection.
bool packReadme(const PackDescription& pack, const PackFigures& figures, std::string& readme,
                std::string& problem) {
    std::string pronunciations;
    // Done first, so that readme keeps what it held before when the key is faulty.
    if (!pronunciationSection(pack, figures.key, pronunciations, problem)) return false;
    // One width for all the parts, so that every paragraph wrapped here breaks alike.
    const TextWidth width = widthOf(pack);
    std::string title = "Wordquill dictionary: " + pack.title;
    // The words about Debian fall away, with the space before them, when the pack names no
    // package; the full stop stays.
    std::string intro = withThousands(figures.entries) + " words and phrases for Wordquill " +
                        pack.version + ", made from " + pack.sourceName +
                        (pack.package.empty() ? "" : " in Debian's package " + pack.package) + ".";
    // The fixed headings have their dashes typed to length, so a changed heading needs its dashes
    // counted again; only the title, whose length varies, gets its line from underline. Text in
    // the literals is broken by hand and does not pass through wrapParagraphs, so an edit there
    // must keep the lines short. Three line feeds before a heading end the last line and leave two
    // empty ones.
    readme = title + "\n" + underline(title) + "\n\n" + wrapParagraphs({intro}, width) +
             "\n\n\n"
             "Before you start\n"
             "----------------\n"
             "\n"
             "Extract the whole ZIP before you start Wordquill with it (in Explorer:\n"
             "right-click the ZIP, \"Extract All...\"): Wordquill reads its dictionary from\n"
             "a folder, not from inside a ZIP, and says \"Importing Words Failed\" when it\n"
             "finds none.\n"
             "\n"
             "\n"
             "The Windows setting it needs\n"
             "----------------------------\n"
             "\n" +
             wrapParagraphs(settingParagraphs(pack), width) +
             "\n"
             "\n"
             "\n"
             "Putting it beside Wordquill.exe\n"
             "-------------------------------\n"
             "\n" +
             wrapParagraphs({"Wordquill reads the dictionary in the folder \"words\" of the folder "
                             "it is started in. Wordquill.exe comes in the program's own ZIP, " +
                             pack.programZip + ", not in this pack. Either:"},
                            width) +
             "\n"
             "\n"
             "  - copy Wordquill.exe into this folder, beside \"words\", and start it here\n"
             "    (each dictionary can have its own folder like this one); or\n"
             "  - put this \"words\" folder in place of the one beside your Wordquill.exe\n"
             "    (move the old one elsewhere first if you want to go back to it).\n"
             "\n"
             "\n"
             "Typing a word\n"
             "-------------\n"
             "\n" +
             wrapParagraphs(typingParagraphs(figures), width) + "\n\n" +
             wrapParagraphs(listParagraphs(figures), width) +
             "\n"
             "\n"
             "\n"
             "What became of its text\n"
             "-----------------------\n"
             "\n" +
             wrapParagraphs(textParagraphs(pack, figures), width) + pronunciations +
             "\n"
             "\n"
             "\n"
             "Its source and license\n"
             "----------------------\n"
             "\n" +
             wrapParagraphs(licenseParagraphs(pack), width) + "\n";
    return true;
}
