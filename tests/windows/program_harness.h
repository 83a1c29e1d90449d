#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

// Runs the built Wordquill.exe as a process of its own and looks at it from
// outside, the way another program on the desktop would. Texts of its
// controls are read with the wide messages and converted to the ANSI code
// page: Wine garbles an ANSI LB_GETTEXT sent to another process.

// The program runs in a job object of its own that kills it when the job's
// handle closes: when the test ends, fails or is itself killed, the program
// ends too, and the next run can replace its copy of the program file.
struct RunningProgram {
    PROCESS_INFORMATION process{};
    HANDLE job = nullptr;
    bool started = false;

    RunningProgram() = default;
    RunningProgram(const RunningProgram&) = delete;
    RunningProgram& operator=(const RunningProgram&) = delete;
    ~RunningProgram();
};

// The built program's path, as this test program sees it.
std::string programPath();

// Starts the program in folder with the given command-line arguments (after
// its own name) and the show command of its start-up information.
[[nodiscard]] bool startProgram(RunningProgram& program, const std::string& folder,
                                const std::string& arguments = "",
                                WORD showCommand = SW_SHOWNORMAL);

// The same for the program file at programFile, such as a copy of the
// program placed in a folder of its own.
[[nodiscard]] bool startProgramFile(RunningProgram& program, const std::string& programFile,
                                    const std::string& folder, const std::string& arguments = "",
                                    WORD showCommand = SW_SHOWNORMAL);
// The same in a folder named in UTF-16, as Explorer starts a program in a
// folder whose name the ANSI code page cannot hold.
[[nodiscard]] bool startProgramFile(RunningProgram& program, const std::string& programFile,
                                    const std::wstring& folder, const std::string& arguments = "",
                                    WORD showCommand = SW_SHOWNORMAL);

// Ends the program if it still runs and closes its handles, the job's last.
void stopProgram(RunningProgram& program);

// The program's top-level windows of the class, hidden ones included.
std::vector<HWND> programWindows(const RunningProgram& program, const char* className);

// Waits until the program has a top-level window of the class (a message box
// is "#32770"); null when none came within timeoutMs.
HWND waitForWindow(const RunningProgram& program, const char* className, DWORD timeoutMs = 30000);

// Waits until the program has a visible top-level window of the class; null
// when none was shown within timeoutMs.
HWND waitForShownWindow(const RunningProgram& program, const char* className,
                        DWORD timeoutMs = 60000);

// Waits for the process to end; false when it still ran after timeoutMs.
[[nodiscard]] bool waitForExit(RunningProgram& program, DWORD& exitCode, DWORD timeoutMs = 30000);

// Checks condition every 10 ms until it holds; false when it still did not
// after timeoutMs. Another process answers when it gets to it, slowly when
// the machine is busy: a test waits for what it checks, never a fixed time.
bool waitUntil(const std::function<bool()>& condition, DWORD timeoutMs = 30000);

// The text of any window or control, even one of another process.
std::string windowText(HWND window);
// The same as the window holds it, before any conversion to the ANSI code page.
std::wstring wideWindowText(HWND window);

// Sets the text of a control of another process, as a user's typing would.
void setWindowText(HWND window, const std::string& text);

// The list box's items in the ANSI code page, and as the list holds them.
std::vector<std::string> listBoxItems(HWND list);
std::vector<std::wstring> wideListBoxItems(HWND list);

// Asks the window to close, as its close button does.
void closeWindow(HWND window);
