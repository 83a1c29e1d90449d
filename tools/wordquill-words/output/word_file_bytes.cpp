#include "output/word_file_bytes.h"

#include <cerrno>
#include <fstream>
#include <system_error>

#include "store/word_file.h"
#include "text/path_text.h"
#include "text/system_text.h"

std::string wordFileBytes(const LetterList& list) {
    std::string bytes;
    for (const Entry& entry : list) appendRecord(entry, bytes);
    return bytes;
}

std::string wordFileName(int index) {
    return std::string(1, letterAt(index)) + ".txt";
}

bool writeTextFile(const std::filesystem::path& file, std::string_view text, std::string& error) {
    // The streams say only that they failed; the C library's errno says why
    // (a full disk, a folder of that name).
    errno = 0;
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    out.close();
    if (!out) {
        error = pathText(file) + ": cannot be written";
        if (errno != 0) error += ": " + errorText(std::error_code(errno, std::generic_category()));
        return false;
    }
    return true;
}
