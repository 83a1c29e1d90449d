#pragma once

#include <filesystem>
#include <string>

// Reads a file whole, gzip (and dictzip) and plain files alike. A gzip file
// cut short is a failure, not a short file. On failure sets error to a
// message naming the file.
bool readGzipOrPlainFile(const std::filesystem::path& file, std::string& bytes, std::string& error);
