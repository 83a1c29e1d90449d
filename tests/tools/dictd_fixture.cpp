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
    // The files beside one another under any name, on Windows too, where a
    // path made of a std::string takes each of its bytes as one character.
    auto beside = [&](const char* ending) {
        return std::filesystem::u8path(base.u8string() + ending);
    };
    writeBytes(beside(".index"), index);
    if (compressed)
        writeBytes(beside(".dict.dz"), gzipped(dict));
    else
        writeBytes(beside(".dict"), dict);
}
