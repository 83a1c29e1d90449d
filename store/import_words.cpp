#include "store/import_words.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <new>

#include "store/word_file.h"

WordStore wordStore;

namespace {

// The size of an open file, from its end, with the position set back to the
// start (which also forgets a byte read before); -1 when it cannot be told.
long fileSize(std::FILE* file) {
    if (std::fseek(file, 0, SEEK_END) != 0) return -1;
    long size = std::ftell(file);
    if (size < 0 || std::fseek(file, 0, SEEK_SET) != 0) return -1;
    return size;
}

}  // namespace

bool readWordFile(const char* name, LetterList& list) {
    std::FILE* file = std::fopen(name, "rb");
    if (file == nullptr) return false;
    // Some systems open a directory and even tell it a size; only a read
    // fails, so one byte is read first, before any buffer is asked for.
    std::fgetc(file);
    long size = std::ferror(file) ? -1 : fileSize(file);
    std::unique_ptr<char[]> buffer;
    if (size > 0) buffer.reset(new (std::nothrow) char[static_cast<std::size_t>(size)]);
    if (size < 0 || (size > 0 && !buffer)) {
        std::fclose(file);
        return false;
    }
    std::size_t got =
        size > 0 ? std::fread(buffer.get(), 1, static_cast<std::size_t>(size), file) : 0;
    bool readFailed = std::ferror(file) != 0;
    std::fclose(file);
    return !readFailed && parseWordFile(buffer.get(), got, list);
}

bool importWords() {
    // words/a.txt to words/z.txt, in a buffer of the stack: nothing to fail.
    constexpr char kFolder[] = "words/";
    constexpr std::size_t kFolderLength = sizeof kFolder - 1;
    char path[kFolderLength + sizeof(WordFileName::text)];
    std::memcpy(path, kFolder, kFolderLength);
    for (int letter = 0; letter < kLetterCount; ++letter) {
        const WordFileName name = wordFileName(letter);
        std::memcpy(path + kFolderLength, name.text, sizeof name.text);
        if (!readWordFile(path, wordStore[letter])) return false;
    }
    return true;
}
