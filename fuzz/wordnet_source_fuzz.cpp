// Feeds any bytes to the WordNet reader as one part of speech's index, data
// file and exception list, the other parts' files empty, then checks what it
// made (checkReaderResult).
//
// Input: a choice byte (its low three bits pick the code page, the next two
// the part of speech: noun, verb, adj, adv), then the index, the data file
// and, when there is a third file, the exception list, separated by
// kFileSeparator.

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>

#include "source_fuzz.h"
#include "sources/wordnet.h"
#include "sources/wordnet_fields.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzFiles files(data, size);
    WordNetFiles wordNet;
    constexpr std::size_t kParts = std::size(kPartsOfSpeech);
    for (std::size_t part = 0; part < kParts; ++part) {
        std::string name = kPartsOfSpeech[part].fileName;
        wordNet.index[part] = SourceFile{"index." + name, {}};
        wordNet.data[part] = SourceFile{"data." + name, {}};
    }
    std::size_t part = (files.choice() >> 3) % kParts;
    wordNet.index[part].bytes = files.file(0);
    wordNet.data[part].bytes = files.file(1);
    if (files.count() > 2)
        wordNet.exceptions[part] =
            SourceFile{std::string(kPartsOfSpeech[part].fileName) + ".exc", files.file(2)};
    ReadSource source;
    std::string error;
    bool read = readWordNetFiles(wordNet, source, error);
    checkReaderResult(read, error, source, codePageOf(files.choice()));
    return 0;
}
