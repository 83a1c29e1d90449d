/*
 * Defines the build options other than the sources as one table, in which each row joins a name
 * and its argument to a kind of value, a help function and a setter. A setter stores the value in
 * BuildOptions and returns true, or describes the trouble in problem and returns false.
 * findBuildOption gives the row for a name, and buildOptions gives them all in the order the help
 * prints them. The code page list and the romanisation choices in messages are worked out from
 * their own tables, so they follow those when rows are added.
 */
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "commands/build_options.h"
#include "pack/pack_tables.h"
#include "pack/pack_text.h"
#include "text/code_page_tables.h"
#include "text/path_text.h"

// The options of build but the source's: their names, their values, their
// text in build --help and what each sets, read by the parser and the help
// alike.

namespace {

// What --codepage says after its list of code pages.
const char kCodePageRest[] =
    "through the ANSI window functions, so sources are read as\n"
    "UTF-8 (but see --dictd) and converted by the tool's own table\n"
    "of the code page, made from glibc's charmaps (Microsoft's\n"
    "mapping files), never by the system's conversion or its best\n"
    "fit, so that the native and the Windows tool write the same\n"
    "bytes. The text is composed first, as Unicode's NFC composes\n"
    "it (\"e\" and a combining acute are \"\xC3\xA9\"). A character the\n"
    "code page still lacks is written by the first of these:\n"
    " 1. the bytes of the same character in a form the code page\n"
    "    holds: Romanian \"\xC8\x99 \xC8\x9B\" as \"\xC5\x9F \xC5\xA3\" (1250; 1254 has "
    "\"\xC5\x9F\" only),\n"
    "    and in 932 the wave dash, the minus sign and the em dash\n"
    "    as Japanese text writes them;\n"
    " 2. a canonically equivalent sequence the code page holds:\n"
    "    \"\xE1\xBA\xA7\" as \"\xC3\xA2\" and a combining grave (1258);\n"
    " 3. its compatibility form, as Unicode's NFKC has it, each\n"
    "    character by these rules: \"H\xE2\x82\x82O\" as \"H2O\", the Arabic\n"
    "    ligature \"\xEF\xBB\xBB\" as \"\xD9\x84\xD8\xA7\" (but 1252 holds \"\xC2\xBD\" itself);\n"
    " 4. its base letters (\"\xC5\x82\" as \"l\", \"\xC5\x91\" as \"o\", \"\xE2\x80\x99\" as\n"
    "    \"'\"), from Unicode's decompositions and a small table of\n"
    "    letters without one;\n"
    " 5. nothing, for a combining mark (Bulgarian's stress mark);\n"
    " 6. \"?\", as are bytes that are not UTF-8.\n"
    "Rules 3 to 6 are counted. A pronunciation (\"water /.../\")\n"
    "that the code page cannot hold whole, composed or by rules 1\n"
    "and 2, is written in X-SAMPA instead (see Pronunciations\n"
    "below), and counted.\n";

// Like the other fixed texts here, this one is broken into lines by hand, since the help indents
// lines without wrapping them. Every text ends with a line break.
const char kIrregularForms[] =
    "for a source whose headwords are English: DIR holds\n"
    "WordNet's exception lists noun.exc, verb.exc, adj.exc and\n"
    "adv.exc (/usr/share/wordnet). As in the WordNet build, each\n"
    "form whose base is a headword and that is none itself gets\n"
    "an entry of its own: what it is of each base and the base's\n"
    "meaning (\"went\": \"form of the verb go\", then go's), an\n"
    "empty line between bases; a form that is a headword ends its\n"
    "meaning with \"Also: form of the verb find\". Both counted.\n"
    "A form is typed and written as a headword is (\"#\" as \"No.\",\n"
    "a control byte as a space); one that does not then begin\n"
    "with a to z is passed over, and counted.\n";

// By the rule stated here, "rest:a>b>c" has FROM "a>b" and TO "c": FROM may hold a ">", but TO
// cannot.
const char kRepair[] =
    "mends a defect of the source's own text before filing: FROM\n"
    "becomes TO wherever it stands in the part of each entry that\n"
    "WHERE names, never inside a pronunciation. WHERE is first,\n"
    "the headword and the first line of its meaning, or rest, the\n"
    "lines after it: in a bilingual dictionary the headword's\n"
    "language and the translations'. FROM and TO are UTF-8, the\n"
    "last \">\" ending FROM (\"rest:\xC3\xB4>\xC5\x91\" for a Hungarian source\n"
    "that writes \xC3\xB4 for \xC5\x91). Repeatable: the repairs are made in\n"
    "the order given, each counted. The entries as repaired keep\n"
    "to the bounds on entries below.\n";

// The names are written out by hand here, whereas the message for a wrong value takes them from
// romanisationNames(). A new romanisation needs a change to this text as well.
const char kRomanise[] =
    "for a source whose headwords are written in another\n"
    "script: each entry is filed under the Latin letters its\n"
    "headword is typed in, a space and the headword as spelled\n"
    "(\"politis \xCF\x80\xCE\xBF\xCE\xBB\xCE\xAF\xCF\x84\xCE\xB7\xCF\x82\"), once for each form "
    "its first\n"
    "line names. NAME is greek (ELOT 743), serbian (its Latin\n"
    "alphabet), macedonian (its official romanisation, with\n"
    "gj kj zh ch sh dzh), japanese (modified Hepburn without\n"
    "macrons, and the kana spelled out: \"tokyo\", \"toukyou\")\n"
    "or sanskrit (IAST); the marks of letters are folded.\n";

// The order promised here is kept by build() in build_command.cpp: writeKeyPart runs before
// writeOutFolder, and placeKey only after the word files are in place. Changing those steps means
// changing this text.
const char kPronunciationKey[] =
    "writes to FILE, with the word files, the key to the X-SAMPA\n"
    "symbols the build wrote, one UTF-8 line each: symbol TAB\n"
    "IPA TAB name (\"S<TAB>\xCA\x83<TAB>voiceless postalveolar\n"
    "fricative\"), a diacritic shown on a dotted circle; FILE is\n"
    "empty when the build wrote none. It is written whole as\n"
    "FILE.wordquill-part first, then put in place of FILE, which\n"
    "must be a file of its own: not a file the build reads or\n"
    "writes (a word file, its lock, its folder in OUT), nor a\n"
    "link, a FIFO, a device, a folder or a read-only file.\n";

// What Windows calls a code page (packaging/code_pages.tsv), or "".
std::string codePageName(unsigned number) {
    // The table is searched by the number as text. A page without a row gives an empty string,
    // which codePageHelp takes to mean that no name is to be printed.
    const PackCodePage* row = findPackCodePage(std::to_string(number));
    return row == nullptr ? "" : row->name;
}

// --codepage's text, its list the code pages the tool has a table of, each
// with its name but the default, named before it.
std::string codePageHelp() {
    // The default is read from a fresh CodePage, so the help follows the initial value in the
    // struct instead of repeating it.
    const unsigned byDefault = CodePage{}.number;
    std::string head =
        "the Windows code page the program runs under (default " + std::to_string(byDefault);
    if (!codePageName(byDefault).empty()) head += ", " + codePageName(byDefault);
    head += "):";
    for (std::size_t i = 0; i < kCodePageTableCount; ++i) {
        const unsigned number = kCodePageTables[i].number;
        head += " " + std::to_string(number);
        // The default page stands in the list by number alone, because its name was given in the
        // opening words.
        if (number != byDefault && !codePageName(number).empty())
            head += " (" + codePageName(number) + ")";
        // With three tables the first two entries end in a comma and the third in a semicolon,
        // after which the sentence goes on with "or utf-8".
        head += i + 1 < kCodePageTableCount ? "," : ";";
    }
    head +=
        " or utf-8 (also 65001), which keeps the bytes as they are. The program shows the "
        "bytes of the word files";
    // Only the computed part is wrapped, since its length depends on the tables. Its last words,
    // "the bytes of the word files", run on into the first line of kCodePageRest, so the two must
    // be edited together.
    return wrapText(head, "", "", TextWidth::kCharacters, kOptionTextColumns) + "\n" +
           kCodePageRest;
}

// "greek, serbian, ... or sanskrit".
std::string romanisationChoices() {
    const std::vector<RomanisationName>& names = romanisationNames();
    std::string list;
    for (std::size_t i = 0; i < names.size(); ++i) {
        // Three names come out as "a, b or c": the second gets a comma before it and the last gets
        // " or ". A single name stands alone.
        if (i > 0) list += i + 1 == names.size() ? " or " : ", ";
        list += names[i].name;
    }
    return list;
}

// Any text is taken as a path here; whether the folder can be used is found out later, when
// runBuild calls openOutFolder. The problem parameter is unnamed because this setter never fails,
// but the table needs one signature for all setters.
bool setOut(const std::string& value, BuildOptions& options, std::string&) {
    options.out = pathFromText(value);
    return true;
}

// A value accepted here may still have no table. runBuild reports that separately, when
// openConversion fails.
bool setCodePage(const std::string& value, BuildOptions& options, std::string& problem) {
    if (parseCodePage(value, options.codePage)) return true;
    problem = "--codepage takes " + codePageChoices() + ", not '" + value + "'";
    return false;
}

// build() takes an empty path to mean that no key was asked for, so storing one has the same
// effect as leaving the option out.
bool setPronunciationKey(const std::string& value, BuildOptions& options, std::string&) {
    options.pronunciationKey = pathFromText(value);
    return true;
}

// As with the key, an empty path makes build() skip the step, and no form lists are read.
bool setIrregularForms(const std::string& value, BuildOptions& options, std::string&) {
    options.irregularForms = pathFromText(value);
    return true;
}

// The value is parsed into a local first, so a malformed one adds nothing to the list. Appending
// keeps the order of the command line, which matters because a later repair works on text already
// changed by the earlier ones.
bool addRepair(const std::string& value, BuildOptions& options, std::string& problem) {
    Repair repair;
    if (!parseRepair(value, repair, problem)) return false;
    options.repairs.push_back(std::move(repair));
    return true;
}

bool setRomanisation(const std::string& value, BuildOptions& options, std::string& problem) {
    if (romanisationNamed(value, options.romanisation)) return true;
    problem = "--romanise takes " + romanisationChoices() + ", not '" + value + "'";
    return false;
}

}  // namespace

