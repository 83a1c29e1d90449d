#include "commands/build_help.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "sources/source_formats.h"
#include "sources/source_limits.h"
#include "store/load_limits.h"
#include "text/lines.h"

namespace {

const char kIntro[] =
    "usage: wordquill-words build SOURCE --out OUT [--codepage N]\n"
    "\n"
    "Writes the 26 word files OUT/a.txt to OUT/z.txt (empty ones included) from one\n"
    "source, sorted in the order the program's search relies on. OUT is created\n"
    "when needed. The files are written into a new folder beside OUT and moved in\n"
    "once all are there: a build that fails leaves OUT as it was, and a build that\n"
    "succeeds replaces only the files it writes, keeping the others in OUT.\n"
    "\n"
    "SOURCE is one of:\n";

const char kCodePage[] =
    "the Windows code page the program runs under (default 1252,\n"
    "Western European), since the program shows the bytes of the\n"
    "word files through the ANSI window functions. Sources are\n"
    "read as UTF-8 (but see --dictd) and converted. A character\n"
    "the code page cannot hold is written as its base letters\n"
    "where it has them (\"\xC5\x82\" as \"l\", \"\xC5\x91\" as \"o\", \"\xE2\x80\x99\" as \"'\"),\n"
    "else as \"?\", as are bytes that are not UTF-8; both are\n"
    "counted. The base letters are the tool's own, from Unicode's\n"
    "decompositions and a small table of letters without one,\n"
    "never the system's best fit, so that the native and the\n"
    "Windows tool write the same bytes. A pronunciation between\n"
    "slashes (\"water /.../\") that the code page cannot hold whole\n"
    "is left out, and counted. --codepage utf-8 keeps the bytes as\n"
    "they are.\n";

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
    "\"neath\". The\n"
    "meaning of such a word opens with the headword as the source spells it, on a\n"
    "line of its own, unless the source's definition opens with it already. A\n"
    "headword that still does not begin with a to z (a digit, a sign, Greek or\n"
    "Cyrillic) has no word file: such headwords are counted by kind, each once, and\n"
    "reported with examples. Entries with equal headwords are merged into one,\n"
    "their meanings separated by an empty line; a meaning equal to one already\n"
    "there is left out, and counted. A \"#\" cannot stand in a word file: each one\n"
    "becomes \"No.\", counted. Line breaks in meanings are written as CR LF, the\n"
    "only line break the meaning box shows.\n"
    "\n"
    "Sources come from the web, and a few bytes can claim or inflate to gigabytes:\n"
    "a build reads only regular files (a FIFO, a device or a folder is refused\n"
    "unread), at most 512 MiB from one file of a source (after inflating gzip or\n"
    "converting UTF-16), 16 MiB for one entry (its word and meaning) and 512 MiB\n"
    "for all the entries together, each entry counting 128 bytes besides its text;\n"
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
    "of at most 512 MiB each that cost it at most 1 GiB together (their words and\n"
    "meanings and 128 bytes for each entry), and check fails a folder beyond that;\n"
    "so whatever a build writes, the program loads. (Under Wine it loads one file\n"
    "of up to about 1 GB, and 26 of up to about 1.9 GB together.)\n";

static_assert(kMaxSourceFileBytes == std::size_t{512} << 20 &&
                  kMaxEntryBytes == std::size_t{16} << 20 &&
                  kMaxSourceEntryBytes == std::size_t{512} << 20 && kEntryCost == 128 &&
                  kMostWordFileBytes == std::uint64_t{512} << 20 &&
                  kMostWordFolderCost == std::uint64_t{1} << 30 && kProgramEntryCost == 128,
              "the help names the bounds");

// Where an option's text begins on its line.
constexpr std::size_t kTextColumn = 19;

// "  NAME" and the first line of text, the other lines below it.
std::string optionHelp(const std::string& name, std::string_view text) {
    std::string help = "  " + name;
    help.resize(kTextColumn > help.size() + 1 ? kTextColumn : help.size() + 1, ' ');
    forEachLine(text, [&](std::string_view line, std::size_t number) {
        if (number > 1) help.append(kTextColumn, ' ');
        help += line;
        help += '\n';
        return true;
    });
    return help;
}

}  // namespace

std::string buildHelp() {
    std::string help = kIntro;
    for (const SourceFormat& format : sourceFormats())
        help += optionHelp(std::string("--") + format.option + " " + format.argument, format.help);
    help += "\n";
    help += optionHelp("--codepage N", kCodePage);
    help += "\n";
    help += kRules;
    return help;
}
