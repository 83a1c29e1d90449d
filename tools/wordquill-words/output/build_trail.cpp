#include "output/build_trail.h"

#include "output/system_files.h"

namespace {

int firstFailure(int failure, int next) {
    return failure != 0 ? failure : next;
}

// Removes the files and then the folder: 0, or the first error.
int removeFolderOf(const std::vector<std::filesystem::path>& files,
                   const std::filesystem::path& folder) {
    int why = 0;
    for (const std::filesystem::path& file : files) why = firstFailure(why, removeFile(file));
    return firstFailure(why, removeEmptyFolder(folder));
}

void unlock(Trail& trail) {
    int why = unlockFolder(trail.lock);
    if (why != 0) trail.lockLeft = why;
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
        unlock(trail);
        return false;
    }
    if (trail.workMade) {
        const WorkFolder& work = trail.work;
        int why = removeFolderOf(trail.freshFiles, work.fresh);
        why = firstFailure(why, removeFolderOf(trail.oldFiles, work.old));
        why = firstFailure(why, removeFile(work.movesPart));
        why = firstFailure(why, removeFile(work.moves));
        // The mark last: a folder left with its files is known by it.
        if (why == 0) why = removeFile(work.mark);
        if (why == 0) why = removeEmptyFolder(work.root);
        trail.workLeft = why;
        trail.workMade = false;
    }
    unlock(trail);
    if (!trail.swapped && !trail.madeFoldersRemoved) {
        if (trail.outMade) removeEmptyFolder(trail.out);
        for (const std::filesystem::path& parent : trail.parentsMade) removeEmptyFolder(parent);
        trail.madeFoldersRemoved = true;
    }
    return true;
}
