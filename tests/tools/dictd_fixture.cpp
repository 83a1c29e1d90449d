#include "tests/tools/dictd_fixture.h"

#include "tests/tools/tool_test_support.h"

void writeDictd(const std::filesystem::path& base, const std::vector<Definition>& definitions,
                bool compressed) {
    std::string index;
    std::string dict;
    for (const Definition& definition : definitions) {
        index += definition.headword + "\t" + dictdNumber(dict.size()) + "\t" +
                 dictdNumber(definition.text.size()) + definition.moreColumns + "\n";
        dict += definition.text;
    }
    writeBytes(base.string() + ".index", index);
    if (compressed)
        writeBytes(base.string() + ".dict.dz", gzipped(dict));
    else
        writeBytes(base.string() + ".dict", dict);
}
