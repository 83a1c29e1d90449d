#include <filesystem>
#include <new>
#include <ostream>
#include <string>
#include <vector>

#include "commands/words_tool.h"
#include "filing/filing.h"
#include "output/word_folder.h"
#include "sources/dictd.h"
#include "sources/source_limits.h"
#include "sources/stardict.h"
#include "sources/tsv.h"
#include "sources/wordnet.h"
#include "text/code_page.h"
#include "text/printable.h"

namespace {

const char kBuildHelp[] =
    "usage: wordquill-words build SOURCE --out OUT [--codepage N]\n"
    "\n"
    "Writes the 26 word files OUT/a.txt to OUT/z.txt (empty ones included) from one\n"
    "source, sorted in the order the program's search relies on. OUT is created\n"
    "when needed. The files are written into a new folder beside OUT and moved in\n"
    "once all are there: a build that fails leaves OUT as it was, and a build that\n"
    "succeeds replaces only the files it writes, keeping the others in OUT.\n"
    "\n"
    "SOURCE is one of:\n"
    "  --wordnet DIR    a WordNet 3.0 database: DIR holds index.noun, data.noun and\n"
    "                   the same for verb, adj and adv (Debian's wordnet-base puts\n"
    "                   them in /usr/share/wordnet). One entry per lemma, its senses\n"
    "                   numbered, one per line, each naming the other words of its\n"
    "                   synset: \"1. (noun) quill pen: pen made from ...\". Each\n"
    "                   irregular form of the exception lists (geese, went) names\n"
    "                   its base and shows the base's senses. The WordNet license\n"
    "                   is written to OUT/LICENSE.txt: keep it with the word files.\n"
    "  --dictd INDEX    a dictd dictionary, INDEX being NAME.index with NAME.dict.dz\n"
    "                   or NAME.dict beside it (e.g. Debian's dict-gcide, dict-wn,\n"
    "                   freedict-*). Its 00-database-info text, which names the\n"
    "                   source and license, is written to OUT/INFO.txt.\n"
    "  --stardict IFO   a StarDict dictionary, IFO being NAME.ifo with NAME.idx (or\n"
    "                   .idx.gz), NAME.dict.dz (or .dict) and, when present, the\n"
    "                   synonyms NAME.syn beside it (e.g. Debian's stardict-czech,\n"
    "                   stardict-xmlittre). Markup becomes plain text; sounds and\n"
    "                   pictures are skipped and counted. Its name, author and\n"
    "                   description are written to OUT/INFO.txt.\n"
    "  --tsv FILE       one \"word<TAB>meaning\" per line; in a meaning \\n is a line\n"
    "                   break, \\t a tab and \\\\ a backslash.\n"
    "\n"
    "  --codepage N     the Windows code page the program runs under (default 1252,\n"
    "                   Western European). Sources are read as UTF-8 (a dictd\n"
    "                   dictionary without a 00-database-utf8 entry as Windows-1252)\n"
    "                   and converted. A character the code page cannot hold is\n"
    "                   written as its base letters where it has them (\"\xC5\x82\" as \"l\"),\n"
    "                   else as \"?\", as are bytes that are not UTF-8; both are\n"
    "                   counted. A pronunciation between slashes (\"water /.../\")\n"
    "                   that the code page cannot hold whole is left out, and\n"
    "                   counted. --codepage utf-8 keeps the bytes as they are.\n"
    "\n"
    "Headwords: white space at either end is dropped and inner runs of white space\n"
    "become one space; they are written in lower case, without a leading\n"
    "apostrophe, and a first letter with a diacritic or a ligature is written as\n"
    "its base letters, since the program finds words by the letters a to z typed\n"
    "first: \"\xC3\xBC"
    "ber\" is found by typing \"uber\", \"\xC3\xA9tude\" by \"etude\", \"\xC5\x93uvre\" by\n"
    "\"oeuvre\", \"'neath\" by \"neath\". The meaning of such a word opens with the\n"
    "headword as the source spells it. A headword that still does not begin with\n"
    "a to z has no word file: such headwords are counted and reported. Entries\n"
    "with equal headwords are merged into one, their meanings separated by an\n"
    "empty line; a meaning equal to one already there is dropped. A \"#\" cannot\n"
    "stand in a word file: each one becomes \"No.\". Line breaks in meanings are\n"
    "written as CR LF.\n"
    "\n"
    "Sources come from the web: a build reads at most 512 MiB from one file of a\n"
    "source (after inflating gzip), 16 MiB for one entry and 512 MiB for all the\n"
    "entries together, several times what the largest real dictionaries need. A\n"
    "source beyond them, or whose offsets and sizes point outside its files, ends\n"
    "the build with a message and exit status 1.\n";

static_assert(kMaxSourceFileBytes == std::size_t{512} << 20 &&
                  kMaxEntryBytes == std::size_t{16} << 20 &&
                  kMaxSourceEntryBytes == std::size_t{512} << 20,
              "the help names the bounds");

struct BuildOptions {
    std::string sourceKind;  // "wordnet", "dictd", "stardict" or "tsv"
    std::filesystem::path source;
    std::filesystem::path out;
    CodePage codePage;
};

// Reads the options; on a mistake writes it to err and returns false.
bool parseBuildOptions(const std::vector<std::string>& args, BuildOptions& options,
                       std::ostream& err) {
    bool haveOut = false;
    std::string codePageText;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i];
        std::string value;
        bool hasValue = false;
        std::size_t equals = name.find('=');
        if (name.rfind("--", 0) == 0 && equals != std::string::npos) {
            value = name.substr(equals + 1);
            name = name.substr(0, equals);
            hasValue = true;
        }
        bool known = name == "--wordnet" || name == "--dictd" || name == "--stardict" ||
                     name == "--tsv" || name == "--out" || name == "--codepage";
        if (!known) {
            err << "wordquill-words build: unknown argument '" << args[i] << "'\n";
            return false;
        }
        if (!hasValue) {
            if (i + 1 >= args.size()) {
                err << "wordquill-words build: " << name << " needs a value\n";
                return false;
            }
            value = args[++i];
        }
        if (name == "--out") {
            if (haveOut) {
                err << "wordquill-words build: --out given twice\n";
                return false;
            }
            options.out = value;
            haveOut = true;
        } else if (name == "--codepage") {
            if (!parseCodePage(value, options.codePage)) {
                err << "wordquill-words build: --codepage takes a code page number such as 1252, "
                       "or utf-8, not '"
                    << value << "'\n";
                return false;
            }
        } else {
            if (!options.sourceKind.empty()) {
                err << "wordquill-words build: give one source only (--wordnet, --dictd, "
                       "--stardict or --tsv)\n";
                return false;
            }
            options.sourceKind = name.substr(2);
            options.source = value;
        }
    }
    if (options.sourceKind.empty()) {
        err << "wordquill-words build: no source: give --wordnet DIR, --dictd INDEX, "
               "--stardict IFO or --tsv FILE\n";
        return false;
    }
    if (!haveOut || options.out.empty()) {
        err << "wordquill-words build: no --out folder\n";
        return false;
    }
    return true;
}

