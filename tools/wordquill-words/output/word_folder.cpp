#include "output/word_folder.h"

#include <new>
#include <system_error>

#include "output/folder_path.h"
#include "output/pause_point.h"
#include "output/system_files.h"
#include "output/word_file_bytes.h"
#include "text/path_text.h"
#include "text/system_text.h"

namespace fs = std::filesystem;

namespace {

// What a failed build says of the folder at the end of its message.
std::string folderAfterFailure(const OutFolder& folder) {
    return folder.existed ? "; " + leftAsItWas(pathText(folder.path))
                          : "; " + pathText(folder.path) + " was not created";
}

StopMessages stopMessagesFor(const OutFolder& folder, const std::string& prefix) {
    const std::string out = pathText(folder.path);
    return {prefix + "stopped" + folderAfterFailure(folder) + "\n",
            prefix + "stopped once its files were in place: " + out + " holds the new ones\n",
            prefix + "stopped, but the files it had moved cannot all be moved back; the next " +
                "build into " + out + " puts them back\n"};
}

// Creates out and its missing parents, noting each one made.
bool createFolder(Trail& trail, std::string& error) {
    StepGuard guard;
    std::error_code code;
    for (fs::path parent = trail.out.parent_path(); !fs::exists(fs::symlink_status(parent, code));
         parent = parent.parent_path()) {
        trail.parentsMade.push_back(parent);
        if (parent == parent.parent_path()) break;
    }
    fs::create_directories(trail.out.parent_path(), code);
    if (!code) trail.outMade = fs::create_directory(trail.out, code);
    if (!code) return true;
    error = pathText(trail.out) + ": cannot be created: " + errorText(code);
    return false;
}

// Fails when one of the names in dir cannot be replaced by a file: it is no
// name of a build's files, or it is a folder. That none is a file the build
// reads is its roles' rule (build_roles.h).
bool checkTargets(const fs::path& dir, const std::vector<std::string>& names, std::string& error) {
    for (const std::string& name : names) {
        const fs::path target = dir / pathFromText(name);
        if (!isNameOfABuildsFile(name)) {
            error = pathText(target) + ": is not a word file or a notice, the files a build writes";
            return false;
        }
        std::error_code code;
        fs::file_status status = fs::symlink_status(target, code);
        if (code && status.type() != fs::file_type::not_found) {
            error = pathText(target) + ": cannot be read: " + errorText(code);
            return false;
        }
        if (fs::is_directory(status)) {
            error =
                pathText(target) + ": is a folder, where the file " + name + " is to be written";
            return false;
        }
    }
    return true;
}

// The names of the files a build writes: the 26 word files and the extras.
std::vector<std::string> namesOf(const std::vector<TextFile>& extras) {
    std::vector<std::string> names;
    for (int letter = 0; letter < kLetterCount; ++letter)
        names.push_back(wordFileName(letter).text);
    for (const TextFile& extra : extras) names.push_back(extra.name);
    return names;
}

std::vector<fs::path> pathsIn(const fs::path& folder, const std::vector<std::string>& names) {
    std::vector<fs::path> paths;
    for (const std::string& name : names) paths.push_back(folder / pathFromText(name));
    return paths;
}

// Makes the build's own folder in out, noting what it may come to hold.
bool makeWork(Trail& trail, const std::vector<std::string>& names, std::string& error) {
    std::vector<fs::path> fresh = pathsIn(trail.work.fresh, names);
    std::vector<fs::path> old = pathsIn(trail.work.old, names);
    StepGuard guard;
    trail.freshFiles = std::move(fresh);
    trail.oldFiles = std::move(old);
    bool made = false;
    bool done = makeWorkFolder(trail.work, made, error);
    trail.workMade = made;
    return done;
}

// Writes each file into the build's own folder, one step each.
bool writeFiles(const Trail& trail, const WordStore& letters, const std::vector<TextFile>& extras,
                std::string& error) {
    for (int letter = 0; letter < kLetterCount; ++letter) {
        {
            StepGuard guard;
            if (!writeNewFile(trail.work.fresh / pathFromText(wordFileName(letter).text),
                              wordFileBytes(letters[letter]), error))
                return false;
        }
        if (letter == 0) pauseAt("writing");
    }
    for (const TextFile& extra : extras) {
        StepGuard guard;
        if (!writeNewFile(trail.work.fresh / pathFromText(extra.name), extra.text, error))
            return false;
    }
    return true;
}

// The moves that put the files names of the build's new/ into out, each file
// of that name in out first into the build's old/.
std::vector<Move> planMoves(const Trail& trail, const std::vector<std::string>& names) {
    std::vector<Move> moves;
    for (const std::string& name : names) {
        const bool there = entryKind(trail.out / pathFromText(name)) != EntryKind::none;
        for (const Move& move : movesOf(trail.work, trail.out, trail.work.fresh, name, there))
            moves.push_back(move);
    }
    return moves;
}

// Undoes the moves made after one failed; error says what failed, and what
// cannot be undone.
void undoAfter(Trail& trail, const std::string& problem, std::string& error) {
    error = problem;
    UndoFailure failure;
    if (undoMoves(trail, failure)) return;
    const Move& move = trail.moves[failure.move];
    error += "; nor could " + pathText(move.destination) + " be moved back to " +
             pathText(move.source) + ": " + errorText(systemError(failure.error)) +
             "; the files it replaced are in " + pathText(trail.work.old) +
             ", and the next build into " + pathText(trail.out) + " puts them back";
}

// Moves the files in, one step each, with the list of the moves in place
// until the last is made; the swap is kept once that list is gone, unless a
// stop waits by then. false when a move failed (all are undone, or error
// says what is not), and on Windows when a stop waits.
bool swapFiles(Trail& trail, const std::vector<std::string>& names, bool& undoFailed,
               std::string& error) {
    std::vector<Move> moves = planMoves(trail, names);
    {
        StepGuard guard;
        trail.moves = std::move(moves);
        if (!writeMoveList(trail.work, names, error)) return false;
    }
    const std::size_t count = trail.moves.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (i == count / 2) pauseAt("moving");
        StepGuard guard;
        int why = moveEntry(trail.moves[i].source, trail.moves[i].destination);
        if (why != 0) {
            undoAfter(trail, moveProblem(trail.moves[i], why), error);
            undoFailed = trail.movesMade > 0;
            return false;
        }
        ++trail.movesMade;
        if (trail.movesMade < count) continue;
        pauseAt("swapped");
        if (stopAsked()) continue;
        why = removeFile(trail.work.moves);
        if (why == 0) {
            trail.swapped = true;
            return true;
        }
        undoAfter(
            trail,
            pathText(trail.work.moves) + ": cannot be removed: " + errorText(systemError(why)),
            error);
        undoFailed = trail.movesMade > 0;
        return false;
    }
    error = "stopped";
    return false;
}

