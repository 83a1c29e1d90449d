/*
 * Builds the text of WordNet data and index files in memory, then writes it out to a folder.
 * Synsets are added first, because an index line quotes the offsets recorded when they were added,
 * and writing comes last.
 */
#include "tests/tools/wordnet_fixture.h"

#include <cstdio>

#include "tests/tools/tool_test_support.h"

void DataFile::add(const std::string& key, const std::string& rest) {
    char offset[16];
    // Taken before the append, so it is where this line starts: after the 45-byte license header
    // the first synset gets "00000045".
    std::snprintf(offset, sizeof offset, "%08zu", bytes.size());
    offsets[key] = offset;
    bytes += std::string(offset) + " " + rest + "  \n";
}

void Database::lemma(int part, const std::string& lemma, const std::vector<std::string>& keys,
                     const std::vector<std::string>& pointers) {
    std::string line =
        lemma + " x " + std::to_string(keys.size()) + " " + std::to_string(pointers.size());
    for (const std::string& pointer : pointers) line += " " + pointer;
    line += " " + std::to_string(keys.size()) + " 0";
    // at throws for a key that has not been added.
    for (const std::string& key : keys) line += " " + data[part].offsets.at(key);
    index[part] += line + "  \n";
}

void Database::write(const std::filesystem::path& dir) const {
    for (int part = 0; part < 4; ++part) {
        writeBytes(dir / (std::string("data.") + kParts[part]), data[part].bytes);
        writeBytes(dir / (std::string("index.") + kParts[part]), index[part]);
        if (exceptionLists)
            writeBytes(dir / (std::string(kParts[part]) + ".exc"), exceptions[part]);
    }
}
