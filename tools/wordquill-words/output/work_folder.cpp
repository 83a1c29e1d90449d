/*
 * Makes, reads back and clears the folder in which a build keeps its files while it swaps them
 * into the output folder. Nothing passes from a stopped build to the next one but what lies on
 * disk: makeWorkFolder leaves the mark, writeMoveList the list of names, and clearLeftovers works
 * out from these and from where the files now stand which moves were made. It checks the mark, the
 * contents, the list and both ends of the moves before it changes a marked folder, then undoes the
 * moves from the last back and removes the folder. The build and the undoing both take their moves
 * from movesOf, so its order binds both.
 */
#include "output/work_folder.h"

#include <cstdint>
#include <string_view>
#include <system_error>

#include "output/pause_point.h"
#include "output/system_files.h"
#include "output/word_file_bytes.h"
#include "sources/regular_file.h"
#include "text/path_text.h"
#include "text/printable.h"
#include "text/system_text.h"

namespace fs = std::filesystem;

namespace {

// hasMark compares only this beginning, since the process number after it differs from build to
// build. With another text here, clearLeftovers would refuse the folders that earlier builds left.
constexpr std::string_view kMark = "wordquill-words build's own folder";
// The first entry of the list, compared whole by readMoveList; writeMoveList ends it with a zero
// byte like the names.
constexpr std::string_view kMoveListHead = "wordquill-words moves";
// Far more than a mark's line or a list of every name a build writes.
constexpr std::size_t kMostLeftoverBytes = 4096;

// Reads what a build wrote into its folder: a regular file, no link, opened
// without blocking, within the bound; false with problem otherwise.
bool readLeftover(const fs::path& file, std::string& bytes, std::string& problem) {
    std::uintmax_t size = 0;
    return readOwnFile(file, kMostLeftoverBytes, bytes, size, problem);
}

bool hasMark(const fs::path& mark) {
    std::string bytes;
    std::string problem;
    // A file shorter than kMark compares unequal, so an empty or half-written mark is no mark. Why
    // a file could not be read is dropped: to the caller that is no mark either.
    return readLeftover(mark, bytes, problem) && bytes.compare(0, kMark.size(), kMark) == 0;
}

// "a file", "a folder", "a link" as every message names them, or "neither
// a file nor a folder".
std::string kindText(EntryKind kind) {
    const FileKind named = kind == EntryKind::file     ? FileKind::kRegular
                           : kind == EntryKind::folder ? FileKind::kFolder
                           : kind == EntryKind::link   ? FileKind::kLink
                                                       : FileKind::kOther;
    const std::string text = fileKindText(named);
    return text.empty() ? "neither a file nor a folder" : text;
}

// A name found on disk, which may hold anything, for a message.
std::string nameText(const fs::path& name) {
    return printableText(pathText(name));
}

// Whether the folder holds only what a build puts there: in the folder
// itself its mark, new/, old/ and its list; in new/ and old/ only its files,
// none a folder. Else why says what does not belong.
bool holdsOnlyItsOwn(const WorkFolder& work, std::string& why) {
    std::error_code code;
    for (fs::directory_iterator entry(work.root, code), end; !code && entry != end;
         entry.increment(code)) {
        const fs::path& path = entry->path();
        const EntryKind kind = entryKind(path);
        const bool folder = path == work.fresh || path == work.old;
        // Whole paths can be compared because the iterator gives work.root with the entry's name
        // added, which is how workFolderIn forms them.
        if (!folder && path != work.mark && path != work.moves && path != work.movesPart) {
            why = "it holds " + nameText(path.filename()) + ", which no build makes there";
            return false;
        }
        // A link named new or a folder named moves ends here: the name alone is not enough.
        if (kind != (folder ? EntryKind::folder : EntryKind::file)) {
            why = "its " + pathText(path.filename()) + " is " + kindText(kind);
            return false;
        }
        if (!folder) continue;
        for (fs::directory_iterator file(path, code); !code && file != end; file.increment(code)) {
            const fs::path name = file->path().filename();
            if (!isNameOfABuildsFile(pathText(name))) {
                why = "its " + pathText(path.filename()) + " holds " + nameText(name) +
                      ", which no build writes";
                return false;
            }
            // Only a folder is refused. A link may be in old/, because a build moves away whatever
            // entry of that name is in out unless it is a folder.
            if (entryKind(file->path()) == EntryKind::folder) {
                why = "its " + pathText(path.filename()) + "/" + pathText(name) + " is a folder";
                return false;
            }
        }
    }
    if (!code) return true;
    why = "it cannot be read: " + errorText(code);
    return false;
}

// The names of the list, each ended by a zero byte, after its head; false
// with why when it is not a build's list.
bool readMoveList(const WorkFolder& work, std::vector<std::string>& names, std::string& why) {
    std::string bytes;
    std::string problem;
    if (!readLeftover(work.moves, bytes, problem)) {
        why = "its moves " + problem;
        return false;
    }
    std::vector<std::string> parts;
    std::size_t start = 0;
    // With the head H and one name x the bytes are H, zero, x, zero: the parts are H and x, and
    // start ends at 4, the size.
    for (std::size_t end; (end = bytes.find('\0', start)) != std::string::npos; start = end + 1)
        parts.push_back(bytes.substr(start, end - start));
    // Bytes after the last zero leave start short of the size, so a list cut within a name is
    // refused. An empty file passes that test with both at 0 and is caught by parts.empty(). The
    // head alone is a list of no names.
    if (start != bytes.size() || parts.empty() || parts[0] != kMoveListHead) {
        why = "its moves is no list of a build's";
        return false;
    }
    // Each name is tested before movesOf makes paths of it. On failure names may hold those
    // already passed; clearLeftovers then refuses without using them.
    for (std::size_t i = 1; i < parts.size(); ++i) {
        if (!isNameOfABuildsFile(parts[i])) {
            why = "its moves names " + printableText(parts[i]) + ", which no build writes";
            return false;
        }
        names.push_back(parts[i]);
    }
    return true;
}

bool isThere(const fs::path& path) {
    return entryKind(path) != EntryKind::none;
}

// The moves a build made of names, in order.
std::vector<Move> movesOfNames(const WorkFolder& work, const fs::path& out,
                               const std::vector<std::string>& names) {
    std::vector<Move> moves;
    for (const std::string& name : names) {
        // The list does not say whether out had a file of that name, so the move into old/ is
        // always included; undoMoves skips it when old/ has no such file.
        for (const Move& move : movesOf(work, out, work.fresh, name, true)) moves.push_back(move);
    }
    return moves;
}

// No folder stands where a move would be undone: a build moves none. Else
// why names it.
bool movesOnlyFiles(const std::vector<Move>& moves, std::string& why) {
    for (const Move& move : moves) {
        // Both ends count, because holdsOnlyItsOwn looks only inside the work folder, while a
        // folder may by now stand in out under a listed name.
        for (const fs::path& path : {move.source, move.destination}) {
            if (entryKind(path) != EntryKind::folder) continue;
            why = pathText(path);
            return false;
        }
    }
    return true;
}

// Undoes each move that was made (its destination there, its source not),
// last first.
bool undoMoves(const std::vector<Move>& moves, std::string& error) {
    // For a name N the moves are out/N to old/N, then new/N to out/N. Going backwards first frees
    // out/N, so that old/N can return there; forwards, the first move would be skipped because
    // out/N is still taken.
    for (auto move = moves.rbegin(); move != moves.rend(); ++move) {
        // Where the files stand tells what was done. A build stopped between the two moves of N
        // has new/N still there, so the second is skipped, and old/N without out/N, so the first
        // is undone. Moves undone by an earlier try are skipped the same way, so an undo that
        // failed can be taken up again.
        if (isThere(move->source) || !isThere(move->destination)) continue;
        int why = moveEntry(move->destination, move->source);
        if (why != 0) {
            error = pathText(move->destination) + ": cannot be moved back to " +
                    pathText(move->source) + ": " + errorText(systemError(why));
            return false;
        }
    }
    return true;
}

// Removes the build's files, then its folders; the mark last, so that a
// folder whose removal is cut short is still known.
int removeWorkFolder(const WorkFolder& work) {
    int why = 0;
    for (const std::string& name : namesOfABuildsFiles()) {
        for (const fs::path& folder : {work.fresh, work.old}) {
            int removal = removeFile(folder / pathFromText(name));
            // The first error is kept for the message, and the remaining files are still tried.
            if (why == 0) why = removal;
        }
    }
    // The braces run all four removals in this order before the loop looks at any result; new/ and
    // old/ can go because their files went above.
    for (int removal : {removeEmptyFolder(work.fresh), removeEmptyFolder(work.old),
                        removeFile(work.movesPart), removeFile(work.moves)})
        if (why == 0) why = removal;
    // After any failure the mark stays, so the next clearLeftovers knows the folder. Once the mark
    // is gone the folder is empty, and clearLeftovers removes an empty folder without asking for a
    // mark.
    if (why == 0) why = removeFile(work.mark);
    if (why == 0) why = removeEmptyFolder(work.root);
    return why;
}

std::string refusal(const WorkFolder& work, const fs::path& out, const std::string& why) {
    return pathText(work.root) + ": is there, but not as a folder of a build of wordquill-words (" +
           why + "); it is left alone: move it away to build into " + pathText(out);
}

}  // namespace

