#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// Helpers the source readers share.

// Reads a whole file into bytes. On failure sets error to a message naming
// the file.
bool readFileBytes(const std::filesystem::path& file, std::string& bytes, std::string& error);

// Appends text to out with each line break (LF, CR LF or a lone CR) written as
// CR LF, the only line break the program's meaning box shows.
void appendWithCrLf(std::string_view text, std::string& out);

// text without the spaces, tabs and line breaks at its end.
std::string_view trimEnd(std::string_view text);
