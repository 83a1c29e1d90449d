#include "output/work_folder.h"

#include <fstream>
#include <iterator>
#include <string_view>
#include <system_error>

#include "output/system_files.h"
#include "output/word_file_bytes.h"
#include "text/path_text.h"
#include "text/system_text.h"

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kMark = "wordquill-words build's own folder";
constexpr std::string_view kMoveListHead = "wordquill-words moves";

bool hasMark(const fs::path& mark) {
    std::error_code code;
    if (!fs::is_regular_file(fs::symlink_status(mark, code))) return false;
    std::ifstream in(mark, std::ios::binary);
    std::string start(kMark.size(), '\0');
    in.read(&start[0], static_cast<std::streamsize>(start.size()));
    return in && start == kMark;
}

// The list's paths, each ended by a zero byte (no path holds one), after
// its head: source and destination of each move.
bool readMoveList(const fs::path& file, const fs::path& out, std::vector<Move>& moves) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::string> paths;
    std::size_t start = 0;
    for (std::size_t end; (end = bytes.find('\0', start)) != std::string::npos; start = end + 1)
        paths.push_back(bytes.substr(start, end - start));
    if (start != bytes.size() || paths.empty() || paths[0] != kMoveListHead ||
        paths.size() % 2 != 1)
        return false;
    for (std::size_t i = 1; i < paths.size(); i += 2) {
        fs::path source = pathFromText(paths[i]);
        fs::path destination = pathFromText(paths[i + 1]);
        if (source.empty() || destination.empty() || source.is_absolute() ||
            destination.is_absolute())
            return false;
        moves.push_back({out / source, out / destination});
    }
    return true;
}

bool isThere(const fs::path& path) {
    std::error_code code;
    return fs::exists(fs::symlink_status(path, code));
}

// Undoes each move that was made, last first.
bool undoMoves(const std::vector<Move>& moves, std::string& error) {
    for (auto move = moves.rbegin(); move != moves.rend(); ++move) {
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

}  // namespace

std::string moveProblem(const Move& move, int why) {
    return pathText(move.source) + ": cannot be moved to " + pathText(move.destination) + ": " +
           errorText(systemError(why));
}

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

bool makeWorkFolder(const WorkFolder& work, bool& made, std::string& error) {
    std::error_code code;
    made = fs::create_directory(work.root, code);
    if (!made) {
        error = pathText(work.root) + ": cannot be created: " +
                (code ? errorText(code) : "something of that name is there");
        return false;
    }
    std::string mark = std::string(kMark) + " (process " + std::to_string(processId()) +
                       "): the files of a build while they are written and moved in; a build "
                       "removes it when it ends, or the next build when one was stopped\n";
    if (!writeTextFile(work.mark, mark, error)) return false;
    for (const fs::path& folder : {work.fresh, work.old}) {
        if (!fs::create_directory(folder, code)) {
            error = pathText(folder) + ": cannot be created: " + errorText(code);
            return false;
        }
    }
    return true;
}

bool writeMoveList(const WorkFolder& work, const fs::path& out, const std::vector<Move>& moves,
                   std::string& error) {
    std::string bytes = std::string(kMoveListHead) + '\0';
    for (const Move& move : moves) {
        for (const fs::path& path : {move.source, move.destination})
            bytes += pathText(path.lexically_relative(out)) + '\0';
    }
    if (!writeTextFile(work.movesPart, bytes, error)) return false;
    int why = moveEntry(work.movesPart, work.moves);
    if (why == 0) return true;
    error = moveProblem({work.movesPart, work.moves}, why);
    return false;
}

bool clearLeftovers(const fs::path& out, std::string& error) {
    const WorkFolder work = workFolderIn(out);
    std::error_code code;
    fs::file_status status = fs::symlink_status(work.root, code);
    if (!fs::exists(status)) return true;
    const bool folder = fs::is_directory(status);
    if (!folder || !hasMark(work.mark)) {
        if (folder && removeEmptyFolder(work.root) == 0) return true;
        error = pathText(work.root) +
                ": is there, but not as a folder of a build of wordquill-words (it has no mark of "
                "one); it is left alone: move it away to build into " +
                pathText(out);
        return false;
    }
    if (isThere(work.moves)) {
        std::vector<Move> moves;
        if (!readMoveList(work.moves, out, moves)) {
            error = pathText(work.moves) +
                    ": the list of a stopped build's moves cannot be read; its folder is left "
                    "as it is";
            return false;
        }
        if (!undoMoves(moves, error)) {
            error = "a build into " + pathText(out) + " was stopped while it moved its files, " +
                    "and they cannot all be put back: " + error +
                    "; the files it replaced are in " + pathText(work.old);
            return false;
        }
    }
    // The mark last: a folder whose removal is cut short is still known.
    for (const fs::path& folder : {work.fresh, work.old}) {
        fs::remove_all(folder, code);
        if (code) break;
    }
    if (!code) removeFile(work.movesPart);
    if (!code) code = systemError(removeFile(work.moves));
    if (!code) code = systemError(removeFile(work.mark));
    if (!code) code = systemError(removeEmptyFolder(work.root));
    if (!code) return true;
    error = pathText(work.root) +
            ": left by a build that was stopped, cannot be removed: " + errorText(code);
    return false;
}
