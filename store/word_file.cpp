/*
 * Turns the bytes of a word file into entries and an entry back into bytes. Parsing walks from '#'
 * to '#' and copies both fields into strings, so the entries outlive the buffer.
 */
#include "store/word_file.h"

#include <cstring>
#include <new>

namespace {

const char* findHash(const char* from, const char* end) {
    return static_cast<const char*>(std::memchr(from, '#', static_cast<std::size_t>(end - from)));
}

}  // namespace

bool parseWordFile(const char* bytes, std::size_t size, LetterList& list) {
    const char* end = bytes + size;
    const char* record = bytes;
    try {
        while (record < end) {
            const char* wordEnd = findHash(record, end);
            if (wordEnd == nullptr) break;
            const char* meaning = wordEnd + 1;
            // When the word's '#' is the last byte, as in "a#x#b#", meaning equals end and the
            // record gets an empty meaning.
            const char* meaningEnd = meaning < end ? findHash(meaning, end) : nullptr;
            if (meaningEnd == nullptr) meaningEnd = end;
            list.push_back(Entry{std::string(record, wordEnd), std::string(meaning, meaningEnd)});
            record = meaningEnd + 1;
        }
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

void appendRecord(const Entry& entry, std::string& out) {
    out += entry.word;
    out += '#';
    out += entry.meaning;
    out += '#';
}
