#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tests/tools/build_expectations.h"
#include "tests/tools/tool_test_support.h"

// Dictionaries as a stranger on the web might hand them to the tool: files
// that inflate to gigabytes, claim gigabytes, or point many entries at one
// huge text; a FIFO or a device where a file should be, a source that gives
// no word, names that hold escape sequences; and the lists a Windows user
// writes, saved by Notepad as UTF-16. Each is written at run time and takes
// little disk: large files are sparse, and gzip bombs are one small member
// written again and again. The hostile source test builds each one (some
// also as the program users get, a process of its own); hostile-sources
// writes them for bench/hostile_sources.sh. Then the output folder under
// hostile conditions: reached through a link and "..", written by two builds
// at once, a build stopped or killed there, the source's own folder, a
// Windows device name, the own folder of a build that runs.
//
// What a build promises of the folder it writes (README.md says it for
// users): it writes in OUT only a.txt to z.txt and the source's notice, and
// while it runs its lock .wordquill-lock and its own folder .wordquill-build,
// which go when it ends; it writes only files it creates, never through a
// link, but for a lock a killed build left; nothing it finds in OUT (a list
// of moves, a link, a FIFO, a file of several names, a file of someone
// else's in its own folder) makes it move, remove or write anything else,
// and what is not as a build leaves it is left untouched with one line; what
// a killed build left is read as a regular file of at most 4 KiB, without
// blocking or following a link. A failure or a stop leaves OUT and what is
// around it byte for byte as it was (these tables hold parent so); a kill is
// undone or finished by the next build. The own folder's and the lock's
// cases are in stopped_build_test.cpp (LeftMoveList, OddWorkFolder,
// ForeignWorkFolder) and build_lock_test.cpp (ForeignLock), each holding the
// folder and what is around it as it was too.
struct HostileSource {
    const char* name;  // also the test case's name
    // Writes the source into dir; returns the build's source arguments, such
    // as {"--dictd", "DIR/bomb.index"}.
    std::vector<std::string> (*write)(const std::filesystem::path& dir);
    // What the build's one line of message holds: the file and the problem;
    // for a source that builds, lines its report holds.
    std::vector<std::string> expected;
    // For a hostile output folder: lays out what is around OUT in parent
    // (which the test holds to be the same byte for byte after the build) and
    // returns the --out argument, or "" when the case cannot be made on this
    // system. Without it OUT is parent/words as writeKnownWords leaves it.
    std::string (*out)(const std::filesystem::path& parent) = nullptr;
    // Runs the build of args as the case needs, with dir for its own files
    // (beside another build, or stopped); without it, in-process.
    ToolRun (*run)(const std::vector<std::string>& args,
                   const std::filesystem::path& dir) = nullptr;
    int status = 1;  // the build's exit status
    // For a source that builds (status 0), every word the words folder must
    // then hold.
    std::vector<ExpectedWord> words = {};
    // Built as the program users get too, as a process of its own.
    bool asProgramToo = false;
};

const std::vector<HostileSource>& hostileSources();

// An output folder that already holds word files and a user's own files.
void writeKnownWords(const std::filesystem::path& out);
