#include "output/system_files.h"

#ifdef _WIN32
#include <process.h>
#include <windows.h>
#else
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#endif

#ifdef _WIN32

namespace {

int lastErrorUnlessGone() {
    DWORD error = GetLastError();
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ? 0
                                                                          : static_cast<int>(error);
}

}  // namespace

int moveEntry(const std::filesystem::path& from, const std::filesystem::path& to) {
    return MoveFileExW(from.c_str(), to.c_str(), 0) ? 0 : static_cast<int>(GetLastError());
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
    if ((attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) return EntryKind::link;
    if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) return EntryKind::folder;
    return (attributes & FILE_ATTRIBUTE_DEVICE) != 0 ? EntryKind::other : EntryKind::file;
}

#else

int moveEntry(const std::filesystem::path& from, const std::filesystem::path& to) {
    return std::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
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
    if (lstat(path.c_str(), &status) != 0)
        return errno == ENOENT || errno == ENOTDIR ? EntryKind::none : EntryKind::unreadable;
    if (S_ISREG(status.st_mode)) return EntryKind::file;
    if (S_ISDIR(status.st_mode)) return EntryKind::folder;
    return S_ISLNK(status.st_mode) ? EntryKind::link : EntryKind::other;
}

#endif
