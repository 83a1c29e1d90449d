#include "output/word_file_bytes.h"

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <system_error>

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

#include "output/system_files.h"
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

bool isNameOfABuildsFile(std::string_view name) {
    if (name.size() == 5 && name[0] >= 'a' && name[0] <= 'z' && name.substr(1) == ".txt")
        return true;
    for (const char* notice : kNoticeFileNames)
        if (name == notice) return true;
    return false;
}

std::vector<std::string> namesOfABuildsFiles() {
    std::vector<std::string> names;
    for (int letter = 0; letter < kLetterCount; ++letter) names.push_back(wordFileName(letter));
    for (const char* notice : kNoticeFileNames) names.push_back(notice);
    return names;
}

namespace {

// Creates file, writes text into it and closes it: 0 or the system's error
// number; created tells whether the file was made.
int createAndWrite(const std::filesystem::path& file, std::string_view text, bool& created) {
#ifdef _WIN32
    // CREATE_NEW fails on any name that is there, a link included.
    HANDLE handle = CreateFileW(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return static_cast<int>(GetLastError());
    created = true;
    int why = 0;
    for (std::size_t at = 0; at < text.size() && why == 0;) {
        DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(text.size() - at, 1u << 30));
        DWORD written = 0;
        if (!WriteFile(handle, text.data() + at, chunk, &written, nullptr))
            why = static_cast<int>(GetLastError());
        at += written;
    }
    if (!CloseHandle(handle) && why == 0) why = static_cast<int>(GetLastError());
#else
    int descriptor = open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (descriptor < 0) return errno;
    created = true;
    int why = 0;
    for (std::size_t at = 0; at < text.size() && why == 0;) {
        ssize_t written = write(descriptor, text.data() + at,
                                std::min<std::size_t>(text.size() - at, std::size_t{1} << 30));
        if (written < 0 && errno != EINTR) why = errno;
        if (written > 0) at += static_cast<std::size_t>(written);
    }
    if (close(descriptor) != 0 && why == 0) why = errno;
#endif
    return why;
}

}  // namespace

bool writeNewFile(const std::filesystem::path& file, std::string_view text, std::string& error) {
    bool created = false;
    int why = createAndWrite(file, text, created);
    if (why == 0) return true;
    if (created) removeFile(file);  // cut short
    error = pathText(file) + ": cannot be written: " + errorText(systemError(why));
    return false;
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