bool writeAndSwap(OutFolder& folder, const WordStore& letters, const std::vector<TextFile>& extras,
                  bool& undoFailed, std::string& error) {
    Trail& trail = folder.trail;
    const std::vector<std::string> names = namesOf(extras);
    // Checked before anything is written, and again before the files are
    // moved.
    return checkTargets(trail.out, names, error) && makeWork(trail, names, error) &&
           writeFiles(trail, letters, extras, error) && checkTargets(trail.out, names, error) &&
           swapFiles(trail, names, undoFailed, error);
}

}  // namespace

std::string leftAsItWas(std::string_view subject) {
    return std::string(subject) + " is left as it was";
}

bool openOutFolder(const fs::path& dir, const std::string& messagePrefix, OutFolder& folder,
                   std::string& error) {
    if (!resolveFolderPath(dir, folder.path, error)) return false;
    std::error_code code;
    fs::file_status status = fs::status(folder.path, code);
    if (code && status.type() != fs::file_type::not_found) {
        error = pathText(folder.path) + ": cannot be read: " + errorText(code);
        return false;
    }
    folder.existed = fs::exists(status);
    if (folder.existed && !fs::is_directory(status)) {
        error = pathText(folder.path) + ": is a file, not a folder; " + leftAsItWas("it");
        return false;
    }
    Trail& trail = folder.trail;
    trail.out = folder.path;
    trail.work = workFolderIn(folder.path);
    folder.stopMessages = stopMessagesFor(folder, messagePrefix);
    watchStops(trail, folder.stopMessages);
    bool open = folder.existed || createFolder(trail, error);
    if (open) {
        StepGuard guard;
        open = lockFolder(trail.out, trail.lock, error) && clearLeftovers(trail.out, error);
    }
    if (!open) error += closeOutFolder(folder);
    return open;
}

bool writeOutFolder(OutFolder& folder, const WordStore& letters,
                    const std::vector<TextFile>& extras, std::string& error) {
    bool undoFailed = false;
    try {
        if (writeAndSwap(folder, letters, extras, undoFailed, error)) return true;
    } catch (const std::bad_alloc&) {
        error =
            "out of memory while writing the word files into " + pathText(folder.trail.work.fresh);
    }
    if (!undoFailed) error += folderAfterFailure(folder);
    return false;
}

std::string closeOutFolder(OutFolder& folder) {
    Trail& trail = folder.trail;
    bool cleared = false;
    {
        StepGuard guard;
        UndoFailure ignored;  // writeOutFolder has said what could not be undone
        cleared = clearTrail(trail, ignored);
    }
    unwatchStops();
    // When a move could not be undone, the message says where the files are.
    std::string left;
    if (cleared && trail.workLeft != 0)
        left = pathText(trail.work.root) + " (" + errorText(systemError(trail.workLeft)) + ")";
    if (trail.lockLeft != 0) {
        left += (left.empty() ? "" : " and ") + pathText(trail.lock.file) + " (" +
                errorText(systemError(trail.lockLeft)) + ")";
    }
    trail.workLeft = 0;
    trail.lockLeft = 0;
    return left.empty() ? "" : "; but what the build made there cannot be removed: " + left;
}
