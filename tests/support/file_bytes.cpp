#include "tests/support/file_bytes.h"

#include <zlib.h>

#include <fstream>
#include <iterator>
#include <system_error>

#ifdef _WIN32
#include <windows.h>
#include <winioctl.h>
#endif

namespace fs = std::filesystem;

void writeBytes(const fs::path& file, std::string_view bytes) {
    if (file.has_parent_path()) fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void writeSparse(const fs::path& file, std::string_view start, std::uintmax_t size) {
    writeBytes(file, start);
#ifdef _WIN32
    // Not fs::resize_file: MinGW's ftruncate refuses to grow a file past the
    // free space of its disk, though the new bytes take none.
    HANDLE handle = CreateFileW(file.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        throw fs::filesystem_error(
            "cannot open to extend", file,
            std::error_code(static_cast<int>(GetLastError()), std::system_category()));
    // Without it NTFS allocates the zero bytes; a file system without sparse
    // files allocates them anyway, so its failure is no failure here.
    DWORD returned = 0;
    DeviceIoControl(handle, FSCTL_SET_SPARSE, nullptr, 0, nullptr, 0, &returned, nullptr);
    LARGE_INTEGER end;
    end.QuadPart = static_cast<LONGLONG>(size);
    const bool extended =
        SetFilePointerEx(handle, end, nullptr, FILE_BEGIN) && SetEndOfFile(handle);
    const DWORD error = GetLastError();
    CloseHandle(handle);
    if (!extended)
        throw fs::filesystem_error(
            "cannot extend", file,
            std::error_code(static_cast<int>(error), std::system_category()));
#else
    fs::resize_file(file, size);
#endif
}

std::string readBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool readInflated(const fs::path& file, std::string& bytes) {
    bytes.clear();
    gzFile in = gzopen(file.string().c_str(), "rb");
    if (in == nullptr) return false;
    char chunk[1 << 16];
    int got;
    while ((got = gzread(in, chunk, sizeof chunk)) > 0) bytes.append(chunk, got);
    // gzclose tells of a stream that ended in the middle.
    return gzclose(in) == Z_OK && got == 0;
}
