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
#include "sources/regular_file.h"
#include "sources/source_limits.h"
#include "store/entry.h"
#include "store/load_limits.h"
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
    "The last line is the verdict. Exit status 0 only when the program will load\n"
    "the folder, find every word in it and show it whole.\n"
    "\n"
    "The program reads each file whole, and is sure to load the folder when each\n"
    "file is a regular file of at most 512 MiB and the 26 together cost at most\n"
    "1 GiB: the bytes of their words and meanings and 128 bytes for each entry.\n"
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
static_assert(kMostWordFileBytes == std::uint64_t{512} << 20 &&
                  kMostWordFolderCost == std::uint64_t{1} << 30 && kProgramEntryCost == 128,
              "the help names the bounds");

// The ending of every line on a file or folder the program cannot load.
const char kMayFail[] = ": the program may stop with \"Importing Words Failed\"";
const char kFails[] = ": the program stops with \"Importing Words Failed\"";

void reportFile(const WordFileCheck& check, std::ostream& out) {
    out << check.letter << ".txt: ";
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

// Why the program cannot load file, which readRegularFile refused with
// problem: not a regular file, larger than the program is sure to load, or
// not to be read.
std::string unloadableProblem(const std::filesystem::path& file, std::uintmax_t size,
                              const std::string& problem) {
    if (size > kMostWordFileBytes) {
        return "holds " + std::to_string(size) + " bytes, more than the " +
               describeBytes(kMostWordFileBytes) + " the program is sure to load" + kMayFail;
    }
    std::error_code code;
    std::filesystem::file_status status = std::filesystem::status(file, code);
    // Under Wine the program reads a device as an empty file or fails.
    bool device = std::filesystem::is_character_file(status) ||
                  std::filesystem::is_block_file(status) || std::filesystem::is_socket(status);
    return problem + (device ? kMayFail : kFails);
}

// Reads and checks the word file of letter.
WordFileCheck checkLetter(const std::filesystem::path& dir, char letter) {
    std::filesystem::path file = dir / pathFromText(wordFileName(letterIndex(letter)));
    std::uintmax_t size = 0;
    std::string bytes;
    std::string problem;
    if (!readRegularFile(file, kMostWordFileBytes, bytes, size, problem))
        return unloadableWordFile(letter, unloadableProblem(file, size, problem));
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

}  // namespace

int runCheck(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (wantsHelp(args)) {
        out << kCheckHelp;
        return kExitOk;
    }
    if (args.size() != 1 || args[0].empty() || args[0].rfind("--", 0) == 0) {
        err << "wordquill-words check: give one words folder, as in 'wordquill-words check "
               "words'\n'wordquill-words check --help' tells more\n";
        return kExitUsage;
    }
    std::filesystem::path dir = pathFromText(args[0]);
    std::error_code code;
    if (!std::filesystem::is_directory(dir, code)) {
        err << "wordquill-words check: " << pathText(dir) << " is not a folder\n";
        return kExitFailed;
    }
    std::size_t words = 0;
    int failedFiles = 0;
    std::uint64_t cost = 0;
    for (int letter = 0; letter < kLetterCount; ++letter) {
        WordFileCheck check = checkLetter(dir, letterAt(letter));
        reportFile(check, out);
        words += check.entries;
        cost += loadCost(check);
        if (!passes(check)) ++failedFiles;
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
