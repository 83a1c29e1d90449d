#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// The words of a pack's folder as its 26 word files hold them, read with code
// of the check's own: each file a run of word#meaning# records.
struct PackWord {
    std::string_view word;
    std::string_view meaning;
    char file = 'a';  // of the file a.txt to z.txt it stands in
};

struct PackWords {
    std::vector<std::string> files;  // the bytes of a.txt to z.txt
    std::vector<PackWord> words;     // in the files' order
    // Bytes after a file's last whole record: what no record holds.
    std::vector<std::pair<char, std::string_view>> tails;
};

// Reads folder/a.txt to folder/z.txt; on failure sets error and returns false.
bool readPackWords(const std::filesystem::path& folder, PackWords& words, std::string& error);
