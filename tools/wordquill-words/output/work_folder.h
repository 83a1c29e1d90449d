#pragma once

#include <filesystem>
#include <string>
#include <vector>

// The folder of a build's own inside the folder OUT it writes into, where a
// rename into OUT works whatever file system OUT is on: OUT/.wordquill-build,
// holding its mark (a line naming the build, which tells it from a folder
// someone else made), new/ (the files written), old/ (the files of OUT they
// replace) and, while the files are moved, the list of the moves, so that
// the next build can undo a move cut short.
struct WorkFolder {
    std::filesystem::path root;
    std::filesystem::path mark;
    std::filesystem::path fresh;
    std::filesystem::path old;
    std::filesystem::path moves;      // there from before the first move until the last
    std::filesystem::path movesPart;  // being written
};

struct Move {
    std::filesystem::path source;
    std::filesystem::path destination;
};

// "FROM: cannot be moved to TO: why", why the system's error number
// (system_files.h).
std::string moveProblem(const Move& move, int why);

WorkFolder workFolderIn(const std::filesystem::path& out);

// Makes the folder and its mark, new/ and old/; made tells whether the
// folder itself was made, also when a later step failed (error says why).
bool makeWorkFolder(const WorkFolder& work, bool& made, std::string& error);

// Writes the list of moves in out, their paths taken from out, and puts it
// in place whole.
bool writeMoveList(const WorkFolder& work, const std::filesystem::path& out,
                   const std::vector<Move>& moves, std::string& error);

// What a build that was killed left in out: a swap cut short is undone,
// from the last move back, each one that was made (its destination there,
// its source not), so that out holds its old files again, and the folder
// goes. A folder of that name without the mark is no build's: it is left
// alone and reported (unless it is empty, which is nothing to keep).
bool clearLeftovers(const std::filesystem::path& out, std::string& error);
