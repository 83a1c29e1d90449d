/*
 * Turns a map of letter lists into 26 files, keeping each list's order whether sorted or not.
 */
#include "tests/windows/test_folder.h"

#include <filesystem>
#include <fstream>

#include "store/word_file.h"

namespace fs = std::filesystem;

void writeWords(const std::string& folder, const std::map<char, LetterList>& letters) {
    fs::path words = fs::path(folder) / "words";
    fs::create_directories(words);
    for (char letter = 'a'; letter <= 'z'; ++letter) {
        std::string bytes;
        auto found = letters.find(letter);
        if (found != letters.end()) {
            for (const Entry& entry : found->second) appendRecord(entry, bytes);
        }
        // Binary mode keeps a line feed inside a record from being written as two bytes on
        // Windows.
        std::ofstream(words / (std::string(1, letter) + ".txt"), std::ios::binary) << bytes;
    }
}
