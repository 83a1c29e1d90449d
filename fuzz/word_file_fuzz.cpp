// Feeds any bytes to the word-file parser as the whole content of one file.
// The parser must stay inside those bytes (AddressSanitizer sees a read past
// the exact-size buffer), give the entries that a plain byte-by-byte reading
// of the records gives, and read its own entries back unchanged once they are
// written out again as records.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "store/entry.h"
#include "store/word_file.h"

namespace {

// The records of bytes, read one byte at a time: a word up to '#', a meaning
// up to the next '#'. A last record cut off inside its meaning keeps what it
// has; a tail with no '#' at all is no record.
LetterList readRecordsByteByByte(const std::string& bytes) {
    LetterList entries;
    Entry building;
    bool inMeaning = false;
    for (char byte : bytes) {
        if (byte != '#') {
            (inMeaning ? building.meaning : building.word) += byte;
        } else if (!inMeaning) {
            inMeaning = true;
        } else {
            entries.push_back(building);
            building = Entry{};
            inMeaning = false;
        }
    }
    if (inMeaning) entries.push_back(building);
    return entries;
}

// A broken property is a finding: say which, and stop with the input kept.
void require(bool holds, const char* broken) {
    if (holds) return;
    std::fprintf(stderr, "finding: %s\n", broken);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // A heap buffer of exactly size bytes: one byte further is outside it.
    std::unique_ptr<char[]> buffer(new char[size]);
    if (size > 0) std::memcpy(buffer.get(), data, size);

    LetterList parsed;
    require(parseWordFile(buffer.get(), size, parsed), "the parser reported no memory");
    require(parsed == readRecordsByteByByte(std::string(buffer.get(), size)),
            "the parser disagrees with the byte-by-byte reading");

    std::string written;
    for (const Entry& entry : parsed) appendRecord(entry, written);
    LetterList reread;
    require(parseWordFile(written.data(), written.size(), reread), "the parser reported no memory");
    require(reread == parsed, "the entries written out read back differently");
    return 0;
}