struct SourceText {
    std::vector<Entry> entries;
    std::string notice;  // the source's license or info, written beside the word files
    std::string noticeFile;
    std::string description;
    StarDictCounts stardict;
    bool eightBit = false;  // a dictd dictionary that does not say it is UTF-8
};

bool readSource(const BuildOptions& options, SourceText& source, std::string& error) {
    if (options.sourceKind == "wordnet") {
        source.noticeFile = "LICENSE.txt";
        source.description = "WordNet database " + options.source.string();
        return readWordNet(options.source, source.entries, source.notice, error);
    }
    if (options.sourceKind == "dictd") {
        source.noticeFile = "INFO.txt";
        source.description = "dictd dictionary " + options.source.string();
        return readDictd(options.source, source.entries, source.notice, source.eightBit, error);
    }
    if (options.sourceKind == "stardict") {
        source.noticeFile = "INFO.txt";
        source.description = "StarDict dictionary " + options.source.string();
        return readStarDict(options.source, source.entries, source.notice, source.stardict, error);
    }
    source.description = "word list " + options.source.string();
    return readTsv(options.source, source.entries, error);
}

// Why headwords were skipped, for one of them and for several.
const char* const kSkipReasonText[kSkipReasons][2] = {
    {"is empty", "are empty"},
    {"begins with a digit", "begin with a digit"},
    {"begins with another ASCII character", "begin with another ASCII character"},
    {"begins with a character that has no base letter a to z",
     "begin with a character that has no base letter a to z"}};

