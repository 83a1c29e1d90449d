#pragma once

#include <filesystem>
#include <string>

// The lock a build holds on the folder it writes into: the file
// .wordquill-lock inside it, held with a lock of the system's that ends with
// the process (flock; on Windows the file opened for this process alone,
// removed when it closes), so that a build that is killed cannot leave the
// folder locked. The file holds a line naming the build; a file of that
// name that does not is someone else's, and is left alone.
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
// that a signal handler may not make.
void unlockFolder(FolderLock& lock);
