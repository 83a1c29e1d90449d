/*
 * Reads a whole file into memory after making sure, before and after opening it, that it is a
 * regular one. The public readers differ only in whether they follow a link, and both go through
 * readFile, which calls openRegular, compares the size with the limit and then loops over
 * readSome. OpenedFile owns the system's handle and closes it on every way out. Windows and POSIX
 * each have their own openRegular, readSome, readError and isCharacter with the same signatures,
 * so a change to one signature must be made in both branches.
 */
#include "sources/regular_file.h"

#include <system_error>

#include "text/system_text.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#endif

namespace {

// The file opened for reading, and what it is.
struct OpenedFile {
#ifdef _WIN32
    HANDLE handle = INVALID_HANDLE_VALUE;
#else
    // Below zero means nothing is open; 0 is a valid descriptor, so it cannot serve as the mark.
    int descriptor = -1;
#endif
    std::uintmax_t size = 0;

    OpenedFile() = default;
    // A copy would hold the same handle, and the two destructors would close it twice.
    OpenedFile(const OpenedFile&) = delete;
    OpenedFile& operator=(const OpenedFile&) = delete;
    ~OpenedFile();
};

#ifdef _WIN32

OpenedFile::~OpenedFile() {
    if (handle != INVALID_HANDLE_VALUE) CloseHandle(handle);
}

// The system's message for the last error.
std::string lastError() {
    return errorText(std::error_code(static_cast<int>(GetLastError()), std::system_category()));
}

bool openRegular(const std::filesystem::path& file, bool followLinks, OpenedFile& opened,
                 std::string& problem) {
    const std::wstring name = file.wstring();
    DWORD attributes = GetFileAttributesW(name.c_str());
    // Tested before the folder attribute, since a link to a folder can carry both and is to be
    // reported as a link. When the attributes cannot be had, both tests are passed over and the
    // failure of CreateFileW gives the message.
    if (!followLinks && attributes != INVALID_FILE_ATTRIBUTES &&
        (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) {
        problem = notAFile(FileKind::kLink);
        return false;
    }
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        problem = notAFile(FileKind::kFolder);
        return false;
    }
    // Shared as the program shares its word files: an editor may hold them.
    opened.handle = CreateFileW(
        name.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
        OPEN_EXISTING, followLinks ? FILE_ATTRIBUTE_NORMAL : FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (opened.handle == INVALID_HANDLE_VALUE) {
        problem = "cannot be opened for reading: " + lastError();
        return false;
    }
    // The handle is open by now; the refusals below just return, and the destructor of the
    // caller's OpenedFile closes it.
    switch (GetFileType(opened.handle)) {
        case FILE_TYPE_DISK:
            break;
        case FILE_TYPE_PIPE:
            problem = notAFile(FileKind::kFifo);
            return false;
        case FILE_TYPE_CHAR:
            problem = notAFile(FileKind::kDevice);
            return false;
        default:
            problem = notAFile(FileKind::kOther);
            return false;
    }
    LARGE_INTEGER size;
    if (!GetFileSizeEx(opened.handle, &size)) {
        problem = "its size cannot be told: " + lastError();
        return false;
    }
    opened.size = static_cast<std::uintmax_t>(size.QuadPart);
    return true;
}

// Reads up to count bytes into buffer; sets got to how many, 0 at the end.
bool readSome(OpenedFile& opened, char* buffer, std::size_t count, std::size_t& got) {
    // ReadFile counts in a DWORD, so one call asks for at most 1 GiB. The loop in readFile asks
    // for the rest: a file of 2.5 GiB takes at least three calls.
    DWORD wanted = count > (DWORD{1} << 30) ? (DWORD{1} << 30) : static_cast<DWORD>(count);
    DWORD read = 0;
    if (!ReadFile(opened.handle, buffer, wanted, &read, nullptr)) return false;
    got = read;
    return true;
}

std::string readError() {
    return lastError();
}

// Opened for its attributes alone: nothing is read.
bool isCharacter(const std::filesystem::path& file) {
    // An access of 0 asks for neither reading nor writing, which is enough for GetFileType.
    HANDLE handle = CreateFileW(file.wstring().c_str(), 0,
                                FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return false;
    const bool character = GetFileType(handle) == FILE_TYPE_CHAR;
    CloseHandle(handle);
    return character;
}

#else

OpenedFile::~OpenedFile() {
    if (descriptor >= 0) close(descriptor);
}

std::string errnoText() {
    // errno holds the last failure only until another call changes it, so this must run directly
    // after the call that failed.
    return errorText(std::error_code(errno, std::generic_category()));
}

bool openRegular(const std::filesystem::path& file, bool followLinks, OpenedFile& opened,
                 std::string& problem) {
    struct stat status;
    // stat tells of a link's target, lstat of the link itself, so without followLinks a link fails
    // the S_ISREG test below and is named as a link.
    if ((followLinks ? stat(file.c_str(), &status) : lstat(file.c_str(), &status)) != 0) {
        problem = "cannot be opened for reading: " + errnoText();
        return false;
    }
    if (!S_ISREG(status.st_mode)) {
        problem = notAFile(fileKindOfMode(status.st_mode));
        return false;
    }
    // Should a FIFO be put in its place meanwhile, opening it does not wait
    // for a writer, and fstat tells it.
    opened.descriptor = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC |
                                                 (followLinks ? 0 : O_NOFOLLOW));
    if (opened.descriptor < 0) {
        problem = "cannot be opened for reading: " + errnoText();
        return false;
    }
    // Fills status afresh from the opened file: the kind tested and the size kept below are those
    // of what will be read, not of what the path named earlier.
    if (fstat(opened.descriptor, &status) != 0) {
        problem = "cannot be read: " + errnoText();
        return false;
    }
    if (!S_ISREG(status.st_mode)) {
        problem = notAFile(fileKindOfMode(status.st_mode));
        return false;
    }
    opened.size = static_cast<std::uintmax_t>(status.st_size);
    return true;
}

bool readSome(OpenedFile& opened, char* buffer, std::size_t count, std::size_t& got) {
    ssize_t read;
    do {
        // A signal may interrupt read before it has given any bytes; that is no failure, and the
        // call is made again. One call asks for at most 1 GiB, and readFile loops for the rest.
        read = ::read(opened.descriptor, buffer,
                      count > (std::size_t{1} << 30) ? std::size_t{1} << 30 : count);
    } while (read < 0 && errno == EINTR);
    if (read < 0) return false;
    got = static_cast<std::size_t>(read);
    return true;
}

std::string readError() {
    return errnoText();
}

bool isCharacter(const std::filesystem::path& file) {
    struct stat status;
    return stat(file.c_str(), &status) == 0 && S_ISCHR(status.st_mode);
}

#endif

// size is set once the file is open, even when the file is then refused as too large; when opening
// fails it keeps the caller's value. bytes is untouched until the size has passed the limit, but
// after a failed read it holds a partly filled buffer, so callers must use it only on true.
bool readFile(const std::filesystem::path& file, bool followLinks, std::size_t maxBytes,
              std::string& bytes, std::uintmax_t& size, std::string& problem) {
    OpenedFile opened;
    if (!openRegular(file, followLinks, opened, problem)) return false;
    size = opened.size;
    // Compared before the buffer is sized, so a huge file costs no memory. As maxBytes is a
    // std::size_t, the cast below then loses nothing.
    if (size > maxBytes) {
        problem = "holds " + std::to_string(size) + " bytes, more than " + std::to_string(maxBytes);
        return false;
    }
    bytes.resize(static_cast<std::size_t>(size));
    // A file cut short meanwhile is read as far as it goes; one grown
    // meanwhile as far as it went when it was opened.
    std::size_t at = 0;
    // A read may give fewer bytes than asked for, so each one continues at the offset reached.
    // With 10 bytes wanted and 4 got, the next asks for 6 at offset 4.
    while (at < bytes.size()) {
        std::size_t got = 0;
        if (!readSome(opened, &bytes[at], bytes.size() - at, got)) {
            problem = "cannot be read: " + readError();
            return false;
        }
        if (got == 0) break;
        at += got;
    }
    // Drops the zero bytes left at the end when the file ended early: of 10 bytes expected and 7
    // read, 7 remain.
    bytes.resize(at);
    return true;
}

}  // namespace

// Block and character devices share one kind here, as they do in fileKindOfMode, so both ways of
// asking lead to the same message.
FileKind fileKindOf(std::filesystem::file_type type) {
    switch (type) {
        case std::filesystem::file_type::regular:
            return FileKind::kRegular;
        case std::filesystem::file_type::directory:
            return FileKind::kFolder;
        case std::filesystem::file_type::fifo:
            return FileKind::kFifo;
        case std::filesystem::file_type::block:
        case std::filesystem::file_type::character:
            return FileKind::kDevice;
        case std::filesystem::file_type::socket:
            return FileKind::kSocket;
        case std::filesystem::file_type::symlink:
            return FileKind::kLink;
        default:
            return FileKind::kOther;
    }
}

#ifndef _WIN32
FileKind fileKindOfMode(mode_t mode) {
    if (S_ISREG(mode)) return FileKind::kRegular;
    if (S_ISDIR(mode)) return FileKind::kFolder;
    if (S_ISFIFO(mode)) return FileKind::kFifo;
    if (S_ISCHR(mode) || S_ISBLK(mode)) return FileKind::kDevice;
    if (S_ISSOCK(mode)) return FileKind::kSocket;
    if (S_ISLNK(mode)) return FileKind::kLink;
    return FileKind::kOther;
}
#endif

std::string fileKindText(FileKind kind) {
    switch (kind) {
        case FileKind::kRegular:
            return "a file";
        case FileKind::kFolder:
            return "a folder";
        case FileKind::kFifo:
            return "a FIFO (a named pipe)";
        case FileKind::kDevice:
            return "a device";
        case FileKind::kSocket:
            return "a socket";
        case FileKind::kLink:
            return "a link";
        case FileKind::kOther:
            break;
    }
    // Reached by kOther, which has no wording of its own; notAFile relies on the empty text to
    // choose its shorter sentence.
    return "";
}

std::string notAFile(FileKind kind) {
    const std::string text = fileKindText(kind);
    return text.empty() ? "is not a file" : "is " + text + ", not a file";
}

// Follows links: one that leads to a regular file is read like the file itself, and one that leads
// to a folder is refused as a folder.
bool readRegularFile(const std::filesystem::path& file, std::size_t maxBytes, std::string& bytes,
                     std::uintmax_t& size, std::string& problem) {
    return readFile(file, true, maxBytes, bytes, size, problem);
}

bool readOwnFile(const std::filesystem::path& file, std::size_t maxBytes, std::string& bytes,
                 std::uintmax_t& size, std::string& problem) {
    return readFile(file, false, maxBytes, bytes, size, problem);
}

// Follows links too, and is false when the name cannot be looked up, so false alone does not tell
// that something else stands there.
bool isCharacterDevice(const std::filesystem::path& file) {
    return isCharacter(file);
}
