#pragma once

#include <cstddef>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>

// The bytes of one file of a source, as it lies on disk, and the name
// messages give it. The readers take their files this way, so that what
// they make of any bytes can be tried without files.
struct SourceFile {
    std::string name;
    std::string_view bytes;
};

// Reads a whole regular file into bytes (regular_file.h). On failure, for
// what is not a regular file and for a file larger than kMaxSourceFileBytes
// (source_limits.h), none of which it begins to read, sets error to a
// message naming the file.
bool readFileBytes(const std::filesystem::path& file, std::string& bytes, std::string& error);

// The files of one dictionary stand side by side under one name. Sets base to
// file without ending ("gcide" for "gcide.index"); false when file does not
// end so, or is nothing but ending.
bool nameWithout(const std::string& file, std::string_view ending, std::string& base);

// The first of base + each ending that is a regular file; else the first
// that is there at all, such as a folder or a FIFO, for reading it to refuse
// with a message; else an empty path.
std::filesystem::path findBeside(const std::string& base,
                                 std::initializer_list<const char*> endings);

// Where a problem lies in a source, as every message says it. A source's
// bytes shown in a message are shown as printableText shows them, so that
// no escape sequence or line break of theirs reaches the terminal.

// "FILE line N: problem", N counted from 1.
std::string lineProblem(const std::string& file, std::size_t line, std::string_view problem);

// "FILE: record N", and with the record's word "FILE: record N ("word")"
// (printableText), N counted from 0; kind is "record" or "synonym".
std::string recordPlace(const std::string& file, const char* kind, std::size_t number);
std::string recordPlace(const std::string& file, const char* kind, std::size_t number,
                        std::string_view word);

// recordPlace with the word, then ": problem".
std::string recordProblem(const std::string& file, const char* kind, std::size_t number,
                          std::string_view word, std::string_view problem);
