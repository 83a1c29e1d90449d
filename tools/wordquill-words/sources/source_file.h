#pragma once

#include <cstddef>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>

// Helpers the source readers share.

// The bytes of one file of a source, as it lies on disk, and the name
// messages give it. The readers take their files this way, so that what
// they make of any bytes can be tried without files.
struct SourceFile {
    std::string name;
    std::string_view bytes;
};

// Reads a whole file into bytes. On failure, and for a file larger than
// kMaxSourceFileBytes (source_limits.h), which it does not begin to read,
// sets error to a message naming the file.
bool readFileBytes(const std::filesystem::path& file, std::string& bytes, std::string& error);

// The files of one dictionary stand side by side under one name. Sets base to
// file without ending ("gcide" for "gcide.index"); false when file does not
// end so, or is nothing but ending.
bool nameWithout(const std::string& file, std::string_view ending, std::string& base);

// The first of base + each ending that is a file, or an empty path.
std::filesystem::path findBeside(const std::string& base,
                                 std::initializer_list<const char*> endings);

// Calls visit(line, lineNumber) for each line of text, numbered from 1,
// without its line feed; stops and returns false as soon as visit does.
template <typename Visit>
bool forEachLine(std::string_view text, Visit visit) {
    std::size_t lineNumber = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        if (!visit(text.substr(start, end - start), ++lineNumber)) return false;
        start = end + 1;
    }
    return true;
}

// text read as Windows-1252 (Latin-1 where 1252 leaves a byte undefined),
// in UTF-8: how dictionaries that do not say they are UTF-8 are read.
std::string eightBitToUtf8(std::string_view text);

// Appends text to out without the blank lines at its ends (nor the white
// space at its end), each line break as CR LF: a source's definition made a
// meaning.
void appendDefinition(std::string_view text, std::string& out);

// text without the spaces, tabs and line breaks at its end.
std::string_view trimEnd(std::string_view text);
