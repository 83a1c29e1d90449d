// Feeds any bytes to the dictd reader as a dictionary's index and its
// definitions file (plain, or gzip when it begins as gzip does), then checks
// what it made (checkReaderResult).
//
// Input: a choice byte (its low three bits pick the code page), then the
// index, kFileSeparator, the definitions file.

#include <cstddef>
#include <cstdint>
#include <string>

#include "source_fuzz.h"
#include "sources/dictd.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzFiles files(data, size);
    ReadSource source;
    std::string error;
    bool read = readDictdFiles(SourceFile{"fuzz.index", files.file(0)},
                               SourceFile{"fuzz.dict.dz", files.file(1)}, source, error);
    checkReaderResult(read, error, source, codePageOf(files.choice()));
    return 0;
}
