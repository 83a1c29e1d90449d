/*
 * Parses a word file's bytes and collects what is wrong or slow in its records. checkRecords goes
 * through them once, then compares the bytes they account for with the size given, to find an
 * incomplete end. Bytes that do not parse give a check with readable false and a problem instead.
 * passes weighs these findings but leaves slow meanings out.
 */
#include "output/word_check.h"

#include <utility>

#include "store/byte_order.h"
#include "store/entry.h"
#include "store/load_limits.h"
#include "store/word_file.h"
#include "text/long_lines.h"

namespace {

// What the program makes of list, the records it read from a file of size
// bytes.
WordFileCheck checkRecords(char letter, const LetterList& list, std::uintmax_t size) {
    WordFileCheck check;
    check.letter = letter;
    check.readable = true;
    check.entries = list.size();

    for (std::size_t i = 0; i < list.size(); ++i) {
        const Entry& entry = list[i];
        check.textBytes += entry.word.size() + entry.meaning.size();
        // The test for an empty word comes first; such a word has no first letter and is listed as
        // wrong.
        if (entry.word.empty() || entry.word[0] != letter)
            check.wrongLetter.push_back({i + 1, entry.word});
        if (entry.word.find('\0') != std::string::npos)
            check.wordsWithNul.push_back({i + 1, entry.word});
        if (entry.meaning.find('\0') != std::string::npos)
            check.meaningsWithNul.push_back({i + 1, entry.word});
        std::size_t longestLine = longestLineBytes(entry.meaning);
        if (longestLine > kSlowLineBytes || entry.meaning.size() > kSlowMeaningBytes)
            check.slowMeanings.push_back({i + 1, entry.word, entry.meaning.size(), longestLine});
        // Only the first break is kept. If the third word orders before the second, i is 2,
        // breakBefore gets number 2 and breakAfter number 3.
        if (!check.orderBroken && i > 0 && ordersBefore(entry.word, list[i - 1].word)) {
            check.orderBroken = true;
            check.breakBefore = {i, list[i - 1].word};
            check.breakAfter = {i + 1, entry.word};
        }
    }
    // The bytes the records take up, with their two "#" each: a last record
    // without its closing "#" counts one byte more than there is.
    const std::uint64_t consumed = check.textBytes + 2 * std::uint64_t{list.size()};
    // "cat#pet" has 7 bytes but counts as 6 + 2 = 8, so its last record is unclosed and the tail
    // is 3 + 1 + 3 = 7. "cat#pet#xy" has 10, which leaves a tail of 2. list.back() exists in the
    // first case, as an empty list consumes 0 bytes, never more than size.
    if (consumed > size) {
        check.tailIsUnclosedRecord = true;
        const Entry& last = list.back();
        check.tailBytes = last.word.size() + 1 + last.meaning.size();
    } else {
        check.tailBytes = static_cast<std::size_t>(size - consumed);
    }
    return check;
}

}  // namespace

WordFileCheck checkWordFileBytes(char letter, std::string_view bytes) {
    LetterList list;
    if (!parseWordFile(bytes.data(), bytes.size(), list))
        return unloadableWordFile(letter, "its entries do not fit in this computer's memory");
    return checkRecords(letter, list, bytes.size());
}

WordFileCheck unloadableWordFile(char letter, std::string problem) {
    WordFileCheck check;
    check.letter = letter;
    check.problem = std::move(problem);
    return check;
}

bool passes(const WordFileCheck& check) {
    return check.readable && check.wrongLetter.empty() && check.wordsWithNul.empty() &&
           check.meaningsWithNul.empty() && !check.orderBroken && check.tailBytes == 0;
}

std::uint64_t loadCost(const WordFileCheck& check) {
    return check.textBytes + check.entries * kProgramEntryCost;
}
