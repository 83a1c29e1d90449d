// Feeds any bytes to the reader of WordNet's exception lists as one list of
// one's own for --irregular-forms, and a word list to give its forms to:
// the word list is read and filed, the forms added (addIrregularForms), and
// the result checked as every reader's is (checkReaderResult).
//
// Input: a choice byte (its low three bits pick the code page, the next two
// the list: noun, verb, adj, adv), then the word list and the exception
// list, separated by kFileSeparator.

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "source_fuzz.h"
#include "sources/irregular_form_lists.h"
#include "sources/tsv.h"
#include "sources/wordnet_fields.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzFiles files(data, size);
    const PartOfSpeech& part = kPartsOfSpeech[(files.choice() >> 3) % std::size(kPartsOfSpeech)];
    std::vector<IrregularForm> forms;
    std::string error;
    SourceFile list{std::string(part.fileName) + ".exc", files.file(1)};
    if (!readIrregularFormList(list, part.wordClass, forms, error)) {
        require(!error.empty(), "an exception list failed without saying why");
        return 0;
    }
    ReadSource source;
    bool read = readTsvFile(SourceFile{"fuzz.tsv", files.file(0)}, source, error);
    checkReaderResult(read, error, source, codePageOf(files.choice()), &forms);
    return 0;
}
