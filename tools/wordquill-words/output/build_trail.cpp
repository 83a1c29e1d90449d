/*
 * Undoes what a Trail records of a build, or completes a build whose swap is kept. clearTrail
 * settles the key's part first, then the moves, the work folder, the lock and the folders made.
 * Each stage updates the Trail, so a repeated call passes over what is done.
 */
#include "output/build_trail.h"

#include "output/system_files.h"

namespace {

// Removes the files and then the folder; false when it stays.
bool removeFolderOf(const std::vector<std::filesystem::path>& files,
                    const std::filesystem::path& folder) {
    for (const std::filesystem::path& file : files) removeFile(file);
    return removeEmptyFolder(folder) == 0;
}

}  // namespace

bool undoMoves(Trail& trail, UndoFailure& failure) {
    failure = UndoFailure{};
    while (trail.movesMade > 0) {
        const Move& move = trail.moves[trail.movesMade - 1];
        int error = moveEntry(move.destination, move.source);
        if (error != 0) {
            failure = UndoFailure{true, trail.movesMade - 1, error};
            return false;
        }
        // Lowered only after a move went back: of 3 moves, if the second fails to return,
        // movesMade stays 2 and failure.move is 1.
        --trail.movesMade;
    }
    return true;
}

bool clearTrail(Trail& trail, UndoFailure& failure) {
    failure = UndoFailure{};
    if (!trail.keyPart.empty()) {
        if (!trail.swapped || replaceEntry(trail.keyPart, trail.key) != 0)
            removeFile(trail.keyPart);
        trail.keyPart.clear();
    }
    if (!trail.swapped && !undoMoves(trail, failure)) {
        unlockFolder(trail.lock);
        return false;
    }
    if (trail.workMade) {
        const WorkFolder& work = trail.work;
        bool emptied = removeFolderOf(trail.freshFiles, work.fresh);
        // The call stands before && so that the old files are removed even when the fresh folder
        // stayed.
        emptied = removeFolderOf(trail.oldFiles, work.old) && emptied;
        removeFile(work.movesPart);
        emptied = removeFile(work.moves) == 0 && emptied;
        // The mark last: a folder left with its files is known by it.
        if (emptied && removeFile(work.mark) == 0) removeEmptyFolder(work.root);
        trail.workMade = false;
    }
    // The lock file lies inside out, which could not be removed as an empty folder before it.
    unlockFolder(trail.lock);
    if (!trail.swapped && !trail.madeFoldersRemoved) {
        if (trail.outMade) removeEmptyFolder(trail.out);
        for (const std::filesystem::path& parent : trail.parentsMade) removeEmptyFolder(parent);
        trail.madeFoldersRemoved = true;
    }
    return true;
}