std::string moveProblem(const Move& move, int why) {
    return pathText(move.source) + ": cannot be moved to " + pathText(move.destination) + ": " +
           errorText(systemError(why));
}

// Only forms paths and touches nothing on disk. The next build finds leftovers by these same
// names, so a changed name hides or disowns what earlier builds left.
WorkFolder workFolderIn(const fs::path& out) {
    WorkFolder work;
    work.root = out / pathFromText(".wordquill-build");
    work.mark = work.root / pathFromText("wordquill-words.txt");
    work.fresh = work.root / pathFromText("new");
    work.old = work.root / pathFromText("old");
    work.moves = work.root / pathFromText("moves");
    work.movesPart = work.root / pathFromText("moves.part");
    return work;
}

std::vector<Move> movesOf(const WorkFolder& work, const fs::path& out, const fs::path& from,
                          const std::string& name, bool outHasIt) {
    const fs::path file = pathFromText(name);
    std::vector<Move> moves;
    // This move comes first so that out's own file is kept in old/ before the new one takes its
    // name. Without a file in out there is just the one move below.
    if (outHasIt) moves.push_back({out / file, work.old / file});
    moves.push_back({from / file, out / file});
    return moves;
}

bool makeWorkFolder(const WorkFolder& work, bool& made, std::string& error) {
    std::error_code code;
    // create_directory gives false without an error when the folder is already there, so an
    // existing folder is refused too and made stays false: the caller must not take it for its
    // own. Leftovers therefore have to be cleared before this.
    made = fs::create_directory(work.root, code);
    if (!made) {
        error = pathText(work.root) + ": cannot be created: " +
                (code ? errorText(code) : "something of that name is there");
        return false;
    }
    std::string mark = std::string(kMark) + " (process " + std::to_string(processId()) +
                       "): the files of a build while they are written and moved in; a build "
                       "removes it when it ends, or the next build when one was stopped\n";
    // The mark goes in before new/ and old/: a build stopped before it leaves an empty folder,
    // which clearLeftovers removes, whereas unmarked subfolders would make it refuse.
    if (!writeNewFile(work.mark, mark, error)) return false;
    for (const fs::path& folder : {work.fresh, work.old}) {
        if (!fs::create_directory(folder, code)) {
            error = pathText(folder) + ": cannot be created: " +
                    (code ? errorText(code) : "something of that name is there");
            return false;
        }
    }
    return true;
}

