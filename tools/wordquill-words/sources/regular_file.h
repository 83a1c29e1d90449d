#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#ifndef _WIN32
#include <sys/types.h>
#endif

// Files read whole, and only when they are regular files: a FIFO, a device,
// a socket or a folder under a file's name is refused, and never read,
// since reading one may block for ever or never end (/dev/zero). What a path
// names is told before it is opened (stat; on Windows its attributes), and
// again on the file once opened (fstat; GetFileType), which is opened
// without blocking, so that nothing put in its place between the two is read
// either.

// What stands under a file's name, as the tool's messages name it.
enum class FileKind { kRegular, kFolder, kFifo, kDevice, kSocket, kLink, kOther };

// By what std::filesystem tells of the name (symlink_status for kLink);
// not_found and none are kOther, which a caller tells apart first.
FileKind fileKindOf(std::filesystem::file_type type);

#ifndef _WIN32
// By a file's mode (lstat, fstat).
FileKind fileKindOfMode(mode_t mode);
#endif

// "a file", "a folder", "a FIFO (a named pipe)", "a device", "a socket",
// "a link"; "" for another kind.
std::string fileKindText(FileKind kind);

// What a reader says of a name that is no regular file (kind is not
// kRegular): "is a FIFO (a named pipe), not a file", or "is not a file" for
// another kind.
std::string notAFile(FileKind kind);

// Reads the whole of file into bytes. False when file is not a regular file,
// cannot be opened, holds more than maxBytes (size then says how many, and
// nothing is read) or a read fails, with problem saying why without the
// file's name: "is a FIFO (a named pipe), not a file".
bool readRegularFile(const std::filesystem::path& file, std::size_t maxBytes, std::string& bytes,
                     std::uintmax_t& size, std::string& problem);

// Whether file is a character device (/dev/zero; on Windows one that
// GetFileType calls a character file, as Wine does a link to a device),
// which check tells apart: the program reads one as an empty file.
bool isCharacterDevice(const std::filesystem::path& file);

// readRegularFile for a file the tool wrote itself and reads back (what a
// build that was stopped left): a link under its name is refused as well,
// and never followed.
bool readOwnFile(const std::filesystem::path& file, std::size_t maxBytes, std::string& bytes,
                 std::uintmax_t& size, std::string& problem);
