/*
 * Starts a program inside a kill-on-close job, finds its top-level windows by polling, and
 * exchanges text and list items with its controls through window messages. Both narrow-folder
 * start functions end in the overload that takes a wide folder, which first stops whatever the
 * RunningProgram still holds, so one object can be started again and again. Handles are released
 * in stopProgram, which failed starts and the destructor use too. Text crosses the process
 * boundary as UTF-16 and is converted to or from the ANSI code page on this side.
 */
#include "tests/windows/program_harness.h"

#include <utility>

#include "tests/support/windows_text.h"
#include "tests/windows/test_folder.h"

namespace {

// Carried to the callback through the LPARAM of EnumWindows. It can live on the caller's stack
// because the enumeration ends before EnumWindows returns.
struct WindowSearch {
    DWORD processId;
    const char* className;
    std::vector<HWND> found;
};

BOOL CALLBACK collectWindow(HWND window, LPARAM parameter) {
    WindowSearch& search = *reinterpret_cast<WindowSearch*>(parameter);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    char name[64] = "";
    GetClassNameA(window, name, sizeof name);
    // Window class names ignore case, so the comparison does too.
    if (owner == search.processId && lstrcmpiA(name, search.className) == 0) {
        search.found.push_back(window);
    }
    // FALSE would end the enumeration at the first window.
    return TRUE;
}

// A job that kills every process in it once its last handle closes.
HANDLE makeKillOnCloseJob() {
    HANDLE job = CreateJobObjectA(nullptr, nullptr);
    if (job == nullptr) return nullptr;
    JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
    limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
    // Without this limit, closing the job would leave its process running, so a job that cannot
    // take it is given up.
    if (!SetInformationJobObject(job, JobObjectExtendedLimitInformation, &limits, sizeof limits)) {
        CloseHandle(job);
        return nullptr;
    }
    return job;
}

}  // namespace

std::string programPath() {
    return hostPath(WORDQUILL_PROGRAM);
}

bool startProgram(RunningProgram& program, const std::string& folder, const std::string& arguments,
                  WORD showCommand) {
    return startProgramFile(program, programPath(), folder, arguments, showCommand);
}

RunningProgram::~RunningProgram() {
    stopProgram(*this);
}

bool startProgramFile(RunningProgram& program, const std::string& programFile,
                      const std::string& folder, const std::string& arguments, WORD showCommand) {
    return startProgramFile(program, programFile, wideOfCodePage(CP_ACP, folder), arguments,
                            showCommand);
}

bool startProgramFile(RunningProgram& program, const std::string& programFile,
                      const std::wstring& folder, const std::string& arguments, WORD showCommand) {
    // Starting over a running program would overwrite its handles, leaking them and leaving that
    // process alive.
    stopProgram(program);
    const std::wstring path = wideOfCodePage(CP_ACP, programFile);
    // The quotes keep a path with spaces as one argument: C:\a b\w.exe with the argument /?
    // becomes "C:\a b\w.exe" /?.
    std::wstring commandLine = L"\"" + path + L"\"";
    if (!arguments.empty()) commandLine += L" " + wideOfCodePage(CP_ACP, arguments);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    // wShowWindow is ignored unless this flag is set.
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = showCommand;
    program.job = makeKillOnCloseJob();
    if (program.job == nullptr) return false;
    // Suspended until it is in the job, so that nothing of it runs outside.
    program.started =
        CreateProcessW(path.c_str(), &commandLine[0], nullptr, nullptr, FALSE, CREATE_SUSPENDED,
                       nullptr, folder.c_str(), &startup, &program.process) != 0;
    if (!program.started) {
        stopProgram(program);
        return false;
    }
    // ResumeThread returns the earlier suspend count, or -1 cast to DWORD on failure. In either
    // failure the process exists but may still be suspended, so stopProgram has to terminate it.
    if (!AssignProcessToJobObject(program.job, program.process.hProcess) ||
        ResumeThread(program.process.hThread) == static_cast<DWORD>(-1)) {
        stopProgram(program);
        return false;
    }
    // The result is ignored: a program still busy after 10 seconds, or already ended, counts as
    // started, and callers wait for the window they need.
    WaitForInputIdle(program.process.hProcess, 10000);
    return true;
}

