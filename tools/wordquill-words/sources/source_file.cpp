#include "sources/source_file.h"

#include <cstdint>
#include <fstream>
#include <system_error>

#include "sources/source_limits.h"

bool readFileBytes(const std::filesystem::path& file, std::string& bytes, std::string& error) {
    std::error_code code;
    if (std::filesystem::is_directory(file, code)) {
        error = file.string() + ": is a directory, not a file";
        return false;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = file.string() + ": cannot be opened for reading";
        return false;
    }
    in.seekg(0, std::ios::end);
    std::streamoff size = in.tellg();
    in.seekg(0, std::ios::beg);
    if (size < 0 || !in) {
        error = file.string() + ": size cannot be told";
        return false;
    }
    if (static_cast<std::uintmax_t>(size) > kMaxSourceFileBytes) {
        error = file.string() + ": holds " + std::to_string(size) + " bytes, more than the " +
                describeBytes(kMaxSourceFileBytes) + " a dictionary's file may have";
        return false;
    }
    bytes.resize(static_cast<std::size_t>(size));
    in.read(bytes.data(), size);
    if (in.gcount() != size) {
        error = file.string() + ": read failed";
        return false;
    }
    return true;
}

bool nameWithout(const std::string& file, std::string_view ending, std::string& base) {
    if (file.size() <= ending.size() ||
        std::string_view(file).substr(file.size() - ending.size()) != ending)
        return false;
    base = file.substr(0, file.size() - ending.size());
    return true;
}

std::filesystem::path findBeside(const std::string& base,
                                 std::initializer_list<const char*> endings) {
    std::error_code code;
    for (const char* ending : endings) {
        if (std::filesystem::is_regular_file(base + ending, code)) return base + ending;
    }
    return {};
}

std::string lineProblem(const std::string& file, std::size_t line, std::string_view problem) {
    return file + " line " + std::to_string(line) + ": " + std::string(problem);
}

std::string recordPlace(const std::string& file, const char* kind, std::size_t number) {
    return file + ": " + kind + " " + std::to_string(number);
}

std::string recordPlace(const std::string& file, const char* kind, std::size_t number,
                        std::string_view word) {
    return recordPlace(file, kind, number) + " (\"" + std::string(word) + "\")";
}

std::string recordProblem(const std::string& file, const char* kind, std::size_t number,
                          std::string_view word, std::string_view problem) {
    return recordPlace(file, kind, number, word) + ": " + std::string(problem);
}
