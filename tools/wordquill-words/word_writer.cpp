/*
 * Builds each letter's file in memory, then writes it in one go over whatever the file held. The
 * first failure ends the run, and files written before it stay on disk.
 */
#include "word_writer.h"

#include <fstream>
#include <system_error>

#include "store/word_file.h"

bool writeTextFile(const std::filesystem::path& file, std::string_view text, std::string& error) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    // Closing flushes the buffer, so a write that fails only then still shows in the state tested
    // next.
    out.close();
    if (!out) {
        error = file.string() + ": cannot be written";
        return false;
    }
    return true;
}

bool writeWordFiles(const WordStore& letters, const std::filesystem::path& dir,
                    std::string& error) {
    std::error_code code;
    std::filesystem::create_directories(dir, code);
    // This test decides, not code: create_directories also returns false for a folder that already
    // exists.
    if (!std::filesystem::is_directory(dir, code)) {
        error = dir.string() + ": cannot be created as a folder";
        return false;
    }
    std::string bytes;
    for (int letter = 0; letter < kLetterCount; ++letter) {
        bytes.clear();
        for (const Entry& entry : letters[letter]) appendRecord(entry, bytes);
        std::string name = std::string(1, letterAt(letter)) + ".txt";
        if (!writeTextFile(dir / name, bytes, error)) return false;
    }
    return true;
}
