/*
 * Runs a program as a child process for tests, feeds it no input, keeps its output in files and
 * can stop it by signal, Ctrl+C or kill. The launch, polling and stopping code is written twice,
 * for Windows and for POSIX, while the waiting and reading code is shared. A ToolProcess carries
 * the state between calls: starting it fills in its files and sets running, and hasEnded alone
 * clears running and records the status. A test starts a tool, may stop or resume it, then calls
 * waitForTool for its status and output.
 */
#include "tests/tools/tool_process.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <system_error>

#include "tests/support/file_bytes.h"

#ifdef _WIN32
#include "tests/support/host_path.h"
#include "tests/support/windows_text.h"
#else
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

extern char** environ;
#endif

namespace fs = std::filesystem;

// Holds "point:file" only while a child is being launched, so just that child inherits it.
const char* const kPauseVariable = "WORDQUILL_WORDS_TEST_PAUSE";

namespace {
// A minute, in waits of 10 ms.
constexpr int kMostWaits = 6000;

void wait10Ms() {
#ifdef _WIN32
    Sleep(10);
#else
    struct timespec time = {0, 10'000'000};
    nanosleep(&time, nullptr);
#endif
}

// Names the files of each run apart, within the test's own folder.
int nextRun() {
    static int runs = 0;
    return ++runs;
}

// Starts command, the program and its arguments.
bool launch(ToolProcess& tool, const std::vector<std::string>& command);
// Polls without blocking. Once it returns true the system's record of the process is released, so
// call it only while tool.running is set.
bool hasEnded(ToolProcess& tool);
// Only asks for the end: the caller must still poll hasEnded to collect the process.
void killTool(ToolProcess& tool);

}  // namespace

#ifdef _WIN32

