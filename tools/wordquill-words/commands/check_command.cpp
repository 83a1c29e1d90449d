#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "commands/words_tool.h"
#include "output/word_check.h"
#include "store/entry.h"
#include "text/printable.h"

namespace {

const char kCheckHelp[] =
    "usage: wordquill-words check DIR\n"
    "\n"
    "Reads the word files DIR/a.txt to DIR/z.txt exactly as the program reads\n"
    "words/a.txt to words/z.txt, and reports for each file its entries, every word\n"
    "that does not begin with the file's letter, the first record that is out of\n"
    "the order the search relies on, and bytes at the end that do not make a\n"
    "complete record. The last line is the verdict. Exit status 0 only when the\n"
    "program will load the folder and find every word in it.\n";

void reportFile(const WordFileCheck& check, std::ostream& out) {
    out << check.letter << ".txt: ";
    if (!check.readable) {
        out << "cannot be read: the program stops with \"Importing Words Failed\"\n";
        return;
    }
    out << check.entries << (check.entries == 1 ? " entry" : " entries")
        << (passes(check) ? ", ok" : "") << "\n";
    for (const WordFileCheck::Record& record : check.wrongLetter) {
        out << "  record " << record.number << ": " << printableWord(record.word)
            << " does not begin with " << check.letter << ": the program never finds it\n";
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
    std::filesystem::path dir = args[0];
    std::error_code code;
    if (!std::filesystem::is_directory(dir, code)) {
        err << "wordquill-words check: " << dir.string() << " is not a folder\n";
        return kExitFailed;
    }
    std::size_t words = 0;
    int failedFiles = 0;
    for (int letter = 0; letter < kLetterCount; ++letter) {
        WordFileCheck check = checkWordFile(dir, letterAt(letter));
        reportFile(check, out);
        words += check.entries;
        if (!passes(check)) ++failedFiles;
    }
    if (failedFiles > 0) {
        out << "check: FAILED: " << failedFiles << " of " << kLetterCount
            << " files have problems; the program will not find every word\n";
        return kExitFailed;
    }
    out << "check: ok: " << words << " words in " << kLetterCount
        << " files; the program will find every word\n";
    return kExitOk;
}
