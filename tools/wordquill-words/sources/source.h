#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// One entry as its source gives it, in UTF-8: filing makes it a word file's
// entry.
struct SourceEntry {
    std::string word;
    std::string meaning;
    // For a synonym, which shares the meaning of another entry: that entry's
    // word, which filing sets atop the meaning when the two are typed apart.
    std::optional<std::string> synonymOf;
};

// What every reader makes of a source.
struct ReadSource {
    std::vector<SourceEntry> entries;
    std::string notice;  // the source's license or information, written beside the word files
    // The reader's own lines of the build report, without line breaks: how it
    // read the text, told after the count of entries read, and what else it
    // found, told after the count of words written.
    std::vector<std::string> readAs;
    std::vector<std::string> found;
    // Control bytes of meanings the reader replaced by spaces as it read
    // them, which the report counts with filing's.
    std::size_t controlBytesReplaced = 0;
    // The files it was read from, which a build must not write over.
    std::vector<std::filesystem::path> files;
};
