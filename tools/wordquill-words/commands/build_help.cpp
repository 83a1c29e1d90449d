/*
 * Puts together the text of build --help from fixed prose, rows of two tables and figures taken
 * from the limits themselves. buildHelp joins the parts in reading order: the introduction, the
 * source formats, the other options, the rules for words and the bounds. optionHelp sets each row
 * in two columns, and boundsHelp formats the limits. A row added to sourceFormats() or, with a
 * help function, to buildOptions() therefore appears without a change here, while a changed rule
 * has to be rewritten in the prose.
 */
#include "commands/build_help.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "commands/build_options.h"
#include "sources/source_formats.h"
#include "sources/source_limits.h"
#include "store/load_limits.h"
#include "text/lines.h"
#include "text/long_lines.h"

namespace {

// The last line opens the list of sources, so buildHelp must append the format rows directly after
// this text. Lines are broken by hand; nothing here wraps them.
const char kIntro[] =
    "usage: wordquill-words build SOURCE --out OUT [--codepage N] [OPTION...]\n"
    "\n"
    "Writes the 26 word files OUT/a.txt to OUT/z.txt (empty ones included) from one\n"
    "source, sorted in the order the program's search relies on. OUT is the folder\n"
    "the system finds (\"link/../words\" is the words folder beside the link's\n"
    "target), created when needed, and never a name Windows keeps for a device\n"
    "(CON, NUL, COM1, ...). The files are written into the build's own folder\n"
    "OUT/.wordquill-build and moved in once all are there: a build that fails, finds\n"
    "that a file it would replace is one of its source's, or is stopped (Ctrl+C,\n"
    "SIGTERM) leaves OUT as it was, and a build that succeeds replaces only the\n"
    "files it writes, keeping the others in OUT. One build at a time writes into\n"
    "OUT: another fails at once. A build killed outright leaves its own folder; the\n"
    "next build into OUT removes it, first putting back what it had moved, so that\n"
    "OUT is never half old and half new.\n"
    "\n"
    "Files and folders may be named in any letters, under every code page of\n"
    "Windows too: there the tool takes its command line in UTF-16, and writes its\n"
    "report and messages to a console in UTF-16 and into a file or a pipe in UTF-8,\n"
    "as it does elsewhere.\n"
    "\n"
    "SOURCE is one of:\n";

// Some literals are split right after an escape, as in "\xC3\xBC" "ber". A hexadecimal escape
// takes every hex digit that follows, so without the split the b and e of "ber" would be read as
// part of \xBC. Keep the splits when editing, and add one wherever a letter a to f or a digit
// follows an escaped byte. The text ends with an empty line, which sets it apart from the bounds
// that buildHelp appends next.
const char kRules[] =
    "Headwords: white space at either end is dropped and inner runs of white space\n"
    "(space, tab, line breaks, vertical tab, form feed and every other control\n"
    "byte) become one space, and a zero-width no-break space (U+FEFF, a byte-order\n"
    "mark) is left out; they are written in lower case (Unicode's: \"SCH\xC3\x96N\" is\n"
    "\"sch\xC3\xB6n\"), without a leading apostrophe, and a first letter with a\n"
    "diacritic or a ligature is written as its base letters, since the program\n"
    "finds words by the letters a to z typed first: \"\xC3\xBC"
    "ber\" is found by typing\n"
    "\"uber\", \"\xC3\xA9tude\" by \"etude\", \"\xC5\x93uvre\" by \"oeuvre\", \"'neath\" by "
    "\"neath\". A\n"
    "typographic mark that a keyboard does not type is written as the character it\n"
    "types for it (curly quotes and apostrophes, dashes, the ellipsis, the minus\n"
    "sign, primes, a no-break space): \"\xE2\x80\x99"
    "are\xE2\x80\x99"
    "are\" is found by typing \"are'are\",\n"
    "\"a posteriori \xE2\x80\xA6\" by \"a posteriori ...\". The meaning of such a word opens with\n"
    "the headword as the source spells it, on a line of its own, unless the source's\n"
    "definition opens with it already. A headword that still does not begin with a\n"
    "to z (a digit, a sign, Greek or Cyrillic) has no word file: such headwords are\n"
    "counted by kind, each once, and reported with examples. Entries with equal\n"
    "headwords are merged into one, their meanings separated by an empty line; a\n"
    "meaning equal to one already there is left out, and counted. A \"#\" cannot stand\n"
    "in a word file: each one becomes \"No.\", counted; a control byte in a meaning\n"
    "(NUL, which the meaning box would stop at, ESC, ...; not tab) becomes a space,\n"
    "counted. Line breaks in meanings are written as CR LF, the only line break the\n"
    "meaning box shows. A line longer than 512 bytes, which the meaning box under\n"
    "Wine is slow to wrap, is broken after a space into lines of at most 512 bytes,\n"
    "the space kept at the end of its line (after a clause's end where one is\n"
    "near), counted.\n"
    "\n"
    "Pronunciations: bilingual dictionaries give them between slashes after the\n"
    "headword (\"water /\xCB\x88w\xC9\x94\xCB\x90t\xC9\x99/\"), some between double slashes\n"
    "(\"//\xCB\x88w\xC9\x94\xCB\x90t\xC9\x99//\"), or in parentheses. One or two slashes open one, "
    "at the\n"
    "start of a line or after a blank or \"(\", and one or two close it, before the\n"
    "end of the line, a blank or one of , ; : . ) ]; what lies between holds no\n"
    "slash and neither begins nor ends with a blank, so that the \" / \" between\n"
    "two words opens none. A pronunciation the code page holds whole is kept as it\n"
    "is; one it cannot hold is written whole in X-SAMPA, the ASCII transcription of\n"
    "the IPA (\"/\"wO:t@/\"), its slashes as they are, unless it holds a letter the\n"
    "IPA has not (\"/p\xC5\x99"
    "ekro\xC4\x8D"
    "en\xC3\xA9ho/\"): such text between slashes is converted\n"
    "as any other. The sources' apostrophe for stress becomes \", the ~ between two\n"
    "variants \", \" (X-SAMPA's ' is palatal and ~ nasal), and the tie bar _ unless\n"
    "it would read as a diacritic with what follows. The README gives the key to\n"
    "every symbol; --pronunciation-key writes the key to those a build wrote.\n"
    "\n";

// What a build reads and the program loads at the most, each figure taken
// from its bound.
std::string boundsHelp() {
    // The line breaks stand in the literals around the figures, so a figure that becomes longer
    // lengthens its line. Look at the printed text after changing a limit.
    std::string help =
        "Sources come from the web, and a few bytes can claim or inflate to gigabytes:\n"
        "a build reads only regular files (a FIFO, a device or a folder is refused\n"
        "unread), at most ";
    help += describeBytes(kMaxSourceFileBytes);
    help +=
        " from one file of a source (after inflating gzip or\n"
        "converting UTF-16), ";
    help += describeBytes(kMaxEntryBytes);
    help += " for one entry (its word and meaning) and ";
    help += describeBytes(kMaxSourceEntryBytes);
    help += "\nfor all the entries together, each entry counting ";
    // This is a plain count, not passed through describeBytes, because the next literal supplies
    // the word "bytes".
    help += std::to_string(kEntryCost);
    // The sizes of real dictionaries in this passage are literals and do not follow the constants.
    // Lowering a bound can make "several times what real dictionaries need" untrue without any
    // compile error.
    help +=
        " bytes besides its text;\n"
        "the bounds on entries hold on what is read and again on what is written\n"
        "(converted, each \"#\" as \"No.\"). Each is several times what real\n"
        "dictionaries need: GCIDE inflates to about 40 MB, FreeDict German-English and\n"
        "the Littr\xC3\xA9 to about 100 MB, the longest real entry (in the Littr\xC3\xA9) is\n"
        "about 120 KB, and GCIDE's entries, the most text any source gives, take about\n"
        "180 MB. A source beyond a bound, whose counts, offsets or lengths point past\n"
        "the end of its files, or that gives no word, ends the build with a message\n"
        "naming the file and the problem and exit status 1, and nothing is written\n"
        "into OUT.\n"
        "\n"
        "The 32-bit program reads each word file whole. It is sure to load word files\n"
        "of at most ";
    // The cast would cut off a bound larger than std::size_t can hold, so both word file limits
    // have to fit it on every system the tool is built for, or the help would print a wrong
    // figure.
    help += describeBytes(static_cast<std::size_t>(kMostWordFileBytes));
    help += " each that cost it at most ";
    help += describeBytes(static_cast<std::size_t>(kMostWordFolderCost));
    help += " together (their words and\nmeanings and ";
    help += std::to_string(kProgramEntryCost);
    help +=
        " bytes for each entry), and check fails a folder beyond that;\n"
        "so whatever a build writes, the program loads. (Under Wine it loads one file\n"
        "of up to about 1 GB, and 26 of up to about 1.9 GB together.)\n";
    // The text ends with a single line break and no empty line, as the last part of the help.
    return help;
}

// "  NAME" and the first line of text, the other lines below it; a NAME too
// long for that has its text begin on the next line.
std::string optionHelp(const std::string& name, std::string_view text) {
    // The two leading spaces count towards the column. Sizes are in bytes, so the texts line up
    // only while names and arguments are ASCII.
    std::string help = "  " + name;
    // The + 1 keeps at least one space between name and text. If the column were 20, a name of 19
    // characters with its indent would be padded by one space, and one of 20 would send its text
    // to the next line, indented by 20 spaces.
    if (help.size() + 1 > kOptionTextColumn)
        help += '\n' + std::string(kOptionTextColumn, ' ');
    else
        help.resize(kOptionTextColumn, ' ');
    forEachLine(text, [&](std::string_view line, std::size_t number) {
        if (number > 1) help.append(kOptionTextColumn, ' ');
        help += line;
        help += '\n';
        return true;
    });
    return help;
}

}  // namespace

// kRules spells out 512 twice as plain text. This stops the compile when the constant changes,
// until the prose is brought into line.
static_assert(kMostLineBytes == 512, "the help names the bound on a line");

std::string buildHelp() {
    std::string help = kIntro;
    // A format's option is stored without its dashes, which are added here; the names in
    // buildOptions() already carry theirs.
    for (const SourceFormat& format : sourceFormats())
        help += optionHelp(std::string("--") + format.option + " " + format.argument, format.help);
    help += "\n";
    for (const BuildOption& option : buildOptions()) {
        // A null help marks an option that is left out of this list, as --out is, since the usage
        // line and introduction cover it. The help is a function, called only now, because some of
        // the text is computed: --codepage lists the tables the tool has.
        if (option.help != nullptr)
            help += optionHelp(std::string(option.name) + " " + option.argument, option.help());
    }
    help += "\n";
    help += kRules;
    help += boundsHelp();
    return help;
}
