#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tests/tools/tool_test_support.h"

// wordquill-words run as a process of its own, the very executable users get
// (under Wine wordquill-words.exe), for what a build does beside another
// build and when it is stopped or killed. A build caught at one of its pause
// points (tools/wordquill-words/output/pause_point.h) is the tests' build of
// it, wordquill-words-test, the same tool with the pauses of test_pauses.cpp.

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/types.h>
#endif

struct ToolProcess {
#ifdef _WIN32
    PROCESS_INFORMATION process{};
    // When set before it starts: a screen buffer of this process's console,
    // which the tool then shares and writes its output and errors on, with
    // no files of them.
    HANDLE console = nullptr;
#else
    pid_t pid = -1;
#endif
    bool running = false;
    int status = -1;
    std::filesystem::path outFile;
    std::filesystem::path errFile;
    std::filesystem::path pauseFile;

    ToolProcess() = default;
    ToolProcess(const ToolProcess&) = delete;
    ToolProcess& operator=(const ToolProcess&) = delete;
    ~ToolProcess();  // kills it if it still runs
};

// Starts "wordquill-words args..." with its output in files of scratch (a
// folder of the test's own, outside the folders the build writes). With a
// pause point, starts the tests' build of it and returns once the build
// waits there; false (with a gtest failure) when it cannot start, or it ends
// or does not get there within a minute.
bool startTool(ToolProcess& tool, const std::vector<std::string>& args,
               const std::filesystem::path& scratch, const std::string& pausePoint = "");

// Lets a build that waits at its pause point go on.
void resumeTool(ToolProcess& tool);

// The ways to end a build from outside that this system has: natively
// SIGINT, SIGTERM and SIGHUP; for Windows Ctrl+C (Wine cannot send
// Ctrl+Break or close the console of a process). Each is a stop the build
// undoes. kill is SIGKILL, or TerminateProcess, which nothing can undo.
struct Stop {
    const char* name;
    int signal;  // the signal, or the console event
    int status;  // what waitForTool says of a build ended by it
};
const std::vector<Stop>& stopsOfThisSystem();
// The first stop: SIGTERM natively, Ctrl+C for Windows.
const Stop& terminateStop();
extern const Stop kKill;

void stopTool(ToolProcess& tool, const Stop& stop);

// Waits until it ends (a minute at most): its exit status, or 128 plus the
// signal that ended it, and what it wrote (on Windows each CR LF as "\n",
// as a run in-process gives it).
ToolRun waitForTool(ToolProcess& tool);

// startTool and waitForTool.
ToolRun runToolProcess(const std::vector<std::string>& args, const std::filesystem::path& scratch);

// The tool's executable, as this test names it to the system: the one users
// get, and the tests' build of it, which pauses where a test asks.
std::string toolProgram();
std::string pausingToolProgram();

// The environment variable that names a pause point and its file, as
// POINT:FILE.
extern const char* const kPauseVariable;

#ifndef _WIN32
// Starts command (its first word a program, found on the PATH, such as one
// that starts the tool in its own way: pausingToolProgram() with a pause
// point) as startTool starts the tool, with its output in files of scratch.
bool startProgram(ToolProcess& program, const std::vector<std::string>& command,
                  const std::filesystem::path& scratch, const std::string& pausePoint = "");

// startProgram and waitForTool.
ToolRun runProgram(const std::vector<std::string>& command, const std::filesystem::path& scratch);
#endif
