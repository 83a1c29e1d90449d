#include "bench/load_parts.h"

#include <cstdio>
#include <memory>
#include <new>

namespace {

// Reads each word file as importWords does (fopen "rb", size from the end,
// one fread into a new buffer of that size) and hands its bytes to use.
template <typename Use>
std::size_t forEachWordFile(Use use) {
    std::size_t total = 0;
    char name[] = "words/a.txt";
    for (int letter = 0; letter < kLetterCount; ++letter) {
        name[6] = letterAt(letter);
        std::FILE* file = std::fopen(name, "rb");
        if (file == nullptr) return kLoadFailed;
        long size = -1;
        if (std::fseek(file, 0, SEEK_END) == 0) size = std::ftell(file);
        if (size < 0 || std::fseek(file, 0, SEEK_SET) != 0) {
            std::fclose(file);
            return kLoadFailed;
        }
        std::unique_ptr<char[]> buffer(new (std::nothrow) char[static_cast<std::size_t>(size)]);
        if (!buffer) {
            std::fclose(file);
            return kLoadFailed;
        }
        std::size_t got = std::fread(buffer.get(), 1, static_cast<std::size_t>(size), file);
        std::fclose(file);
        total += use(buffer.get(), got);
    }
    return total;
}

}  // namespace

std::size_t countHashes(const char* bytes, std::size_t size) {
    std::size_t hashes = 0;
    std::size_t i = 0;
    // A byte-wide sum per block of 64 cannot overflow and keeps vector code
    // narrow; a plain std::count widens every comparison to a size_t sum and
    // runs several times slower at -O2.
    for (; i + 64 <= size; i += 64) {
        unsigned char inBlock = 0;
        for (std::size_t k = 0; k < 64; ++k) inBlock += bytes[i + k] == '#';
        hashes += inBlock;
    }
    for (; i < size; ++i) hashes += bytes[i] == '#';
    return hashes;
}

std::size_t readWordFilesAndCountHashes() {
    return forEachWordFile(countHashes);
}

std::size_t readWordFilesOnly() {
    return forEachWordFile([](const char* bytes, std::size_t size) {
        // One byte looked at, so that the read cannot be left out.
        return size > 0 ? static_cast<std::size_t>(bytes[0] == '#') : 0;
    });
}

std::vector<HeldFile> holdWordFiles() {
    std::vector<HeldFile> files;
    std::size_t read = forEachWordFile([&files](const char* bytes, std::size_t size) {
        HeldFile file;
        file.bytes.assign(bytes, size);
        for (std::size_t i = 0; i < size; ++i) {
            if (bytes[i] == '#') file.fieldEnds.push_back(i);
        }
        // A last record without its closing '#' runs to the end.
        if (file.fieldEnds.size() % 2 == 1) file.fieldEnds.push_back(size);
        files.push_back(std::move(file));
        return std::size_t{0};
    });
    if (read == kLoadFailed) files.clear();
    return files;
}

void buildEntriesAlone(const std::vector<HeldFile>& files, WordStore& store) {
    for (std::size_t letter = 0; letter < files.size() && letter < store.size(); ++letter) {
        const HeldFile& file = files[letter];
        LetterList& list = store[letter];
        list.reserve(file.fieldEnds.size() / 2);
        std::size_t start = 0;
        for (std::size_t i = 0; i + 1 < file.fieldEnds.size(); i += 2) {
            Entry& entry = list.emplace_back();
            entry.word.assign(file.bytes, start, file.fieldEnds[i] - start);
            entry.meaning.assign(file.bytes, file.fieldEnds[i] + 1,
                                 file.fieldEnds[i + 1] - file.fieldEnds[i] - 1);
            start = file.fieldEnds[i + 1] + 1;
        }
    }
}
