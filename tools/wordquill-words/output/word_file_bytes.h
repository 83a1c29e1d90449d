#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "store/entry.h"

// The bytes of one word file: the list's records back to back, nothing
// between them; an empty list makes an empty file.
std::string wordFileBytes(const LetterList& list);

// The name of the word file of the letter at index: "a.txt" to "z.txt".
std::string wordFileName(int index);

// Writes text to file as it is. On failure sets error (the file and why) and
// returns false.
bool writeTextFile(const std::filesystem::path& file, std::string_view text, std::string& error);