void stopProgram(RunningProgram& program) {
    if (program.started) {
        // A zero timeout only asks whether the process still runs. TerminateProcess does not wait
        // for the end, hence the second wait.
        if (WaitForSingleObject(program.process.hProcess, 0) == WAIT_TIMEOUT) {
            TerminateProcess(program.process.hProcess, 1);
            WaitForSingleObject(program.process.hProcess, 10000);
        }
        CloseHandle(program.process.hThread);
        CloseHandle(program.process.hProcess);
        program.process = PROCESS_INFORMATION{};
        program.started = false;
    }
    // Outside the block above, because a failed CreateProcessW leaves a job without a process.
    if (program.job != nullptr) {
        CloseHandle(program.job);
        program.job = nullptr;
    }
}

std::vector<HWND> programWindows(const RunningProgram& program, const char* className) {
    WindowSearch search{program.process.dwProcessId, className, {}};
    EnumWindows(collectWindow, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

HWND waitForWindow(const RunningProgram& program, const char* className, DWORD timeoutMs) {
    // The unsigned difference stays right when the tick count wraps: from 0xFFFFFFF0 to 0x10 is 32
    // ms. The loop looks once even with a timeout of 0.
    DWORD start = GetTickCount();
    do {
        std::vector<HWND> found = programWindows(program, className);
        if (!found.empty()) return found.front();
        Sleep(10);
    } while (GetTickCount() - start < timeoutMs);
    return nullptr;
}

HWND waitForShownWindow(const RunningProgram& program, const char* className, DWORD timeoutMs) {
    DWORD start = GetTickCount();
    do {
        // Enumerated afresh each round, since a window may exist for a while before it is shown.
        for (HWND window : programWindows(program, className)) {
            if (IsWindowVisible(window)) return window;
        }
        Sleep(10);
    } while (GetTickCount() - start < timeoutMs);
    return nullptr;
}

bool waitForExit(RunningProgram& program, DWORD& exitCode, DWORD timeoutMs) {
    // On a timeout exitCode is left as it was. The handles stay open either way, until
    // stopProgram.
    if (WaitForSingleObject(program.process.hProcess, timeoutMs) != WAIT_OBJECT_0) return false;
    return GetExitCodeProcess(program.process.hProcess, &exitCode) != 0;
}

bool waitUntil(const std::function<bool()>& condition, DWORD timeoutMs) {
    DWORD start = GetTickCount();
    while (!condition()) {
        if (GetTickCount() - start >= timeoutMs) return false;
        Sleep(10);
    }
    return true;
}

std::string windowText(HWND window) {
    return codePageOfWide(CP_ACP, wideWindowText(window));
}

std::wstring wideWindowText(HWND window) {
    // The length excludes the terminating null, so "quill" reports 5, gets a buffer of 6 and is
    // cut back to the 5 characters copied. Messages are sent directly because GetWindowTextW
    // cannot read a control of another process.
    LRESULT length = SendMessageW(window, WM_GETTEXTLENGTH, 0, 0);
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    LRESULT copied = SendMessageW(window, WM_GETTEXT, static_cast<WPARAM>(length + 1),
                                  reinterpret_cast<LPARAM>(&text[0]));
    text.resize(static_cast<std::size_t>(copied));
    return text;
}

void setWindowText(HWND window, const std::string& text) {
    std::wstring wide = wideOfCodePage(CP_ACP, text);
    // SendMessageW returns after the control has handled the text, so the local buffer lives long
    // enough.
    SendMessageW(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(wide.c_str()));
}

std::vector<std::wstring> wideListBoxItems(HWND list) {
    std::vector<std::wstring> items;
    LRESULT count = SendMessageW(list, LB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i) {
        LRESULT length = SendMessageW(list, LB_GETTEXTLEN, static_cast<WPARAM>(i), 0);
        std::wstring item(static_cast<std::size_t>(length) + 1, L'\0');
        LRESULT copied = SendMessageW(list, LB_GETTEXT, static_cast<WPARAM>(i),
                                      reinterpret_cast<LPARAM>(&item[0]));
        // A failed read (LB_ERR, negative) becomes an empty item, so later items keep their index.
        item.resize(copied < 0 ? 0 : static_cast<std::size_t>(copied));
        items.push_back(std::move(item));
    }
    return items;
}

std::vector<std::string> listBoxItems(HWND list) {
    std::vector<std::string> items;
    for (const std::wstring& item : wideListBoxItems(list))
        items.push_back(codePageOfWide(CP_ACP, item));
    return items;
}

void closeWindow(HWND window) {
    // Posted, not sent, so the caller goes on at once and can wait for the exit itself.
    PostMessageA(window, WM_CLOSE, 0, 0);
}
