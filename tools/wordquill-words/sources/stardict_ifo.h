#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "sources/source_file.h"

// The keys of a StarDict dictionary's NAME.ifo that the reader uses.
struct Ifo {
    std::string bookname;
    std::string author;
    std::string email;
    std::string website;
    std::string date;
    std::string description;
    std::string typeSequence;
    std::uint64_t wordCount = 0;
    std::uint64_t idxFileSize = 0;
    std::uint64_t synWordCount = 0;
    bool hasWordCount = false;
    bool hasIdxFileSize = false;
    bool hasSynWordCount = false;
    std::size_t offsetBytes = 4;
};

// Reads NAME.ifo: its first line names the format, then key=value lines.
// On a first line or a value this reader cannot take sets error (with the
// line number) and returns false.
bool readIfo(const SourceFile& file, Ifo& ifo, std::string& error);

// The dictionary's name, who made it, where it comes from and its
// description, one per line: the notice written beside the word files.
std::string infoText(const Ifo& ifo);
