// Feeds any bytes to the reader of tab-separated word lists as one file,
// then checks what it made (checkReaderResult).
//
// Input: a choice byte (its low three bits pick the code page), then the
// file.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "source_fuzz.h"
#include "sources/tsv.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    // The whole input after the choice byte is the file, separators and all,
    // in a buffer of its exact size.
    std::vector<char> file(data + 1, data + size);
    ReadSource source;
    std::string error;
    bool read = readTsvFile(SourceFile{"fuzz.tsv", std::string_view(file.data(), file.size())},
                            source, error);
    checkReaderResult(read, error, source, codePageOf(data[0]));
    return 0;
}
