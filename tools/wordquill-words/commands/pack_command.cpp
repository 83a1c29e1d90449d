/*
 * Runs the pack subcommand. The arguments are first split into pack's own options and those handed
 * on to build; the languages and letters then settle the code page. The word files are built and
 * checked before any text about them is written, since README.txt is made from the counts in the
 * build's outcome. A PackDescription is filled along the way and has to be complete, licenses
 * included, when packReadme gets it. The first step that fails ends the run, and what earlier
 * steps wrote is left in the folder.
 */
#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <ostream>
#include <string>
#include <system_error>
#include <vector>

#include "commands/build_command.h"
#include "commands/words_tool.h"
#include "filing/xsampa.h"
#include "output/word_file_bytes.h"
#include "pack/pack_code_page.h"
#include "pack/pack_license.h"
#include "pack/pack_readme.h"
#include "pack/pack_tables.h"
#include "pack/pack_text.h"
#include "sources/source_file.h"
#include "text/code_page.h"
#include "text/path_text.h"

namespace {

// A template: packHelp fills the two marks between @ signs, and both have to stay in it.
// "@LANGUAGES@" has no line break after it because each language's line brings its own. The long
// vowels are given as UTF-8 bytes (C4 81 is "ā"), so the encoding of this source doesn't matter.
const char kPackHelp[] =
    "usage: wordquill-words pack SOURCE --out DIR --languages FROM[,TO] [OPTION...]\n"
    "\n"
    "Makes a dictionary pack as Wordquill's own packs are made: the folder DIR\n"
    "with the word files in DIR/words (wordquill-words build SOURCE --out DIR/words,\n"
    "then check) and DIR/README.txt, which tells a user which Windows setting the\n"
    "words need, how they are typed and what became of the source's text. Put\n"
    "Wordquill.exe (from the program's own ZIP, @PROGRAM_ZIP@) beside\n"
    "DIR/words, or DIR/words beside it, and start it.\n"
    "\n"
    "SOURCE is any source build takes (wordquill-words build --help), such as\n"
    "--dictd FILE.index or --stardict FILE.ifo.\n"
    "\n"
    "options:\n"
    "  --out DIR             the pack's folder, created when needed\n"
    "  --languages FROM,TO   the headwords' language, then the meanings' (one for a\n"
    "                        dictionary of one language), by these codes:\n"
    "@LANGUAGES@"
    "  --codepage CP         the code page of the word files; without it, the code\n"
    "                        page of one of the languages that holds the letters of\n"
    "                        both, else utf-8. A code page that cannot hold them is\n"
    "                        refused; utf-8 holds every letter\n"
    "  --letters \"L L\"       letters beyond its languages' that its text needs, such\n"
    "                        as \"\xC4\x81 \xC4\x93 \xC4\xAB\" for Latin with its long vowels\n"
    "  --title TEXT          its name in README.txt (default: the languages' names,\n"
    "                        \"English-German\")\n"
    "  --debian-package P    the Debian package it comes from: its record of the\n"
    "                        copyright, /usr/share/doc/P/copyright, becomes\n"
    "                        DIR/COPYRIGHT.txt, with the full text of each license\n"
    "                        it names from /usr/share/common-licenses\n"
    "  --name NAME           the dictionary's name in that record (\"Files: NAME/*\")\n"
    "and any other option of build (--repair, --irregular-forms, ...).\n"
    "\n"
    "Example, a pack of a dictd dictionary of your own, English to German:\n"
    "  wordquill-words pack --dictd my-dict.index --languages eng,deu --out my-pack\n";

// The pack's own options; every other argument goes to build.
const char* const kPackOptions[] = {"--out",   "--languages",      "--codepage", "--letters",
                                    "--title", "--debian-package", "--name"};

// An empty string stands for an option not given, which works because parsePackOptions refuses
// empty values. buildArgs keeps build's arguments in the order they were typed.
struct PackOptions {
    std::string out;
    std::string languages;
    std::string codePage;
    std::string letters;
    std::string title;
    std::string package;
    std::string name;
    std::vector<std::string> buildArgs;
};

// Puts the languages and the ZIP's name into kPackHelp. The 11 is the length of "@LANGUAGES@" and
// has to change with it; a mark missing from the template would make find return npos and replace
// throw std::out_of_range.
std::string packHelp() {
    std::string codes;
    for (const PackLanguage& language : packLanguages()) {
        std::string line = "                          " + language.code + "  " + language.name;
        codes += line + "\n";
    }
    std::string help = kPackHelp;
    help.replace(help.find("@LANGUAGES@"), 11, codes);
    const std::string zip = "@PROGRAM_ZIP@";
    help.replace(help.find(zip), zip.size(), WORDQUILL_PROGRAM_ZIP);
    return help;
}

// Compares whole names, so "=VALUE" has to be cut off before the call.
bool isPackOption(const std::string& name) {
    return std::find(std::begin(kPackOptions), std::end(kPackOptions), name) !=
           std::end(kPackOptions);
}

// Takes options as "--title TEXT" or "--title=TEXT". Returns false with problem set at the first
// bad option, or at the end when --out or --languages is missing; options may then be partly
// filled.
bool parsePackOptions(const std::vector<std::string>& args, PackOptions& options,
                      std::string& problem) {
    for (std::size_t at = 0; at < args.size(); ++at) {
        std::string name = args[at];
        std::size_t equals = name.find('=');
        std::string value;
        // Only an argument that starts with "--" is cut, and at its first "=": "--title=A=B" gives
        // the value "A=B", while a plain "a=b" stays whole.
        bool joined = name.rfind("--", 0) == 0 && equals != std::string::npos;
        if (joined) {
            value = name.substr(equals + 1);
            name = name.substr(0, equals);
        }
        if (!isPackOption(name)) {
            // build's options all take a value.
            options.buildArgs.push_back(args[at]);
            // The argument after a build option is taken along unread, so a value that happens to
            // be spelled like one of pack's options isn't mistaken for it. "--dictd=x.index"
            // already holds its value and takes nothing more.
            if (!joined && name.rfind("--", 0) == 0 && at + 1 < args.size())
                options.buildArgs.push_back(args[++at]);
            continue;
        }
        if (!joined) {
            if (at + 1 >= args.size()) {
                problem = name + " needs a value";
                return false;
            }
            value = args[++at];
        }
        // The last branch needs no test, because isPackOption has let through only names of
        // kPackOptions. An option added there needs a branch here too, or its value would land in
        // package.
        std::string* field = name == "--out"         ? &options.out
                             : name == "--languages" ? &options.languages
                             : name == "--codepage"  ? &options.codePage
                             : name == "--letters"   ? &options.letters
                             : name == "--title"     ? &options.title
                             : name == "--name"      ? &options.name
                                                     : &options.package;
        // A filled field is the sign that the option was given before. That is why an empty value,
        // as in "--title=", is refused below: it would leave no such sign.
        if (!field->empty()) {
            problem = name + " given twice";
            return false;
        }
        *field = value;
        if (value.empty()) {
            problem = name + " needs a value";
            return false;
        }
    }
    if (options.out.empty()) problem = "no --out folder";
    if (problem.empty() && options.languages.empty())
        problem = "no --languages: give the headwords' language, then the meanings'";
    return problem.empty();
}

// Looks up each code between commas and appends its language in the order given, headwords' first.
// With "eng,deu" the first turn reads from 0 to the comma at 3, the second from 4 to the end.
bool readLanguages(const std::string& codes, std::vector<const PackLanguage*>& languages,
                   std::string& problem) {
    std::size_t start = 0;
    for (;;) {
        std::size_t comma = codes.find(',', start);
        // Without a further comma, comma is npos and the length is huge; substr cuts it at the end
        // of the text. After a trailing comma start equals the size, which substr still allows,
        // and the code is empty.
        std::string code = codes.substr(start, comma - start);
        const PackLanguage* language = findPackLanguage(code);
        if (language == nullptr) {
            problem = "--languages: no language \"" + code +
                      "\" ('wordquill-words pack --help' lists their codes)";
            return false;
        }
        languages.push_back(language);
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    // Counted only after the loop, so an unknown code is reported before a surplus of languages.
    if (languages.size() > 2) problem = "--languages: one or two languages, not " + codes;
    return problem.empty();
}

// Turns the build's counts into the numbers and examples of the README. Sets of words become their
// sizes, so a headword that occurs several times in the source counts once there.
PackFigures figuresOf(const BuildOutcome& outcome) {
    const FilingCounts& counts = outcome.counts;
    PackFigures figures;
    figures.entries = counts.filed;
    figures.folded = counts.foldedFirstLetters.size();
    figures.foldedExamples = counts.foldedExamples;
    figures.apostrophes = counts.droppedApostrophes.size();
    figures.apostropheExample = counts.apostropheExample;
    figures.spacesJoined = counts.spacesJoined.size();
    figures.spacesJoinedExample = counts.spacesJoinedExample;
    figures.plainMarks = counts.marksMadePlain.size();
    figures.plainMarkExamples = counts.plainMarkExamples;
    // Kept apart from the number of forms, so that forms asked for but not found differ from forms
    // never asked for.
    figures.irregularFormsAsked = !outcome.options.irregularForms.empty();
    figures.irregularForms = counts.irregularForms.entries;
    figures.skipped = skippedCount(counts);
    for (const SkippedHeadwords& skipped : counts.skipped) {
        // At most one example for each reason of skipping. Headwords skipped for being empty have
        // an empty example, which would show nothing.
        if (!skipped.examples.empty() && !skipped.examples[0].empty())
            figures.skippedExamples.push_back(skipped.examples[0]);
    }
    figures.baseLetters = outcome.conversion.baseLetters;
    figures.unmappable = outcome.conversion.unmappable;
    figures.inXsampa = counts.pronunciations.inXsampa;
    figures.invalidUtf8 = outcome.conversion.invalidUtf8;
    const std::vector<Repair>& repairs = outcome.options.repairs;
    // A repair and its count belong together by position, so the two lists have to keep the same
    // order; the loop ends with the shorter one.
    for (std::size_t i = 0; i < repairs.size() && i < counts.repairsMade.size(); ++i)
        figures.repairs.push_back({repairs[i].from, repairs[i].to, counts.repairsMade[i]});
    figures.hashes = counts.hashesReplaced;
    figures.key = xsampaKey(counts.pronunciations.symbolsUsed);
    figures.romanisation = outcome.options.romanisation;
    figures.romanisedEntries = counts.romanised.entries;
    figures.romanisedWords = counts.romanised.words;
    figures.romanisedExamples = counts.romanised.examples;
    figures.kanjiPronunciations = counts.romanised.kanjiPronunciationsDropped;
    figures.merged = counts.merged;
    figures.repeatsDropped = counts.repeatsDropped;
    figures.wordsBeyondAscii = counts.wordsBeyondAscii;
    figures.orderExample = counts.orderExample;
    return figures;
}

// WordNet is named without a file; other sources get their file name without its folders. The
// format has to be set, so runPack calls this only after a build that succeeded.
std::string sourceName(const BuildOptions& options) {
    std::string description = options.format->description;
    if (std::string(options.format->option) == "wordnet") return "the " + description;
    return "the " + description + " " + pathText(options.source.filename());
}

// Debian's record of the package's copyright and the licenses it names,
// written into folder; their names go to pack.licenseFiles.
bool writeLicenseFiles(const PackOptions& options, const std::filesystem::path& folder,
                       PackDescription& pack, std::string& error) {
    std::filesystem::path record = pathFromText("/usr/share/doc/" + options.package + "/copyright");
    std::string text;
    if (!readFileBytes(record, text, error)) return false;
    std::vector<std::string> common;
    std::error_code code;
    // A folder that can't be listed is no error at this point: code ends the loop, and packLicense
    // gets the names found so far, perhaps none.
    for (std::filesystem::directory_iterator entry(pathFromText(kCommonLicensesFolder), code), end;
         !code && entry != end; entry.increment(code)) {
        common.push_back(pathText(entry->path().filename()));
    }
    // A directory is listed in no fixed order; sorting gives packLicense the same list on every
    // run.
    std::sort(common.begin(), common.end());
    PackLicense license;
    if (!packLicense(text, options.package, options.name, common, license, error)) {
        error = pathText(record) + ": " + error;
        return false;
    }
    pack.licenseFiles = {"COPYRIGHT.txt"};
    if (!writeOrReplaceFile(folder / "COPYRIGHT.txt", windowsText(license.copyright), error))
        return false;
    // Each license is read, then written under its name with ".txt" added, and listed only once it
    // is in place. The first failure ends the function with error set.
    for (const std::string& name : license.commonLicenses) {
        std::string licenseText;
        if (!readFileBytes(pathFromText(std::string(kCommonLicensesFolder) + "/" + name),
                           licenseText, error) ||
            !writeOrReplaceFile(folder / pathFromText(name + ".txt"), windowsText(licenseText),
                                error))
            return false;
        pack.licenseFiles.push_back(name + ".txt");
    }
    pack.licenseSentence = license.sentence;
    return true;
}

}  // namespace

int runPack(const std::vector<std::string>& args, std::ostream& out, Messages& err) {
    if (wantsHelp(args)) {
        out << packHelp();
        return reportWritten(out, "wordquill-words pack", "", err) ? kExitOk : kExitFailed;
    }
    const std::string prefix = "wordquill-words pack: ";
    PackOptions options;
    PackDescription pack;
    std::string problem;
    // Holds problem by reference, so it reports whatever the failing step put there last.
    const auto wrongUse = [&] {
        err.say(prefix + problem);
        err.say("'wordquill-words pack --help' tells more");
        return kExitUsage;
    };
    if (!parsePackOptions(args, options, problem) ||
        !readLanguages(options.languages, pack.languages, problem))
        return wrongUse();
    // Worked out even when --codepage is given, as the choice below is compared with it.
    const PackCodePage* rule = packCodePageFor(pack.languages, options.letters);
    pack.codePage = options.codePage.empty() ? rule
                                             : askedPackCodePage(options.codePage, pack.languages,
                                                                 options.letters, problem);
    if (pack.codePage == nullptr) return wrongUse();
    // When utf-8 was asked for though another code page would hold the letters, that page is kept
    // in the description as well.
    if (pack.codePage != rule && pack.codePage->codePage == "utf-8") pack.holdingCodePage = rule;
    std::filesystem::path folder = pathFromText(options.out);
    std::filesystem::path words = folder / "words";
    // parsePackOptions kept the user's --out and --codepage out of these arguments; build gets the
    // words folder and the chosen page instead.
    std::vector<std::string> buildArgs = options.buildArgs;
    buildArgs.insert(buildArgs.end(),
                     {"--out", pathText(words), "--codepage", pack.codePage->codePage});
    BuildOutcome outcome;
    int status = runBuild(buildArgs, out, err, outcome);
    if (status != kExitOk) return status;
    status = runCheck({pathText(words)}, out, err);
    if (status != kExitOk) return status;

    pack.version = WORDQUILL_VERSION;
    pack.programZip = WORDQUILL_PROGRAM_ZIP;
    pack.sourceName = sourceName(outcome.options);
    pack.package = options.package;
    pack.letters = options.letters;
    if (outcome.noticeWritten) pack.noticeFile = outcome.options.format->noticeFile;
    pack.title = options.title.empty() ? defaultPackTitle(pack.languages) : options.title;
    std::string error;
    std::string readme;
    // The order matters: writeLicenseFiles sets the license files and sentence in pack, which
    // packReadme then receives. Without --debian-package the first step is passed over.
    if ((!options.package.empty() && !writeLicenseFiles(options, folder, pack, error)) ||
        !packReadme(pack, figuresOf(outcome), readme, error) ||
        !writeOrReplaceFile(folder / "README.txt", windowsText(readme), error)) {
        err.say(prefix + error);
        return kExitFailed;
    }
    out << "wrote " << pathText(folder / "README.txt");
    for (const std::string& file : pack.licenseFiles) out << ", " << file;
    out << " (" << describeCodePage(outcome.options.codePage) << ")\n";
    // A report that can't be written makes the exit status a failure although the pack is
    // complete, so the message says that it is in place.
    return reportWritten(out, "wordquill-words pack",
                         "; the pack is in place in " + pathText(folder), err)
               ? kExitOk
               : kExitFailed;
}