void reportSkipped(const FilingCounts& counts, std::ostream& out) {
    out << "skipped " << skippedCount(counts) << " headwords that do not begin with a to z";
    const char* joint = ", such as ";
    for (const SkippedHeadwords& skipped : counts.skipped) {
        if (skipped.examples.empty() || skipped.examples[0].empty()) continue;
        out << joint << printableText(skipped.examples[0]);
        joint = ", ";
    }
    out << "\n";
    for (std::size_t reason = 0; reason < kSkipReasons; ++reason) {
        const SkippedHeadwords& skipped = counts.skipped[reason];
        if (skipped.words.empty()) continue;
        out << "  " << skipped.words.size() << " "
            << kSkipReasonText[reason][skipped.words.size() == 1 ? 0 : 1];
        if (reason != static_cast<std::size_t>(SkipReason::kEmpty)) {
            for (std::size_t i = 0; i < skipped.examples.size(); ++i)
                out << (i == 0 ? ", such as " : ", ") << printableText(skipped.examples[i]);
        }
        out << "\n";
    }
}

void report(const BuildOptions& options, const SourceText& source, const FilingCounts& counts,
            const Conversion& conversion, std::ostream& out) {
    std::string page = describeCodePage(options.codePage);
    out << "read " << counts.sourceEntries << " entries from the " << source.description << "\n";
    if (source.eightBit) out << "read it as Windows-1252 text: it has no 00-database-utf8 entry\n";
    out << "wrote " << counts.filed << " words to " << options.out.string() << " (a.txt to z.txt, "
        << page << ")\n";
    if (options.sourceKind == "stardict") {
        const StarDictCounts& stardict = source.stardict;
        out << "read " << stardict.records << " records and " << stardict.synonyms
            << " synonyms; skipped " << stardict.skippedFields
            << " data fields that are not text (sounds, pictures, resources, unknown types)\n";
        if (stardict.localeFields > 0)
            out << "found " << stardict.localeFields
                << " fields of locale text that are not UTF-8\n";
    }
    out << "merged " << counts.merged
        << " entries into another with the same headword, and left out " << counts.repeatsDropped
        << " meanings that one of them already had\n";
    out << "wrote " << counts.foldedFirstLetters.size()
        << " headwords under the base letter of their first letter (\"\xC3\xBC"
           "ber\" is found by "
           "typing \"uber\")\n";
    out << "wrote " << counts.droppedApostrophes.size()
        << " headwords without their leading apostrophe (\"'neath\" is found by typing "
           "\"neath\")\n";
    reportSkipped(counts, out);
    out << "replaced " << counts.hashesReplaced << " \"#\" by \"" << kHashReplacement << "\"\n";
    if (!options.codePage.keepUtf8) {
        out << "left out " << counts.pronunciationsDropped << " pronunciations that " << page
            << " cannot hold whole\n";
        out << "wrote " << conversion.baseLetters << " characters that " << page
            << " cannot hold as their base letters\n";
        out << "wrote " << conversion.unmappable << " characters as \"" << kReplacementByte
            << "\" that " << page << " cannot hold and that have no base letters\n";
        out << "wrote " << conversion.invalidUtf8 << " bytes as \"" << kReplacementByte
            << "\" that are not UTF-8\n";
    }
    if (!source.notice.empty()) {
        out << "wrote " << (options.out / source.noticeFile).string()
            << ": keep it with the word files\n";
    }
}

}  // namespace

int runBuild(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (wantsHelp(args)) {
        out << kBuildHelp;
        return kExitOk;
    }
    BuildOptions options;
    if (!parseBuildOptions(args, options, err)) {
        err << "'wordquill-words build --help' tells more\n";
        return kExitUsage;
    }
    Conversion conversion;
    if (!openConversion(options.codePage, conversion)) {
        err << "wordquill-words build: this system cannot convert into "
            << describeCodePage(options.codePage) << "\n";
        return kExitFailed;
    }
    SourceText source;
    std::string error;
    WordStore letters;
    FilingCounts counts;
    bool done = false;
    try {
        done = readSource(options, source, error);
        if (done) {
            fileEntries(source.entries, conversion, letters, counts);
            source.entries = {};
            sortAndMerge(letters, counts);
            std::vector<TextFile> extras;
            if (!source.notice.empty()) {
                extras.push_back({source.noticeFile, {}});
                convertText(conversion, source.notice, extras.back().text);
            }
            done = writeWordFolder(letters, extras, options.out, error);
        }
    } catch (const std::bad_alloc&) {
        // writeWordFolder cleans up after itself, so nothing is written.
        error = "out of memory: the source's words do not fit in this computer's memory; " +
                options.out.string() + " is left as it was";
        done = false;
    }
    if (!done) {
        err << "wordquill-words build: " << error << "\n";
        return kExitFailed;
    }
    report(options, source, counts, conversion, out);
    return kExitOk;
}
