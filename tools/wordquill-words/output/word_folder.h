#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "store/entry.h"

// A file written beside the word files, such as the source's license.
struct TextFile {
    std::string name;  // a plain file name, no folder
    std::string text;
};

// Writes the 26 word files of letters and the extras into dir, replacing the
// files of those names and keeping every other file in dir. Everything is
// written into a new folder beside dir first and moved in only once it is
// whole, so a failure (a full disk, a name in dir that is a folder) leaves dir
// as it was, or not there when it was not; dir's missing parents are created
// and, on failure, removed again. On failure sets error (the path and why).
// No folder the tool made for the work is left behind either way.
bool writeWordFolder(const WordStore& letters, const std::vector<TextFile>& extras,
                     const std::filesystem::path& dir, std::string& error);

// Moves the files names from the folder from into the existing folder to.
// Files of those names in to are moved into a backup folder beside to first
// and removed once every new file is in; nothing is moved when one of the
// names in to is a folder. When a move fails, every move made is undone (the
// new files back into from, the old ones back into to), so that to is as it
// was, and error says what failed. Should an undo fail too, error says where
// the old files are, and that backup folder stays.
bool replaceFiles(const std::filesystem::path& from, const std::vector<std::string>& names,
                  const std::filesystem::path& to, std::string& error);
