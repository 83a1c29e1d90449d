#pragma once

#include <cstddef>
#include <filesystem>
#include <vector>

#include "output/folder_lock.h"
#include "output/work_folder.h"

// What a build has made in the file system so far, so that a failure, or a
// signal to stop, can undo it. Every path in it is made before the step that
// needs it, and it changes only inside a StepGuard (stop_signals.h), so that
// the handler of a stop, which runs between steps, finds it whole and undoes
// it without allocating.
struct Trail {
    std::filesystem::path out;
    std::vector<std::filesystem::path> parentsMade;  // innermost first
    bool outMade = false;
    bool madeFoldersRemoved = false;  // out and the parents made, once a failure removed them
    FolderLock lock;
    WorkFolder work;
    bool workMade = false;
    // Every file that may be in work.fresh and in work.old.
    std::vector<std::filesystem::path> freshFiles;
    std::vector<std::filesystem::path> oldFiles;
    std::vector<Move> moves;
    std::size_t movesMade = 0;
    bool swapped = false;  // every move made, and kept
    // The pronunciation key, written whole as keyPart beside key before the
    // swap (key_file.h): put in place over key once the swap is kept,
    // removed when it is not.
    std::filesystem::path keyPart;
    std::filesystem::path key;
};

// Where undoing a move failed: moves[move], with the system's error number.
struct UndoFailure {
    bool failed = false;
    std::size_t move = 0;
    int error = 0;
};

// Undoes the moves made, last first, up to one that fails (failure says
// which); true when none is left made.
bool undoMoves(Trail& trail, UndoFailure& failure);

// Puts the key's part in place when the swap is done, else removes it;
// undoes the moves unless the swap is done, then removes the work folder,
// lets the lock go and, unless the swap is done, removes out and its parents
// where the build made them. When a move cannot be undone, failure says
// which and the work folder stays, with its list of moves, for the next
// build to undo; false then. Makes no call a signal handler may not make.
bool clearTrail(Trail& trail, UndoFailure& failure);
