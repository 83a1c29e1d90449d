#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "output/build_trail.h"
#include "output/stop_signals.h"
#include "store/entry.h"

// A file written beside the word files, such as the source's license.
struct TextFile {
    std::string name;  // a plain file name, no folder
    std::string text;
};

// The clause that ends a failed build's message on what it did not change:
// "words is left as it was" for subject "words", "it is left as it was".
std::string leftAsItWas(std::string_view subject);

// The folder a build writes into, held from before its source is read until
// the build ends. It stays where it is from openOutFolder to closeOutFolder:
// a signal to stop undoes its trail.
struct OutFolder {
    std::filesystem::path path;  // as the system resolves it (folder_path.h)
    bool existed = false;
    Trail trail;
    StopMessages stopMessages;
};

// Resolves dir, creates it (and its missing parents) when it is not there,
// takes its lock (folder_lock.h: a second build into it fails at once) and
// clears what a build that was killed left in it (work_folder.h). From then
// on a signal to stop undoes the build, writing one line that begins with
// messagePrefix. On failure sets error (the path and why) and leaves nothing
// behind.
bool openOutFolder(const std::filesystem::path& dir, const std::string& messagePrefix,
                   OutFolder& folder, std::string& error);

// Writes the 26 word files of letters and the extras into the folder,
// replacing the files of those names and keeping every other file there.
// Everything is written into the build's own folder inside it first and
// moved in only once it is whole, so a failure (a full disk, a name there
// that is a folder) leaves the folder as it was; that none of them is a file
// the build reads is checked before (build_roles.h), and that each is a name
// of a build's files (isNameOfABuildsFile). Files of those names there are
// moved into the build's own folder first and removed once every new file is
// in; nothing is moved when one of the names there is a folder. When a move
// fails, every move made is undone, and error says what failed; should an
// undo fail too, error says where the old files are: that folder stays, with
// the list of the moves, and the next build into the folder undoes them. On
// failure sets error (the path and why).
bool writeOutFolder(OutFolder& folder, const WordStore& letters,
                    const std::vector<TextFile>& extras, std::string& error);

// Ends the build: what it made for its work goes, and unless the files were
// moved in the folder is as it was (not there when it was not); the lock is
// let go and stops are no longer watched. Returns "" or, for the end of a
// failed build's message, what it made and could not remove ("; but ...").
std::string closeOutFolder(OutFolder& folder);
