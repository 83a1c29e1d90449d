#include "store/import_words.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <new>
#include <system_error>

#include "store/entry.h"
#include "store/word_file.h"

WordStore wordStore;

namespace {

// The size of an open file, from its end, with the position set back to the
// start; -1 when it cannot be told.
long fileSize(std::FILE* file) {
    if (std::fseek(file, 0, SEEK_END) != 0) return -1;
    long size = std::ftell(file);
    if (size < 0 || std::fseek(file, 0, SEEK_SET) != 0) return -1;
    return size;
}

// Reads one word file whole, with one read into a buffer of its exact size,
// and appends its records to list. The file is closed and the buffer released
// before this returns.
bool readWordFile(const char* name, LetterList& list) {
    // Some systems open a directory for reading; it is no word file.
    std::error_code error;
    if (std::filesystem::is_directory(name, error)) return false;

    std::FILE* file = std::fopen(name, "rb");
    if (file == nullptr) return false;
    long size = fileSize(file);
    std::unique_ptr<char[]> buffer;
    if (size > 0) buffer.reset(new (std::nothrow) char[static_cast<std::size_t>(size)]);
    if (size < 0 || (size > 0 && !buffer)) {
        std::fclose(file);
        return false;
    }
    std::size_t got =
        size > 0 ? std::fread(buffer.get(), 1, static_cast<std::size_t>(size), file) : 0;
    std::fclose(file);
    return parseWordFile(buffer.get(), got, list);
}

}  // namespace

bool importWords() {
    char name[] = "words/a.txt";
    for (int letter = 0; letter < kLetterCount; ++letter) {
        name[6] = static_cast<char>('a' + letter);
        if (!readWordFile(name, wordStore[letter])) return false;
    }
    return true;
}