const std::vector<BuildOption>& buildOptions() {
    // Built on the first call and kept for the rest of the run, so the row pointers that
    // findBuildOption returns stay valid. The flag is true only for --repair, whose setter
    // appends; the other setters overwrite a single value.
    static const std::vector<BuildOption> options = {
        // The usage line names it, before the others.
        {"--out", "OUT", OptionValue::kFolder, false, nullptr, setOut},
        {"--codepage", "N", OptionValue::kText, false, codePageHelp, setCodePage},
        {"--pronunciation-key", "FILE", OptionValue::kFile, false,
         [] { return std::string(kPronunciationKey); }, setPronunciationKey},
        {"--irregular-forms", "DIR", OptionValue::kFolder, false,
         [] { return std::string(kIrregularForms); }, setIrregularForms},
        {"--repair", "WHERE:FROM>TO", OptionValue::kText, true, [] { return std::string(kRepair); },
         addRepair},
        {"--romanise", "NAME", OptionValue::kText, false, [] { return std::string(kRomanise); },
         setRomanisation},
    };
    return options;
}

// The whole name must match, dashes included: "--out" is found, "out" and "--out=words" are not.
// The result is null for a name outside this table, so callers must check it before use.
const BuildOption* findBuildOption(std::string_view name) {
    for (const BuildOption& option : buildOptions()) {
        if (name == option.name) return &option;
    }
    return nullptr;
}
