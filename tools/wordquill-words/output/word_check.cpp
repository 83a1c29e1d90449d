#include "output/word_check.h"

#include <cstdint>
#include <system_error>

#include "output/word_file_bytes.h"
#include "store/byte_order.h"
#include "store/entry.h"
#include "store/import_words.h"
#include "store/word_file.h"

namespace {

// What the program makes of list, the records it read from a file of size
// bytes.
WordFileCheck checkRecords(char letter, const LetterList& list, std::uintmax_t size) {
    WordFileCheck check;
    check.letter = letter;
    check.readable = true;
    check.entries = list.size();

    std::size_t consumed = 0;  // the bytes the complete records take up
    for (std::size_t i = 0; i < list.size(); ++i) {
        const Entry& entry = list[i];
        consumed += entry.word.size() + entry.meaning.size() + 2;
        if (entry.word.empty() || entry.word[0] != letter)
            check.wrongLetter.push_back({i + 1, entry.word});
        if (!check.orderBroken && i > 0 && ordersBefore(entry.word, list[i - 1].word)) {
            check.orderBroken = true;
            check.breakBefore = {i, list[i - 1].word};
            check.breakAfter = {i + 1, entry.word};
        }
    }
    // A last record without its closing "#" counts one byte more than there is.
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

WordFileCheck checkWordFile(const std::filesystem::path& dir, char letter) {
    std::filesystem::path file = dir / wordFileName(letterIndex(letter));
    LetterList list;
    WordFileCheck unreadable;
    unreadable.letter = letter;
    if (!readWordFile(file.string().c_str(), list)) return unreadable;
    // The size only measures the tail: the records are what the program read.
    std::error_code error;
    std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error) return unreadable;
    return checkRecords(letter, list, size);
}

WordFileCheck checkWordFileBytes(char letter, std::string_view bytes) {
    LetterList list;
    if (!parseWordFile(bytes.data(), bytes.size(), list)) {
        WordFileCheck unreadable;
        unreadable.letter = letter;
        return unreadable;
    }
    return checkRecords(letter, list, bytes.size());
}

bool passes(const WordFileCheck& check) {
    return check.readable && check.wrongLetter.empty() && !check.orderBroken &&
           check.tailBytes == 0;
}
