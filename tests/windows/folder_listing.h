#pragma once

#include <cstdint>
#include <map>
#include <string>

// What a folder holds, to show that a run of the program left it as it was:
// every file and folder beneath it, by its path relative to the folder, with
// its size and the time it was last written.

struct ListedFile {
    bool isFolder = false;
    std::uint64_t size = 0;
    std::uint64_t writeTime = 0;  // FILETIME ticks
};

using FolderListing = std::map<std::string, ListedFile>;

FolderListing listFolder(const std::string& folder);

// One line for each path that was created, removed or changed between the
// two listings; empty when they are the same.
std::string describeChanges(const FolderListing& before, const FolderListing& after);
