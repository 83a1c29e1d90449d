#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <ostream>
#include <string>
#include <system_error>
#include <vector>

#include "commands/words_tool.h"
#include "output/word_check.h"
#include "output/word_file_bytes.h"
#include "output/work_folder.h"
#include "sources/regular_file.h"
#include "sources/source_limits.h"
#include "store/entry.h"
#include "store/load_limits.h"
#include "text/ascii_case.h"
#include "text/long_lines.h"
#include "text/path_text.h"
#include "text/printable.h"

namespace {

const char kCheckHelp[] =
    "usage: wordquill-words check DIR\n"
    "\n"
    "Reads the word files DIR/a.txt to DIR/z.txt and parses them exactly as the\n"
    "program parses words/a.txt to words/z.txt, and reports for each file its\n"
    "entries, every word that does not begin with the file's letter or holds a NUL\n"
    "byte (the list box shows it cut there), every meaning that holds one (the\n"
    "meaning box shows it cut there), the first record that is out of the order\n"
    "the search relies on, and bytes at the end that do not make a complete record.\n"
    "A word file is found as Windows finds it, under any case of its name (A.TXT).\n"
    "The last line is the verdict. Exit status 0 only when the program will load\n"
    "the folder, find every word in it and show it whole.\n"
    "\n"
    "A build that was killed while it moved its files in leaves some of them new\n"
    "and the rest old, and its own folder DIR/.wordquill-build, until the next build\n"
    "into DIR puts the old ones back: such a folder fails the check.\n"
    "\n";

// What follows the bounds of the program in check --help.
const char kCheckHelpSlow[] =
    "A file beyond that is not read; a folder beyond that fails the check.\n"
    "\n"
    "It also tells of each meaning that keeps the program busy after its selection\n"
    "(under Wine, a tenth of a second or more): one with a line of more than 2048\n"
    "bytes, which the meaning box is slow to wrap, or of more than 64 KiB in all.\n"
    "Such a meaning is still shown whole and does not fail the check; a build\n"
    "breaks lines longer than 512 bytes after a space.\n";

static_assert(kSlowLineBytes == 2048 && kSlowMeaningBytes == std::size_t{64} << 10 &&
                  kMostLineBytes == 512,
              "the help names what is slow to show");

// check --help, the figures of the bounds taken from them.
std::string checkHelp() {
    std::string help = kCheckHelp;
    help +=
        "The program reads each file whole, and is sure to load the folder when each\n"
        "file is a regular file of at most ";
    help += describeBytes(static_cast<std::size_t>(kMostWordFileBytes));
    help += " and the 26 together cost at most\n";
    help += describeBytes(static_cast<std::size_t>(kMostWordFolderCost));
    help += ": the bytes of their words and meanings and ";
    help += std::to_string(kProgramEntryCost);
    help += " bytes for each entry.\n";
    help += kCheckHelpSlow;
    return help;
}

// The ending of every line on a file or folder the program cannot load.
const char kMayFail[] = ": the program may stop with \"Importing Words Failed\"";
const char kFails[] = ": the program stops with \"Importing Words Failed\"";

void reportFile(const WordFileCheck& check, const std::string& shownName, std::ostream& out) {
    out << check.letter << ".txt: ";
    if (!shownName.empty())
        out << "read as " << printableLine(shownName) << ", as Windows finds it: ";
    if (!check.readable) {
        out << check.problem << "\n";
        return;
    }
    out << check.entries << (check.entries == 1 ? " entry" : " entries")
        << (passes(check) ? ", ok" : "") << "\n";
    for (const WordFileCheck::Record& record : check.wrongLetter) {
        out << "  record " << record.number << ": " << printableWord(record.word)
            << " does not begin with " << check.letter << ": the program never finds it\n";
    }
    for (const WordFileCheck::Record& record : check.wordsWithNul) {
        out << "  record " << record.number << ": " << printableWord(record.word)
            << " holds a NUL byte: the list box shows it cut short, as "
            << printableWord(record.word.substr(0, record.word.find('\0'))) << "\n";
    }
    for (const WordFileCheck::Record& record : check.meaningsWithNul) {
        out << "  record " << record.number << ": the meaning of " << printableWord(record.word)
            << " holds a NUL byte: the meaning box shows it cut short there\n";
    }
    for (const WordFileCheck::SlowMeaning& slow : check.slowMeanings) {
        out << "  record " << slow.number << ": the meaning of " << printableWord(slow.word);
        if (slow.longestLine > kSlowLineBytes)
            out << " has a line of " << slow.longestLine << " bytes";
        if (slow.longestLine > kSlowLineBytes && slow.bytes > kSlowMeaningBytes) out << " and";
        if (slow.bytes > kSlowMeaningBytes) out << " holds " << slow.bytes << " bytes";
        out << ": the program is busy for a while after it is selected, most under Wine\n";
    }
    if (check.orderBroken) {
        out << "  order breaks at record " << check.breakAfter.number << ": "
            << printableWord(check.breakAfter.word) << " after "
            << printableWord(check.breakBefore.word) << " (record " << check.breakBefore.number
            << "): the search may miss words of this file\n";
    }
    if (check.tailIsUnclosedRecord) {
        out << "  incomplete tail: the last record (" << check.tailBytes
            << " bytes) has no closing \"#\"\n";
    } else if (check.tailBytes > 0) {
        out << "  incomplete tail: " << check.tailBytes
            << " bytes after the last record's closing \"#\" are not a record\n";
    }
}

// Why the program cannot load file, the word file of letter, which
// readRegularFile refused with problem: not a regular file, larger than the
// program is sure to load, or not to be read.
std::string unloadableProblem(const std::filesystem::path& file, char letter, std::uintmax_t size,
                              const std::string& problem) {
    if (size > kMostWordFileBytes) {
        return "holds " + std::to_string(size) + " bytes, more than the " +
               describeBytes(kMostWordFileBytes) + " the program is sure to load" + kMayFail;
    }
    // The program (under Wine) reads /dev/zero, /dev/null and the like as
    // empty files and opens its window.
    if (isCharacterDevice(file))
        return problem + ": the program reads it as an empty file, and shows no word of " + letter;
    // A disk it may try to read whole; a socket, a FIFO or a folder it fails
    // to read (a socket under Wine as natively).
    std::error_code code;
    const bool disk = std::filesystem::is_block_file(std::filesystem::status(file, code));
    return problem + (disk ? kMayFail : kFails);
}

// The file of dir that the program opens as name: that file, or where there
// is none, one whose name differs from it in the case of its letters alone,
// since Windows finds a.txt as A.TXT. Sets found to each name so found.
std::filesystem::path fileAsWindowsFindsIt(const std::filesystem::path& dir,
                                           const std::string& name,
                                           std::vector<std::string>& found) {
    const std::filesystem::path file = dir / pathFromText(name);
    std::error_code code;
    if (std::filesystem::exists(std::filesystem::symlink_status(file, code))) return file;
    for (std::filesystem::directory_iterator entry(dir, code), end; !code && entry != end;
         entry.increment(code)) {
        std::string other = pathText(entry->path().filename());
        // There after all: Wine tells a link to a device not there, as its own.
        if (other == name) return file;
        if (equalIgnoringAsciiCase(other, name)) found.push_back(other);
    }
    std::sort(found.begin(), found.end());
    return found.size() == 1 ? dir / pathFromText(found[0]) : file;
}

// Reads and checks the word file of letter; shownName is its name when it
// is found under another case.
WordFileCheck checkLetter(const std::filesystem::path& dir, char letter, std::string& shownName) {
    const std::string name = wordFileName(letterIndex(letter)).text;
    std::vector<std::string> found;
    std::filesystem::path file = fileAsWindowsFindsIt(dir, name, found);
    if (found.size() > 1) {
        std::string names;
        for (const std::string& other : found) names += (names.empty() ? "" : " and ") + other;
        return unloadableWordFile(letter, "is not there, but " + names +
                                              " are, of which a folder of Windows holds only "
                                              "one" +
                                              kMayFail);
    }
    if (found.size() == 1) shownName = found[0];
    std::uintmax_t size = 0;
    std::string bytes;
    std::string problem;
    if (!readRegularFile(file, kMostWordFileBytes, bytes, size, problem))
        return unloadableWordFile(letter, unloadableProblem(file, letter, size, problem));
    // Each "#" ends a word or a meaning: a file of more entries than the
    // folder may cost is told before its entries are made.
    std::uint64_t hashes = static_cast<std::uint64_t>(std::count(bytes.begin(), bytes.end(), '#'));
    std::uint64_t leastCost = bytes.size() - hashes + hashes / 2 * kProgramEntryCost;
    if (leastCost > kMostWordFolderCost) {
        return unloadableWordFile(letter, "its " + std::to_string(hashes / 2) +
                                              " entries cost the program more than the " +
                                              describeBytes(kMostWordFolderCost) +
                                              " it is sure to load for all 26 files" + kMayFail);
    }
    return checkWordFileBytes(letter, bytes);
}

// The verdict on the folder dir, after its files' lines: what a killed
// build left there first.
int reportVerdict(const std::filesystem::path& dir, const std::vector<WordFileCheck>& checks,
                  std::ostream& out) {
    std::size_t words = 0;
    int failedFiles = 0;
    std::uint64_t cost = 0;
    for (const WordFileCheck& check : checks) {
        words += check.entries;
        cost += loadCost(check);
        if (!passes(check)) ++failedFiles;
    }
    const std::string work = pathText(workFolderIn(dir).root);
    switch (leftoversIn(dir)) {
        case Leftovers::swapCutShort:
            out << work << ": a build into " << pathText(dir)
                << " was killed while it moved its files in (or moves them now): some of the "
                   "files are its new ones, the rest the old; the next build into "
                << pathText(dir) << " puts the old ones back\n"
                << "check: FAILED: the files are half of one build and half of another until the "
                   "next build\n";
            return kExitFailed;
        case Leftovers::workFolder:
            out << work
                << ": left by a build that was killed; the files are whole, and the next "
                   "build into "
                << pathText(dir) << " removes it\n";
            break;
        case Leftovers::none:
            break;
    }
    if (failedFiles > 0) {
        out << "check: FAILED: " << failedFiles << " of " << kLetterCount
            << " files have problems; the program will not find every word\n";
        return kExitFailed;
    }
    if (cost > kMostWordFolderCost) {
        out << "check: FAILED: the " << words << " entries cost the program " << cost
            << " bytes to load (their words and meanings and " << kProgramEntryCost
            << " bytes each), more than the " << describeBytes(kMostWordFolderCost)
            << " it is sure to load" << kMayFail << "\n";
        return kExitFailed;
    }
    out << "check: ok: " << words << " words in " << kLetterCount
        << " files; the program will find every word\n";
    return kExitOk;
}

}  // namespace

int runCheck(const std::vector<std::string>& args, std::ostream& out, Messages& err) {
    const char* const command = "wordquill-words check";
    if (wantsHelp(args)) {
        out << checkHelp();
        return reportWritten(out, command, "", err) ? kExitOk : kExitFailed;
    }
    if (args.size() != 1 || args[0].empty() || args[0].rfind("--", 0) == 0) {
        err.say(std::string(command) +
                ": give one words folder, as in 'wordquill-words check words'");
        err.say("'wordquill-words check --help' tells more");
        return kExitUsage;
    }
    std::filesystem::path dir = pathFromText(args[0]);
    std::error_code code;
    if (!std::filesystem::is_directory(dir, code)) {
        err.say(std::string(command) + ": " + pathText(dir) + " is not a folder");
        return kExitFailed;
    }
    std::vector<WordFileCheck> checks;
    for (int letter = 0; letter < kLetterCount; ++letter) {
        std::string shownName;
        checks.push_back(checkLetter(dir, letterAt(letter), shownName));
        reportFile(checks.back(), shownName, out);
    }
    const int verdict = reportVerdict(dir, checks, out);
    // A verdict that does not reach its reader is no verdict.
    return reportWritten(out, command, "", err) ? verdict : kExitFailed;
}
