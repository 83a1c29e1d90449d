#pragma once

#include <filesystem>
#include <string_view>
#include <system_error>

// Moves and removals made with the system's own calls and nothing
// allocated, so that the handler of a signal to stop can make them too.
// Each returns 0 or the system's error number (errno; GetLastError on
// Windows), which systemError makes an error_code of.

// Renames from as to, on one file system; on Windows never over a file
// that is there.
int moveEntry(const std::filesystem::path& from, const std::filesystem::path& to);

// Renames from as to, on one file system, over a file to that is there.
int replaceEntry(const std::filesystem::path& from, const std::filesystem::path& to);

// FILE.wordquill-part, beside file: where a file is written whole before it
// is put in the file's place.
std::filesystem::path partFileOf(const std::filesystem::path& file);

// Creates file, which must not be there (no link is followed: a link of
// that name is there), and writes bytes into it; made tells whether it was
// created, also when the writing failed.
int writeNewFile(const std::filesystem::path& file, std::string_view bytes, bool& made);

// Removes the file, or the folder when it is empty; 0 too when it is not
// there.
int removeFile(const std::filesystem::path& file);
int removeEmptyFolder(const std::filesystem::path& folder);

std::error_code systemError(int number);

// What a name in a folder is, told without following a link (lstat; on
// Windows its attributes, where a junction or any reparse point is a link).
enum class EntryKind { none, file, folder, link, other, unreadable };
EntryKind entryKind(const std::filesystem::path& path);

// This process's id, which the files that mark a build's own name it by.
long processId();