bool writeMoveList(const WorkFolder& work, const std::vector<std::string>& names,
                   std::string& error) {
    std::string bytes = std::string(kMoveListHead) + '\0';
    // The zero is added as a char; as a string literal it would add nothing.
    for (const std::string& name : names) bytes += name + '\0';
    if (!writeNewFile(work.movesPart, bytes, error)) return false;
    pauseAt("listing");
    // The rename makes moves appear only when its bytes are written. A build stopped before it
    // leaves just moves.part, which is never read back, and no file has been moved by then.
    int why = moveEntry(work.movesPart, work.moves);
    if (why == 0) return true;
    error = moveProblem({work.movesPart, work.moves}, why);
    return false;
}

bool clearLeftovers(const fs::path& out, std::string& error) {
    const WorkFolder work = workFolderIn(out);
    const EntryKind kind = entryKind(work.root);
    if (kind == EntryKind::none) return true;
    if (kind != EntryKind::folder) {
        error = refusal(work, out, "it is " + kindText(kind));
        return false;
    }
    if (!hasMark(work.mark)) {
        if (removeEmptyFolder(work.root) == 0) return true;
        error = refusal(work, out, "it has no mark of one");
        return false;
    }
    // Everything is looked at before anything is changed.
    std::string why;
    std::vector<std::string> names;
    // Without a list there is nothing to undo: either no move was made yet, or all were and the
    // build removed the list to keep the swap. names then stays empty, and the steps below only
    // remove the folder, with the replaced files in old/.
    if (!holdsOnlyItsOwn(work, why) || (isThere(work.moves) && !readMoveList(work, names, why))) {
        error = refusal(work, out, why);
        return false;
    }
    const std::vector<Move> moves = movesOfNames(work, out, names);
    if (!movesOnlyFiles(moves, why)) {
        error = refusal(work, out, "its moves would move the folder " + why);
        return false;
    }
    // On failure the folder stays with its list, so the next build can try again. error holds the
    // failed move and is wrapped into the longer message.
    if (!undoMoves(moves, error)) {
        error = "a build into " + pathText(out) + " was stopped while it moved its files, " +
                "and they cannot all be put back: " + error + "; the files it replaced are in " +
                pathText(work.old);
        return false;
    }
    int removal = removeWorkFolder(work);
    if (removal == 0) return true;
    error = pathText(work.root) + ": left by a build that was stopped, cannot be removed: " +
            errorText(systemError(removal));
    return false;
}

Leftovers leftoversIn(const fs::path& out) {
    const WorkFolder work = workFolderIn(out);
    // A folder without a mark counts as nothing here, although clearLeftovers may refuse it. A
    // moves.part alone gives workFolder, since no file moves before the list is in place.
    if (entryKind(work.root) != EntryKind::folder || !hasMark(work.mark)) return Leftovers::none;
    return isThere(work.moves) ? Leftovers::swapCutShort : Leftovers::workFolder;
}
