/*
 * Reads the files of a source, finds those that share a base name, and words the messages about
 * them. readFileBytes puts the file's name before the problem that readRegularFile reports, and
 * the record functions build on one another, from file and number to word and problem.
 */
#include "sources/source_file.h"

#include <cstdint>
#include <system_error>

#include "sources/regular_file.h"
#include "sources/source_limits.h"
#include "text/path_text.h"
#include "text/printable.h"

bool readFileBytes(const std::filesystem::path& file, std::string& bytes, std::string& error) {
    std::uintmax_t size = 0;
    std::string problem;
    if (readRegularFile(file, kMaxSourceFileBytes, bytes, size, problem)) return true;
    // size is still 0 when opening failed, so this holds only for a file refused for its size,
    // whose limit is then told in readable form.
    if (size > kMaxSourceFileBytes)
        problem = "holds " + std::to_string(size) + " bytes, more than the " +
                  describeBytes(kMaxSourceFileBytes) + " a dictionary's file may have";
    error = pathText(file) + ": " + problem;
    return false;
}

bool nameWithout(const std::string& file, std::string_view ending, std::string& base) {
    // The length is tested first, or the subtraction would wrap. "gcide.index" without ".index" is
    // 11 - 6 = 5 bytes, "gcide".
    if (file.size() <= ending.size() ||
        std::string_view(file).substr(file.size() - ending.size()) != ending)
        return false;
    base = file.substr(0, file.size() - ending.size());
    return true;
}

std::filesystem::path findBeside(const std::string& base,
                                 std::initializer_list<const char*> endings) {
    // With an error code the checks give false for a name they cannot look up instead of throwing.
    std::error_code code;
    for (const char* ending : endings) {
        std::filesystem::path file = pathFromText(base + ending);
        if (std::filesystem::is_regular_file(file, code)) return file;
    }
    // Something else of such a name is found too, so that reading it says
    // what it is instead of its being passed over.
    for (const char* ending : endings) {
        std::filesystem::path file = pathFromText(base + ending);
        // symlink_status looks at the name itself, so a link whose target is gone is found too.
        if (std::filesystem::exists(std::filesystem::symlink_status(file, code))) return file;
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
    return recordPlace(file, kind, number) + " (" + printableText(word) + ")";
}

// Only word passes through printableText; problem is added as it comes, so a caller that quotes
// source bytes in it must make them printable first.
std::string recordProblem(const std::string& file, const char* kind, std::size_t number,
                          std::string_view word, std::string_view problem) {
    return recordPlace(file, kind, number, word) + ": " + std::string(problem);
}
