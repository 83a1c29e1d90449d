#pragma once

#include <filesystem>
#include <string>

// The lock a build holds on the folder it writes into: the file
// .wordquill-lock inside it, held with a lock of the system's that ends with
// the process (flock; on Windows the file opened for this process alone,
// removed when it closes), so that a build that is killed cannot leave the
// folder locked. The file holds a line naming the build; a file of that
// name that does not is someone else's, and is left alone, as is anything
// there that is no file of its own (a folder, a link, a device, a FIFO, a
// file of more than one name). A build writes only into a lock file it made
// itself, or one a killed build left (its line, or empty: killed before it
// wrote its line), which it holds.
struct FolderLock {
    std::filesystem::path file;
#ifdef _WIN32
    void* handle = nullptr;
#else
    int descriptor = -1;
#endif
};

constexpr const char* kLockFileName = ".wordquill-lock";

// Takes the lock of folder, which is there. Fails (error says why) when
// another build holds it: at once, without waiting for it.
bool lockFolder(const std::filesystem::path& folder, FolderLock& lock, std::string& error);

// Removes the lock file and lets the lock go, if it is held; makes no call
// that a signal handler may not make. 0, or the system's error number when
// the file cannot be removed.
int unlockFolder(FolderLock& lock);
