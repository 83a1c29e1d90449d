// Feeds any bytes to the StarDict reader as a dictionary's .ifo, .idx (plain
// or gzip), .dict (plain or dictzip) and, when the input has a fourth file,
// .syn, then checks what it made (checkReaderResult). The .ifo says which
// form the records take (sametypesequence or typed fields) and how wide the
// offsets are (idxoffsetbits=64).
//
// Input: a choice byte (its low three bits pick the code page), then the
// files in that order, separated by kFileSeparator.

#include <cstddef>
#include <cstdint>
#include <string>

#include "source_fuzz.h"
#include "sources/stardict.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzFiles files(data, size);
    StarDictFiles stardict{SourceFile{"fuzz.ifo", files.file(0)},
                           SourceFile{"fuzz.idx", files.file(1)},
                           SourceFile{"fuzz.dict.dz", files.file(2)}, std::nullopt};
    if (files.count() > 3) stardict.syn = SourceFile{"fuzz.syn", files.file(3)};
    ReadSource source;
    std::string error;
    bool read = readStarDictFiles(stardict, source, error);
    checkReaderResult(read, error, source, codePageOf(files.choice()));
    return 0;
}
