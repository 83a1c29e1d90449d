#pragma once

#include <filesystem>
#include <string>
#include <vector>

// The folder of a build's own inside the folder OUT it writes into, where a
// rename into OUT works whatever file system OUT is on: OUT/.wordquill-build,
// holding its mark (a line naming the build, which tells it from a folder
// someone else made), new/ (the files written), old/ (the files of OUT they
// replace) and, while the files are moved, the list of their names, so that
// the next build can undo a move cut short. It holds nothing else, and new/,
// old/ and the list hold only the names of a build's files
// (isNameOfABuildsFile): each move is between OUT/NAME and new/NAME or
// old/NAME, so that no folder a build finds, however it was made, can make it
// move or remove anything else.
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

// The moves that put the file name of from into out: first out's file of
// that name into old/, when out has one, then from's into out. from is new/
// for a build.
std::vector<Move> movesOf(const WorkFolder& work, const std::filesystem::path& out,
                          const std::filesystem::path& from, const std::string& name,
                          bool outHasIt);

// Makes the folder and its mark, new/ and old/; made tells whether the
// folder itself was made, also when a later step failed (error says why).
bool makeWorkFolder(const WorkFolder& work, bool& made, std::string& error);

// Writes the list of the names of the files to be moved in, and puts it in
// place whole.
bool writeMoveList(const WorkFolder& work, const std::vector<std::string>& names,
                   std::string& error);

// What a build that was killed left in out: a swap cut short is undone,
// from the last move back, each one that was made, so that out holds its
// old files again, and the folder goes. A folder of that name that is not
// a build's (without the mark, a link, or holding anything a build does not
// write there) is left alone, untouched, and reported (unless it is an empty
// folder, which is nothing to keep).
bool clearLeftovers(const std::filesystem::path& out, std::string& error);

// What a build left in out, for check: nothing, its own folder with whole
// files in out (killed before it moved a file, or once it had moved them
// all), or a swap cut short, which leaves out half old and half new until
// the next build undoes it.
enum class Leftovers { none, workFolder, swapCutShort };
Leftovers leftoversIn(const std::filesystem::path& out);
