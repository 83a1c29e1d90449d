#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

// Files as bytes, nothing converted.

// Writes bytes to file, making the folders it needs.
void writeBytes(const std::filesystem::path& file, std::string_view bytes);

// Writes start to file, then zero bytes up to size: a sparse file, made at
// once and taking no disk. Throws std::filesystem::filesystem_error when the
// file cannot be made so long.
void writeSparse(const std::filesystem::path& file, std::string_view start, std::uintmax_t size);

// The bytes of file; empty when it cannot be read.
std::string readBytes(const std::filesystem::path& file);

// The bytes of file as zlib's own gz functions read it: a gzip file (such as
// NAME.dict.dz) inflated, any other file as it is. False when the file
// cannot be opened, or its gzip stream is damaged or cut short.
bool readInflated(const std::filesystem::path& file, std::string& bytes);
