#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "store/entry.h"

// Creates dir when needed and writes all 26 word files a.txt to z.txt into
// it, each letter list as back-to-back records, empty lists as empty files.
// On failure sets error and returns false.
bool writeWordFiles(const WordStore& letters, const std::filesystem::path& dir, std::string& error);

// Writes text to file as it is. On failure sets error and returns false.
bool writeTextFile(const std::filesystem::path& file, std::string_view text, std::string& error);
