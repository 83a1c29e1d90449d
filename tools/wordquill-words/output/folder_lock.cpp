#include "output/folder_lock.h"

#include <string_view>

#include "output/system_files.h"
#include "sources/regular_file.h"
#include "text/path_text.h"
#include "text/system_text.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#endif

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kMark = "wordquill-words build's lock";
// A lock file can be removed by the build that ends just as another opens
// it; the other then opens the one made after.
constexpr int kTries = 20;

std::string markLine() {
    return std::string(kMark) + " (process " + std::to_string(processId()) + ")\n";
}

std::string heldProblem(const fs::path& folder) {
    return pathText(folder) +
           ": another build is writing into this folder now; wait until it ends, or build "
           "into another folder";
}

// why says what it is: "it is a folder".
std::string notOursProblem(const fs::path& file, const std::string& why) {
    return pathText(file) + ": is there, but it is no lock of a build of wordquill-words (" + why +
           "); it is left alone: move it away to build into this folder";
}

// Why what is there under the lock's name is no file of a build's: "it is a
// link".
std::string itIs(FileKind kind) {
    const std::string text = fileKindText(kind);
    return text.empty() ? "it is not a file" : "it is " + text;
}

const char kOtherLine[] = "it holds no build's line";
const char kLinkedFile[] = "it is one of several names of one file";

// Whether bytes, read from a lock file, are empty or a build's own line.
bool looksOurs(std::string_view bytes) {
    return bytes.empty() || bytes.substr(0, kMark.size()) == kMark;
}

}  // namespace

#ifdef _WIN32

namespace {

// The file opened for this process alone: null and ERROR_SHARING_VIOLATION
// while another holds it.
HANDLE openAlone(const fs::path& file, DWORD disposition, DWORD flags) {
    HANDLE handle = CreateFileW(file.c_str(), GENERIC_READ | GENERIC_WRITE | DELETE, 0, nullptr,
                                disposition, FILE_ATTRIBUTE_NORMAL | flags, nullptr);
    return handle == INVALID_HANDLE_VALUE ? nullptr : handle;
}

std::string readSome(HANDLE handle) {
    char bytes[128];
    DWORD read = 0;
    if (!ReadFile(handle, bytes, sizeof bytes, &read, nullptr)) return "?";
    return std::string(bytes, read);
}

}  // namespace

