#include "output/word_folder.h"

#include <new>
#include <system_error>

#include "output/word_file_bytes.h"

namespace fs = std::filesystem;

namespace {

// How many names a folder of the tool's own beside dir may try.
constexpr int kNewFolderTries = 100;

// dir as an absolute path without a trailing separator, a link followed: the
// folder beside which the tool's own folders go, on the same file system, so
// that moving between them is a rename.
bool resolveFolder(const fs::path& dir, fs::path& resolved, std::string& error) {
    std::error_code code;
    fs::path path = fs::absolute(dir, code).lexically_normal();
    if (code) {
        error = dir.string() + ": cannot be found: " + code.message();
        return false;
    }
    if (!path.has_filename()) path = path.parent_path();  // "words/" is words
    std::error_code notThere;                             // a folder yet to be made is no link
    if (fs::is_symlink(fs::symlink_status(path, notThere))) {
        path = fs::canonical(path, code);
        if (code) {
            error = dir.string() + ": is a link that cannot be followed: " + code.message();
            return false;
        }
    }
    if (!path.has_filename() || path == path.root_path()) {
        error = dir.string() + ": is the root of a file system, not a folder to write into";
        return false;
    }
    resolved = path;
    return true;
}

// Creates a new folder beside base, named base's name + suffix, with a
// counter when that is taken: a folder that was there is never reused.
bool createNewFolder(const fs::path& base, const std::string& suffix, fs::path& made,
                     std::string& error) {
    std::string stem = base.filename().string() + suffix;
    for (int tries = 1; tries <= kNewFolderTries; ++tries) {
        fs::path candidate = base.parent_path() / stem;
        if (tries > 1) candidate += "-" + std::to_string(tries);
        std::error_code code;
        if (fs::create_directory(candidate, code)) {
            made = candidate;
            return true;
        }
        std::error_code ignored;
        if (fs::exists(fs::symlink_status(candidate, ignored))) continue;  // taken
        error = candidate.string() + ": cannot be created: " + code.message();
        return false;
    }
    error = (base.parent_path() / stem).string() + ": " + std::to_string(kNewFolderTries) +
            " folders of this name are there already; remove them";
    return false;
}

// Fails when one of the names in dir cannot be replaced by a file.
bool checkTargets(const fs::path& dir, const std::vector<std::string>& names, std::string& error) {
    for (const std::string& name : names) {
        std::error_code code;
        fs::file_status status = fs::symlink_status(dir / name, code);
        if (code && status.type() != fs::file_type::not_found) {
            error = (dir / name).string() + ": cannot be read: " + code.message();
            return false;
        }
        if (fs::is_directory(status)) {
            error = (dir / name).string() + ": is a folder, where the file " + name +
                    " is to be written";
            return false;
        }
    }
    return true;
}

// Creates dir's missing parents, noting each one made, innermost first.
bool createParents(const fs::path& dir, std::vector<fs::path>& made, std::string& error) {
    std::error_code code;
    for (fs::path parent = dir.parent_path(); !fs::exists(fs::symlink_status(parent, code));
         parent = parent.parent_path()) {
        made.push_back(parent);
        if (parent == parent.parent_path()) break;
    }
    fs::create_directories(dir.parent_path(), code);
    if (code) {
        error = dir.parent_path().string() + ": cannot be created: " + code.message();
        return false;
    }
    return true;
}

void removeParents(const std::vector<fs::path>& made) {
    std::error_code ignored;
    for (const fs::path& parent : made) fs::remove(parent, ignored);  // empty ones only
}

bool writeFiles(const fs::path& dir, const WordStore& letters, const std::vector<TextFile>& extras,
                std::string& error) {
    for (int letter = 0; letter < kLetterCount; ++letter) {
        if (!writeTextFile(dir / wordFileName(letter), wordFileBytes(letters[letter]), error))
            return false;
    }
    for (const TextFile& extra : extras) {
        if (!writeTextFile(dir / extra.name, extra.text, error)) return false;
    }
    return true;
}

// "FROM: cannot be moved to TO: why".
std::string moveProblem(const fs::path& from, const fs::path& to, const std::error_code& code) {
    return from.string() + ": cannot be moved to " + to.string() + ": " + code.message();
}

struct Move {
    fs::path source;
    fs::path destination;
};

// The moves that put the files names of from into target, each file of that
// name in target first into backup. Every path is made here, before the first
// move, so that nothing between the first move and its undo can run out of
// memory.
std::vector<Move> planMoves(const fs::path& from, const std::vector<std::string>& names,
                            const fs::path& target, const fs::path& backup) {
    std::vector<Move> moves;
    moves.reserve(2 * names.size());
    for (const std::string& name : names) {
        std::error_code code;
        if (fs::exists(fs::symlink_status(target / name, code)))
            moves.push_back({target / name, backup / name});
        moves.push_back({from / name, target / name});
    }
    return moves;
}

// Makes the moves in order, up to the first that fails (failure says why);
// returns how many were made.
std::size_t makeMoves(const std::vector<Move>& moves, std::error_code& failure) {
    std::size_t made = 0;
    for (; made < moves.size(); ++made) {
        fs::rename(moves[made].source, moves[made].destination, failure);
        if (failure) break;
    }
    return made;
}

// Undoes the first made moves, last first, up to the first undo that fails
// (failure says why); returns how many are left made, 0 when all are undone.
std::size_t undoMoves(const std::vector<Move>& moves, std::size_t made, std::error_code& failure) {
    while (made > 0) {
        const Move& move = moves[made - 1];
        fs::rename(move.destination, move.source, failure);
        if (failure) break;
        --made;
    }
    return made;
}

// The names of the files a build writes: the 26 word files and the extras.
std::vector<std::string> namesOf(const std::vector<TextFile>& extras) {
    std::vector<std::string> names;
    for (int letter = 0; letter < kLetterCount; ++letter) names.push_back(wordFileName(letter));
    for (const TextFile& extra : extras) names.push_back(extra.name);
    return names;
}

// Sets exists to whether target is there; fails when it is there but is no
// folder whose files of names can be replaced. Found out before anything is
// written, and checked again before the files are moved.
bool checkFolder(const fs::path& target, const std::vector<std::string>& names, bool& exists,
                 std::string& error) {
    std::error_code code;
    fs::file_status status = fs::status(target, code);
    exists = fs::exists(status);
    if (code && status.type() != fs::file_type::not_found) {
        error = target.string() + ": cannot be read: " + code.message();
        return false;
    }
    if (exists && !fs::is_directory(status)) {
        error = target.string() + ": is a file, not a folder; it is left as it was";
        return false;
    }
    if (exists && !checkTargets(target, names, error)) {
        error += "; " + target.string() + " is left as it was";
        return false;
    }
    return true;
}

// Writes the files into the new folder fresh and puts them in target: fresh
// itself becomes target when there was none, else replaceFiles moves them in
// (replacing is set then, for its error says what became of target).
bool writeAndPutIn(const fs::path& fresh, const fs::path& target, bool exists,
                   const WordStore& letters, const std::vector<TextFile>& extras,
                   const std::vector<std::string>& names, bool& replacing, std::string& error) {
    try {
        if (!writeFiles(fresh, letters, extras, error)) return false;
        if (exists) {
            replacing = true;
            return replaceFiles(fresh, names, target, error);
        }
        std::error_code code;
        fs::rename(fresh, target, code);
        if (!code) return true;
        error = moveProblem(fresh, target, code);
    } catch (const std::bad_alloc&) {
        error = "out of memory while writing the word files into " + fresh.string();
    }
    return false;
}

}  // namespace

