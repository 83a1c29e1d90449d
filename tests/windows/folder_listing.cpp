/*
 * Takes a snapshot of a folder tree and tells how two snapshots differ. listFolder starts listInto
 * with an empty relative path, and listInto calls itself for each subfolder, adding to the same
 * map. describeChanges looks up the paths of each map in the other, so removed and changed paths
 * come first and created ones last.
 */
#include "tests/windows/folder_listing.h"

#include <windows.h>

namespace {

std::uint64_t joined(DWORD high, DWORD low) {
    // Widened before the shift, since a 32-bit value cannot be shifted by 32. High 1 and low 0
    // give 4294967296.
    return (static_cast<std::uint64_t>(high) << 32) | low;
}

// FindFirstFile rather than std::filesystem: it gives the size and the write
// time of each file in one go, and lists folders and files alike.
void listInto(const std::string& folder, const std::string& relative, FolderListing& listing) {
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((folder + "\\*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return;
    do {
        std::string name = found.cFileName;
        // Following these two would lead back into the same folder and its parent without end.
        if (name == "." || name == "..") continue;
        std::string path = relative.empty() ? name : relative + "\\" + name;
        ListedFile file;
        file.isFolder = (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
        // With its size fixed at 0, a folder present in both listings can differ only by its write
        // time.
        file.size = file.isFolder ? 0 : joined(found.nFileSizeHigh, found.nFileSizeLow);
        file.writeTime =
            joined(found.ftLastWriteTime.dwHighDateTime, found.ftLastWriteTime.dwLowDateTime);
        listing[path] = file;
        if (file.isFolder) listInto(folder + "\\" + name, path, listing);
    } while (FindNextFileA(search, &found));
    FindClose(search);
}

std::string describe(const ListedFile& file) {
    if (file.isFolder) return "folder, written " + std::to_string(file.writeTime);
    return std::to_string(file.size) + " bytes, written " + std::to_string(file.writeTime);
}

}  // namespace

FolderListing listFolder(const std::string& folder) {
    FolderListing listing;
    listInto(folder, "", listing);
    return listing;
}

std::string describeChanges(const FolderListing& before, const FolderListing& after) {
    std::string changes;
    for (const auto& [path, file] : before) {
        auto now = after.find(path);
        // A file replaced by a folder of the same name counts as changed, not as removed and
        // created.
        if (now == after.end()) {
            changes += "removed " + path + "\n";
        } else if (now->second.isFolder != file.isFolder || now->second.size != file.size ||
                   now->second.writeTime != file.writeTime) {
            changes +=
                "changed " + path + ": " + describe(file) + ", now " + describe(now->second) + "\n";
        }
    }
    for (const auto& [path, file] : after) {
        if (before.count(path) == 0) changes += "created " + path + ": " + describe(file) + "\n";
    }
    return changes;
}