bool lockFolder(const fs::path& folder, FolderLock& lock, std::string& error) {
    const fs::path file = folder / pathFromText(kLockFileName);
    for (int tries = 0; tries < kTries; ++tries) {
        HANDLE handle = openAlone(file, CREATE_NEW, FILE_FLAG_DELETE_ON_CLOSE);
        if (handle != nullptr) {
            std::string line = markLine();
            DWORD written = 0;
            WriteFile(handle, line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
            lock.file = file;
            lock.handle = handle;
            return true;
        }
        DWORD why = GetLastError();
        if (why == ERROR_SHARING_VIOLATION) break;
        // A folder or a link under its name is none of a build's.
        DWORD attributes = GetFileAttributesW(file.c_str());
        if (attributes != INVALID_FILE_ATTRIBUTES &&
            (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) != 0) {
            error = notOursProblem(
                file, itIs((attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0 ? FileKind::kLink
                                                                            : FileKind::kFolder));
            return false;
        }
        if (why != ERROR_FILE_EXISTS && why != ERROR_ALREADY_EXISTS && why != ERROR_ACCESS_DENIED) {
            error = pathText(file) +
                    ": cannot be created: " + errorText(systemError(static_cast<int>(why)));
            return false;
        }
        // There, and held when another process has it open; else left by a
        // build that the system stopped (a crash), or someone else's.
        HANDLE left = openAlone(file, OPEN_EXISTING, 0);
        if (left == nullptr) {
            DWORD opening = GetLastError();
            if (opening == ERROR_SHARING_VIOLATION) break;
            if (why == ERROR_ACCESS_DENIED && opening == ERROR_FILE_NOT_FOUND) {
                error = pathText(file) +
                        ": cannot be created: " + errorText(systemError(static_cast<int>(why)));
                return false;
            }
            Sleep(10);  // removed, or being removed, as it closed
            continue;
        }
        // A file of other names too is not removed with its own.
        BY_HANDLE_FILE_INFORMATION information;
        bool linked =
            !GetFileInformationByHandle(left, &information) || information.nNumberOfLinks != 1;
        bool ours = !linked && looksOurs(readSome(left));
        CloseHandle(left);
        if (!ours) {
            error = notOursProblem(file, linked ? kLinkedFile : kOtherLine);
            return false;
        }
        DeleteFileW(file.c_str());
    }
    error = heldProblem(folder);
    return false;
}

int unlockFolder(FolderLock& lock) {
    if (lock.handle == nullptr) return 0;
    CloseHandle(static_cast<HANDLE>(lock.handle));  // which removes the file
    lock.handle = nullptr;
    return 0;
}

#else

namespace {

// Whether the descriptor and the name are one file, a regular one of that
// name alone.
bool sameFile(int descriptor, const fs::path& file) {
    struct stat opened;
    struct stat named;
    return fstat(descriptor, &opened) == 0 && lstat(file.c_str(), &named) == 0 &&
           opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

std::string readSome(int descriptor) {
    char bytes[128];
    ssize_t read = pread(descriptor, bytes, sizeof bytes, 0);
    return read < 0 ? "?" : std::string(bytes, static_cast<std::size_t>(read));
}

// Why what stands under the lock's name is none of a build's, or "".
std::string notALockFile(const struct stat& status) {
    const FileKind kind = fileKindOfMode(status.st_mode);
    if (kind != FileKind::kRegular) return itIs(kind);
    if (status.st_nlink != 1) return kLinkedFile;
    return "";
}

// Opens the lock file that is there, when it may be a build's: a regular
// file of one name, opened without following a link or blocking. -1 with
// error set when it is none of a build's, -1 with error empty when it has
// gone meanwhile.
int openLeftLock(const fs::path& file, std::string& error) {
    struct stat status;
    if (lstat(file.c_str(), &status) != 0) {
        if (errno != ENOENT)
            error = pathText(file) + ": cannot be read: " + errorText(systemError(errno));
        return -1;
    }
    std::string why = notALockFile(status);
    if (!why.empty()) {
        error = notOursProblem(file, why);
        return -1;
    }
    int descriptor = open(file.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0 && errno != ENOENT)
        error = pathText(file) + ": cannot be opened: " + errorText(systemError(errno));
    return descriptor;
}

}  // namespace

bool lockFolder(const fs::path& folder, FolderLock& lock, std::string& error) {
    const fs::path file = folder / pathFromText(kLockFileName);
    for (int tries = 0; tries < kTries; ++tries) {
        error.clear();
        int descriptor =
            open(file.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        const bool made = descriptor >= 0;
        if (!made && errno != EEXIST) {
            error = pathText(file) + ": cannot be created: " + errorText(systemError(errno));
            return false;
        }
        if (!made) descriptor = openLeftLock(file, error);
        if (descriptor < 0) {
            if (!error.empty()) return false;
            continue;  // gone meanwhile
        }
        if (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
            int why = errno;
            close(descriptor);
            error = why == EWOULDBLOCK
                        ? heldProblem(folder)
                        : pathText(file) + ": cannot be locked: " + errorText(systemError(why));
            return false;
        }
        // The build that held it may have removed it between the open and
        // the lock: then this one locks a file no one else can see.
        if (!sameFile(descriptor, file)) {
            close(descriptor);
            continue;
        }
        // One left by a build that was killed: its line, or empty, and still
        // a file of one name now that it is held.
        struct stat status;
        std::string why = fstat(descriptor, &status) != 0 ? "it cannot be read"
                          : !made                         ? notALockFile(status)
                                                          : "";
        if (why.empty() && !made && !looksOurs(readSome(descriptor))) why = kOtherLine;
        if (!why.empty()) {
            close(descriptor);
            error = notOursProblem(file, why);
            return false;
        }
        std::string line = markLine();
        if ((!made && ftruncate(descriptor, 0) != 0) ||
            pwrite(descriptor, line.data(), line.size(), 0) != static_cast<ssize_t>(line.size())) {
            int failure = errno;
            unlink(file.c_str());  // a regular file of the tool's own, held
            close(descriptor);
            error = pathText(file) + ": cannot be written: " + errorText(systemError(failure));
            return false;
        }
        lock.file = file;
        lock.descriptor = descriptor;
        return true;
    }
    error = heldProblem(folder);
    return false;
}

int unlockFolder(FolderLock& lock) {
    if (lock.descriptor < 0) return 0;
    // Removed while still held, so that no other build takes a lock on a
    // file that is gone.
    int why = removeFile(lock.file);
    close(lock.descriptor);
    lock.descriptor = -1;
    return why;
}

#endif