namespace {

// The handle is inheritable because CreateProcessW hands down only such handles. Sharing for
// reading and writing lets the test open an output file while the child still has it open.
HANDLE openForChild(const fs::path& file, DWORD access, DWORD disposition) {
    SECURITY_ATTRIBUTES inherited{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    return CreateFileW(file.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherited,
                       disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
}

bool launch(ToolProcess& tool, const std::vector<std::string>& command) {
    const std::string& program = command[0];
    // The tests' UTF-8 in UTF-16, as a user's command line in any script
    // reaches the tool.
    std::wstring commandLine;
    // Gathered in a string of its own, since CreateProcessW needs a command line it may write
    // into.
    for (const std::string& word : command)
        commandLine += L"\"" + wideOfCodePage(CP_UTF8, word) + L"\" ";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    // Without this flag the three handles set below would be ignored.
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = openForChild("NUL", GENERIC_READ, OPEN_EXISTING);
    const bool onConsole = tool.console != nullptr;
    startup.hStdOutput =
        onConsole ? tool.console : openForChild(tool.outFile, GENERIC_WRITE, CREATE_ALWAYS);
    startup.hStdError =
        onConsole ? tool.console : openForChild(tool.errFile, GENERIC_WRITE, CREATE_ALWAYS);
    // A console of its own, so that a test can send Ctrl+C to it alone; or
    // this one's, whose screen it writes on.
    bool started = CreateProcessW(wideOfCodePage(CP_UTF8, program).c_str(), &commandLine[0],
                                  nullptr, nullptr, TRUE, onConsole ? 0 : CREATE_NEW_CONSOLE,
                                  nullptr, nullptr, &startup, &tool.process);
    // The child has its own inherited copies, so this process closes the ones it opened. A console
    // handle belongs to the caller and stays open.
    CloseHandle(startup.hStdInput);
    if (!onConsole) {
        CloseHandle(startup.hStdOutput);
        CloseHandle(startup.hStdError);
    }
    EXPECT_TRUE(started) << program << ": cannot be started: " << GetLastError();
    return started;
}

bool hasEnded(ToolProcess& tool) {
    if (WaitForSingleObject(tool.process.hProcess, 0) != WAIT_OBJECT_0) return false;
    DWORD code = 0;
    GetExitCodeProcess(tool.process.hProcess, &code);
    tool.status = static_cast<int>(code);
    CloseHandle(tool.process.hThread);
    CloseHandle(tool.process.hProcess);
    tool.running = false;
    return true;
}

void killTool(ToolProcess& tool) {
    // The exit code is given here so that a killed tool reports 137, the same status as kKill and
    // as a SIGKILL elsewhere.
    TerminateProcess(tool.process.hProcess, 128 + 9);
}

// Ctrl+C reaches every process of a console: this one joins the tool's for
// a moment, ignoring the event itself. Checked under Wine: Ctrl+Break sent
// so never arrives.
void sendControlC(ToolProcess& tool) {
    // A process can be attached to one console at a time, so it must leave its own before joining
    // the tool's.
    FreeConsole();
    EXPECT_TRUE(AttachConsole(tool.process.dwProcessId)) << GetLastError();
    // Must come before the event is sent: group 0 means every process on the console, this one
    // included.
    SetConsoleCtrlHandler(nullptr, TRUE);
    EXPECT_TRUE(GenerateConsoleCtrlEvent(CTRL_C_EVENT, 0)) << GetLastError();
    FreeConsole();
    SetConsoleCtrlHandler(nullptr, FALSE);
}

}  // namespace

const std::vector<Stop>& stopsOfThisSystem() {
    static const std::vector<Stop> stops = {
        {"ControlC", CTRL_C_EVENT, static_cast<int>(STATUS_CONTROL_C_EXIT)}};
    return stops;
}

const Stop kKill = {"Kill", 9, 128 + 9};

void stopTool(ToolProcess& tool, const Stop& stop) {
    // CTRL_C_EVENT is 0 and kKill's number is 9, so the number is enough to tell the two apart.
    if (stop.signal == kKill.signal) {
        killTool(tool);
    } else {
        sendControlC(tool);
    }
}

#else

namespace {

bool launch(ToolProcess& tool, const std::vector<std::string>& command) {
    // argv needs pointers to writable characters, so the words are copied; the copy must outlive
    // the spawn call.
    std::vector<std::string> words = command;
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(&word[0]);
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    // These opens take place in the child, as descriptors 0, 1 and 2. With /dev/null as input, a
    // tool that reads it meets the end at once instead of waiting.
    posix_spawn_file_actions_addopen(&files, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, 1, tool.outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    posix_spawn_file_actions_addopen(&files, 2, tool.errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    // The stops as a user's shell leaves them, whatever this test runs under.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t stops;
    sigemptyset(&stops);
    // An ignored signal stays ignored across exec. If the tests ran under nohup, for example, the
    // tool would otherwise ignore SIGHUP too.
    for (const Stop& stop : stopsOfThisSystem()) sigaddset(&stops, stop.signal);
    posix_spawnattr_setsigdefault(&attributes, &stops);
    // The signal mask is inherited as well, and a blocked stop would never reach the tool.
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attributes, &none);
    // The default signals and the mask take effect only when their flags are set.
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
    // Returns the error number itself rather than setting errno. A program name without a slash is
    // looked up in PATH.
    int failure = posix_spawnp(&tool.pid, argv[0], &files, &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&files);
    EXPECT_EQ(failure, 0) << words[0]
                          << ": cannot be started: " << std::generic_category().message(failure);
    return failure == 0;
}

bool hasEnded(ToolProcess& tool) {
    int status = 0;
    if (waitpid(tool.pid, &status, WNOHANG) != tool.pid) return false;
    // A death by signal is told as a shell tells it: SIGTERM, 15, gives 143, which matches the
    // statuses in stopsOfThisSystem.
    tool.status = WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status);
    tool.running = false;
    return true;
}

void killTool(ToolProcess& tool) {
    ::kill(tool.pid, SIGKILL);
}

}  // namespace

const std::vector<Stop>& stopsOfThisSystem() {
    // Keep Terminate first, as terminateStop takes the front of this list.
    static const std::vector<Stop> stops = {{"Terminate", SIGTERM, 128 + SIGTERM},
                                            {"Interrupt", SIGINT, 128 + SIGINT},
                                            {"HangUp", SIGHUP, 128 + SIGHUP}};
    return stops;
}

const Stop kKill = {"Kill", SIGKILL, 128 + SIGKILL};

void stopTool(ToolProcess& tool, const Stop& stop) {
    ::kill(tool.pid, stop.signal);
}

#endif

std::string toolProgram() {
#ifdef _WIN32
    return hostPath(WORDQUILL_WORDS_PROGRAM_FILE);
#else
    return WORDQUILL_WORDS_PROGRAM_FILE;
#endif
}

std::string pausingToolProgram() {
#ifdef _WIN32
    return hostPath(WORDQUILL_WORDS_TEST_PROGRAM_FILE);
#else
    return WORDQUILL_WORDS_TEST_PROGRAM_FILE;
#endif
}

// SIGTERM on POSIX, Ctrl+C on Windows.
const Stop& terminateStop() {
    return stopsOfThisSystem().front();
}

// A test that leaves early must not leave its tool running. The wait after the kill collects the
// process and removes its pause file.
ToolProcess::~ToolProcess() {
    if (running) {
        killTool(*this);
        waitForTool(*this);
    }
}

namespace {

// With a pause point, returns true only once the pause file exists, which shows that the tool has
// come to that point. Without one, returns as soon as the launch has succeeded or failed.
bool start(ToolProcess& tool, const std::vector<std::string>& command, const fs::path& scratch,
           const std::string& pausePoint) {
    fs::create_directories(scratch);
    // The first run writes tool-1.out and tool-1.err, the second tool-2.out and tool-2.err, so
    // runs sharing a scratch folder don't overwrite each other.
    const std::string run = "tool-" + std::to_string(nextRun());
    tool.outFile = scratch / (run + ".out");
    tool.errFile = scratch / (run + ".err");
    tool.pauseFile.clear();
    if (!pausePoint.empty()) {
        tool.pauseFile = scratch / (run + ".paused");
        std::string setting = pausePoint + ":" + tool.pauseFile.u8string();
#ifdef _WIN32
        SetEnvironmentVariableW(wideOfCodePage(CP_UTF8, kPauseVariable).c_str(),
                                wideOfCodePage(CP_UTF8, setting).c_str());
#else
        setenv(kPauseVariable, setting.c_str(), 1);
#endif
    }
    tool.running = launch(tool, command);
#ifdef _WIN32
    // Cleared whether or not the launch succeeded, or the next tool started would pause too.
    SetEnvironmentVariableW(wideOfCodePage(CP_UTF8, kPauseVariable).c_str(), nullptr);
#else
    unsetenv(kPauseVariable);
#endif
    if (!tool.running || pausePoint.empty()) return tool.running;
    for (int waits = 0; waits < kMostWaits; ++waits) {
        std::error_code code;
        if (fs::exists(tool.pauseFile, code)) return true;
        // A tool that ended early will never make the file, so fail now, with its error output,
        // rather than wait out the minute.
        if (hasEnded(tool)) {
            ADD_FAILURE() << "the build ended (status " << tool.status << ") before it came to "
                          << pausePoint << ": " << readBytes(tool.errFile);
            return false;
        }
        wait10Ms();
    }
    ADD_FAILURE() << "the build did not come to " << pausePoint << " within a minute";
    // The tool is still marked as running here, so the destructor kills it.
    return false;
}

}  // namespace

bool startTool(ToolProcess& tool, const std::vector<std::string>& args, const fs::path& scratch,
               const std::string& pausePoint) {
    std::vector<std::string> command = {pausePoint.empty() ? toolProgram() : pausingToolProgram()};
    command.insert(command.end(), args.begin(), args.end());
    return start(tool, command, scratch, pausePoint);
}

void resumeTool(ToolProcess& tool) {
    // A run without a pause point has an empty path here, and the file may already be gone;
    // neither is an error.
    std::error_code ignored;
    fs::remove(tool.pauseFile, ignored);
}

ToolRun waitForTool(ToolProcess& tool) {
    // For a tool that has already ended the loop is skipped, and its recorded status and files are
    // read.
    for (int waits = 0; tool.running && waits < kMostWaits; ++waits) {
        if (!hasEnded(tool)) wait10Ms();
    }
    if (tool.running) {
        ADD_FAILURE() << "the build did not end within a minute";
        killTool(tool);
        while (!hasEnded(tool)) wait10Ms();
    }
    resumeTool(tool);  // a pause file the build did not live to see removed
    ToolRun run;
    run.status = tool.status;
    run.out = readBytes(tool.outFile);
    run.err = readBytes(tool.errFile);
#ifdef _WIN32
    // The Windows C library writes a line break into a file as CR LF: the
    // runs read as the in-process ones do, with "\n".
    for (std::string* text : {&run.out, &run.err}) {
        // Shortens the text in place: kept never passes at, so no unread byte is overwritten.
        // "a\r\nb" becomes "a\nb", with kept ending at 3, while a CR without a line feed after it
        // stays.
        std::size_t kept = 0;
        for (std::size_t at = 0; at < text->size(); ++at) {
            if ((*text)[at] == '\r' && at + 1 < text->size() && (*text)[at + 1] == '\n') continue;
            (*text)[kept++] = (*text)[at];
        }
        text->resize(kept);
    }
#endif
    return run;
}

ToolRun runToolProcess(const std::vector<std::string>& args, const fs::path& scratch) {
    ToolProcess tool;
    // A failed start has already been reported as a test failure; the caller gets a default
    // ToolRun.
    if (!startTool(tool, args, scratch)) return ToolRun{};
    return waitForTool(tool);
}

#ifndef _WIN32
// Takes the whole command, its program first, where startTool puts the tool's own program before
// the arguments.
bool startProgram(ToolProcess& program, const std::vector<std::string>& command,
                  const fs::path& scratch, const std::string& pausePoint) {
    return start(program, command, scratch, pausePoint);
}

ToolRun runProgram(const std::vector<std::string>& command, const fs::path& scratch) {
    ToolProcess program;
    if (!startProgram(program, command, scratch)) return ToolRun{};
    return waitForTool(program);
}
#endif