bool replaceFiles(const fs::path& from, const std::vector<std::string>& names, const fs::path& to,
                  std::string& error) {
    fs::path target;
    if (!resolveFolder(to, target, error)) return false;
    fs::path backup;
    if (!checkTargets(target, names, error) ||
        !createNewFolder(target, ".wordquill-old", backup, error)) {
        error += "; " + target.string() + " is left as it was";
        return false;
    }
    const std::vector<Move> moves = planMoves(from, names, target, backup);
    std::error_code failure;
    std::size_t made = makeMoves(moves, failure);
    std::error_code ignored;
    if (made == moves.size()) {
        // The old files are no longer needed; should they not go, the new
        // ones are in place all the same.
        fs::remove_all(backup, ignored);
        return true;
    }
    error = moveProblem(moves[made].source, moves[made].destination, failure);
    std::error_code undoFailure;
    std::size_t left = undoMoves(moves, made, undoFailure);
    if (left > 0) {
        const Move& move = moves[left - 1];
        error += "; nor could " + move.destination.string() + " be moved back to " +
                 move.source.string() + ": " + undoFailure.message() +
                 "; the files it replaced are in " + backup.string();
        return false;
    }
    fs::remove(backup, ignored);
    error += "; " + target.string() + " is left as it was";
    return false;
}

bool writeWordFolder(const WordStore& letters, const std::vector<TextFile>& extras,
                     const fs::path& dir, std::string& error) {
    fs::path target;
    if (!resolveFolder(dir, target, error)) return false;
    const std::vector<std::string> names = namesOf(extras);
    bool exists = false;
    if (!checkFolder(target, names, exists, error)) return false;

    std::vector<fs::path> parentsMade;
    fs::path fresh;
    bool replacing = false;
    bool done = (exists || createParents(target, parentsMade, error)) &&
                createNewFolder(target, ".wordquill-new", fresh, error);
    if (done) {
        done = writeAndPutIn(fresh, target, exists, letters, extras, names, replacing, error);
        std::error_code ignored;
        if (!done || exists) fs::remove_all(fresh, ignored);  // emptied when it went well
    }
    if (done) return true;
    removeParents(parentsMade);
    if (!replacing) {
        error += exists ? "; " + target.string() + " is left as it was"
                        : "; " + target.string() + " was not created";
    }
    return false;
}
