#include "output/stop_signals.h"

#include "text/printable.h"

#ifdef _WIN32
#include <windows.h>

#include "output/console_text.h"
#else
#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <cstring>
#endif

namespace {

Trail* watched = nullptr;
const StopMessages* messages = nullptr;
StopMessages shown;  // the watched build's messages, as messages points to them

// A stop's message as every message of the tool is, one printable line, made
// before any stop comes.
std::string shownLine(const std::string& message) {
    std::string_view text = message;
    if (!text.empty() && text.back() == '\n') text.remove_suffix(1);
    return printableLine(text) + "\n";
}

void showMessages(const StopMessages& stopMessages) {
    shown = {shownLine(stopMessages.undone), shownLine(stopMessages.swapped),
             shownLine(stopMessages.undoFailed)};
    messages = &shown;
}

// Undoes the watched trail and says so; a stop's handler, between steps.
void undoWatched(void (*say)(const std::string& line)) {
    if (watched == nullptr) return;
    UndoFailure failure;
    bool cleared = clearTrail(*watched, failure);
    say(!cleared ? messages->undoFailed : watched->swapped ? messages->swapped : messages->undone);
}

}  // namespace

#ifdef _WIN32

namespace {

// Held through each step; the handler of a console event, which Windows
// runs on a thread of its own, takes it and keeps it until the process ends.
struct StepLock {
    CRITICAL_SECTION section;
    StepLock() { InitializeCriticalSection(&section); }
};
StepLock stepLock;
volatile LONG stopping = 0;

void sayOnStandardError(const std::string& line) {
    writeStandardText(STD_ERROR_HANDLE, line);
}

BOOL WINAPI onConsoleEvent(DWORD event) {
    if (event != CTRL_C_EVENT && event != CTRL_BREAK_EVENT && event != CTRL_CLOSE_EVENT)
        return FALSE;
    InterlockedExchange(&stopping, 1);
    EnterCriticalSection(&stepLock.section);
    undoWatched(sayOnStandardError);
    // Windows ends a program on these events so by itself.
    TerminateProcess(GetCurrentProcess(), STATUS_CONTROL_C_EXIT);
    return TRUE;
}

}  // namespace

void watchStops(Trail& trail, const StopMessages& stopMessages) {
    EnterCriticalSection(&stepLock.section);
    watched = &trail;
    showMessages(stopMessages);
    LeaveCriticalSection(&stepLock.section);
    SetConsoleCtrlHandler(onConsoleEvent, TRUE);
}

void unwatchStops() {
    EnterCriticalSection(&stepLock.section);
    watched = nullptr;
    messages = nullptr;
    LeaveCriticalSection(&stepLock.section);
    SetConsoleCtrlHandler(onConsoleEvent, FALSE);
}

bool stopAsked() {
    return stopping != 0;
}

StepGuard::StepGuard() {
    EnterCriticalSection(&stepLock.section);
}

StepGuard::~StepGuard() {
    LeaveCriticalSection(&stepLock.section);
}

#else

namespace {

constexpr int kStopSignals[] = {SIGINT, SIGTERM, SIGHUP};
constexpr int kStopSignalCount = sizeof kStopSignals / sizeof kStopSignals[0];
struct sigaction before[kStopSignalCount];
bool handled[kStopSignalCount];

sigset_t stopSignals() {
    sigset_t set;
    sigemptyset(&set);
    for (int signal : kStopSignals) sigaddset(&set, signal);
    return set;
}

void sayOnStandardError(const std::string& line) {
    if (write(STDERR_FILENO, line.data(), line.size()) < 0) return;  // nowhere else to say it
}

void onStop(int signal) {
    undoWatched(sayOnStandardError);
    struct sigaction standard;
    std::memset(&standard, 0, sizeof standard);
    standard.sa_handler = SIG_DFL;
    sigaction(signal, &standard, nullptr);
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, signal);
    pthread_sigmask(SIG_UNBLOCK, &set, nullptr);
    raise(signal);
}

}  // namespace

void watchStops(Trail& trail, const StopMessages& stopMessages) {
    StepGuard guard;
    watched = &trail;
    showMessages(stopMessages);
    struct sigaction action;
    std::memset(&action, 0, sizeof action);
    action.sa_handler = onStop;
    action.sa_mask = stopSignals();
    for (int i = 0; i < kStopSignalCount; ++i) {
        sigaction(kStopSignals[i], nullptr, &before[i]);
        handled[i] = before[i].sa_handler != SIG_IGN;
        if (handled[i]) sigaction(kStopSignals[i], &action, nullptr);
    }
}

void unwatchStops() {
    StepGuard guard;
    for (int i = 0; i < kStopSignalCount; ++i) {
        if (handled[i]) sigaction(kStopSignals[i], &before[i], nullptr);
        handled[i] = false;
    }
    watched = nullptr;
    messages = nullptr;
}

bool stopAsked() {
    sigset_t pending;
    sigemptyset(&pending);
    sigpending(&pending);
    // One ignored since the build began is pending too while a step blocks
    // it, though it ends nothing: it is dropped once the step unblocks it.
    for (int i = 0; i < kStopSignalCount; ++i)
        if (handled[i] && sigismember(&pending, kStopSignals[i]) == 1) return true;
    return false;
}

StepGuard::StepGuard() {
    sigset_t set = stopSignals();
    pthread_sigmask(SIG_BLOCK, &set, &saved_);
}

StepGuard::~StepGuard() {
    pthread_sigmask(SIG_SETMASK, &saved_, nullptr);
}

#endif
