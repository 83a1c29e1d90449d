/*
 * Wraps the system's file calls twice, for Windows and for POSIX, behind the same functions. Most
 * hand back the system's own error number, 0 for success, and systemError pairs such a number with
 * the category that fits the platform. The numbers differ between the two platforms, so a caller
 * that tests for one needs that platform's constant.
 */
#include "output/system_files.h"

#ifdef _WIN32
#include <process.h>
#include <windows.h>
#include <algorithm>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#endif

#ifdef _WIN32

namespace {

// Gives 0 when the file, the folder or its path is missing, which makes a removal of something
// already gone a success. entryKind reads the same 0 as "nothing there" and any other number as
// "cannot tell".
int lastErrorUnlessGone() {
    DWORD error = GetLastError();
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ? 0
                                                                          : static_cast<int>(error);
}

}  // namespace

int moveEntry(const std::filesystem::path& from, const std::filesystem::path& to) {
    // With no flags the call fails across volumes instead of copying, so a move is a single rename
    // or nothing.
    return MoveFileExW(from.c_str(), to.c_str(), 0) ? 0 : static_cast<int>(GetLastError());
}

int replaceEntry(const std::filesystem::path& from, const std::filesystem::path& to) {
    return MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING)
               ? 0
               : static_cast<int>(GetLastError());
}

int writeNewFile(const std::filesystem::path& file, std::string_view bytes, bool& made) {
    // CREATE_NEW fails on any name that is there, a link's included.
    HANDLE handle = CreateFileW(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
    made = handle != INVALID_HANDLE_VALUE;
    if (!made) return static_cast<int>(GetLastError());
    int error = 0;
    for (std::size_t at = 0; at < bytes.size() && error == 0;) {
        // WriteFile counts in a DWORD, so the bytes go in pieces of at most 1 << 20: 2,500,000
        // bytes are asked for as 1,048,576, 1,048,576 and 402,848 when each piece is taken whole.
        DWORD count = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - at, 1 << 20));
        DWORD written = 0;
        if (!WriteFile(handle, bytes.data() + at, count, &written, nullptr))
            error = static_cast<int>(GetLastError());
        else if (written == 0)
            error = ERROR_WRITE_FAULT;
        at += written;
    }
    // Closed after a failed write too; the close's own error is reported only when no earlier one
    // would be hidden by it.
    if (!CloseHandle(handle) && error == 0) error = static_cast<int>(GetLastError());
    return error;
}

int removeFile(const std::filesystem::path& file) {
    return DeleteFileW(file.c_str()) ? 0 : lastErrorUnlessGone();
}

int removeEmptyFolder(const std::filesystem::path& folder) {
    return RemoveDirectoryW(folder.c_str()) ? 0 : lastErrorUnlessGone();
}

std::error_code systemError(int number) {
    return {number, std::system_category()};
}

long processId() {
    return _getpid();
}

EntryKind entryKind(const std::filesystem::path& path) {
    DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return lastErrorUnlessGone() == 0 ? EntryKind::none : EntryKind::unreadable;
    // Tested before the folder bit: a junction has both, and would otherwise be taken for a
    // folder.
    if ((attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) return EntryKind::link;
    if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) return EntryKind::folder;
    return (attributes & FILE_ATTRIBUTE_DEVICE) != 0 ? EntryKind::other : EntryKind::file;
}

#else

int moveEntry(const std::filesystem::path& from, const std::filesystem::path& to) {
    return std::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

int replaceEntry(const std::filesystem::path& from, const std::filesystem::path& to) {
    return moveEntry(from, to);  // rename replaces what is there
}

int writeNewFile(const std::filesystem::path& file, std::string_view bytes, bool& made) {
    int descriptor = open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    made = descriptor >= 0;
    if (!made) return errno;
    int error = 0;
    for (std::size_t at = 0; at < bytes.size() && error == 0;) {
        // write may take fewer bytes than asked, so at advances by what it took. An interrupted
        // call (EINTR) sets no error and leaves at alone, and the loop tries the same bytes again.
        ssize_t written = write(descriptor, bytes.data() + at, bytes.size() - at);
        if (written < 0 && errno != EINTR) error = errno;
        if (written == 0) error = EIO;  // a regular file takes some bytes or fails
        if (written > 0) at += static_cast<std::size_t>(written);
    }
    if (close(descriptor) != 0 && error == 0) error = errno;
    return error;
}

int removeFile(const std::filesystem::path& file) {
    return unlink(file.c_str()) == 0 || errno == ENOENT ? 0 : errno;
}

int removeEmptyFolder(const std::filesystem::path& folder) {
    return rmdir(folder.c_str()) == 0 || errno == ENOENT ? 0 : errno;
}

std::error_code systemError(int number) {
    return {number, std::generic_category()};
}

long processId() {
    return static_cast<long>(getpid());
}

EntryKind entryKind(const std::filesystem::path& path) {
    struct stat status;
    // ENOTDIR means that an earlier part of the path is not a folder, so nothing can be there
    // under this name.
    if (lstat(path.c_str(), &status) != 0)
        return errno == ENOENT || errno == ENOTDIR ? EntryKind::none : EntryKind::unreadable;
    if (S_ISREG(status.st_mode)) return EntryKind::file;
    if (S_ISDIR(status.st_mode)) return EntryKind::folder;
    return S_ISLNK(status.st_mode) ? EntryKind::link : EntryKind::other;
}

#endif

std::filesystem::path partFileOf(const std::filesystem::path& file) {
    std::filesystem::path part = file;
    // += extends the name itself, where /= would add a folder level: key.txt becomes
    // key.txt.wordquill-part in the same folder.
    part += ".wordquill-part";
    return part;
}
