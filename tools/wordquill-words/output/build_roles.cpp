/*
 * Checks, before a build, that no file it writes is also a file it reads or writes in another
 * role. Each path is gathered with its role and a resolved folder and name, so that two spellings
 * of one file are recognised even when the file is not there yet. The checks run in order: the key
 * itself, then files inside the work folder, then every pair of roles, and last the key's folder.
 * The first problem found ends the check and becomes the error.
 */
#include "output/build_roles.h"

#include <system_error>

#include "output/device_names.h"
#include "output/folder_lock.h"
#include "output/work_folder.h"
#include "sources/regular_file.h"
#include "text/path_text.h"
#include "text/system_text.h"

namespace fs = std::filesystem;

namespace {

enum class Role { SourceFile, FormList, Key, OutFile, Lock };

// The path serves for messages and for asking the system; folder and nameKey serve for comparing a
// file that does not exist yet.
struct RoleFile {
    fs::path path;
    Role role;
    std::string name;  // of a file in out
    // Where its name is: its folder, resolved as the system finds it, and
    // the name there, as that folder compares names.
    fs::path folder;
    std::string nameKey;
};

// The other two roles are only read, so one file may hold both of them.
bool isWritten(Role role) {
    return role == Role::Key || role == Role::OutFile || role == Role::Lock;
}

// These names are joined to out by checkBuildRoles, so they are neither tested against the work
// folder nor compared with each other.
bool isInOut(Role role) {
    return role == Role::OutFile || role == Role::Lock;
}

std::string describe(const RoleFile& file, const fs::path& out) {
    switch (file.role) {
        case Role::SourceFile:
            return "a file of the source";
        case Role::FormList:
            return "a list of irregular forms that the build reads";
        case Role::Key:
            return "the pronunciation key";
        case Role::OutFile:
            return "the file " + file.name + " that the build writes into " + pathText(out);
        case Role::Lock:
            break;
    }
    return "the lock that the build holds on " + pathText(out);
}

std::string adviceFor(Role one, Role other) {
    // The key has a path of its own, so moving it settles a clash it takes part in; the other
    // written files move only with out.
    return one == Role::Key || other == Role::Key ? "write the key to another file"
                                                  : "build into another folder";
}

bool sameFolder(const fs::path& one, const fs::path& other) {
    // With an error code, equivalent gives false instead of throwing when a folder is missing, so
    // a folder that is not there matches nothing.
    std::error_code code;
    return fs::equivalent(one, other, code);
}

// Whether folder compares names as Windows does: out, a folder for Windows,
// and on Windows every folder.
bool comparesAsWindows(const fs::path& folder, const fs::path& out) {
#ifdef _WIN32
    (void)folder;
    (void)out;
    return true;
#else
    return sameFolder(folder, out);
#endif
}

// file in its role, with where its name is.
RoleFile roleFile(const fs::path& file, Role role, const std::string& name, const fs::path& out) {
    std::error_code code;
    fs::path folder = fs::absolute(file, code).parent_path();
    // Resolves as much of the folder as exists and keeps the rest as written, so a folder still to
    // be made is no error. If resolving fails, the absolute path stands.
    fs::path resolved = fs::weakly_canonical(folder, code);
    if (!code) folder = resolved;
    std::string nameKey = pathText(file.filename());
    // A name in out must be compared by Windows' rules even on another system, while names in
    // other folders there stay exact.
    if (comparesAsWindows(folder, out)) nameKey = windowsNameKey(nameKey);
    return {file, role, name, folder, nameKey};
}

// Whether the two are one file: by what the system finds, or by name in one
// folder.
bool sameFile(const RoleFile& one, const RoleFile& other) {
    std::error_code code;
    // The system's answer finds links and second names of one file, but needs the files to exist.
    // The comparison by name covers a file still to be written, provided its folder is there.
    return fs::equivalent(one.path, other.path, code) ||
           (one.nameKey == other.nameKey && sameFolder(one.folder, other.folder));
}

// Whether file is the build's own folder in out or inside it, there or not.
bool isInWork(const fs::path& file, const fs::path& out, const fs::path& work) {
    std::error_code code;
    fs::path path = fs::weakly_canonical(fs::absolute(file, code), code);
    if (code) return false;
    const std::string workName = windowsNameKey(pathText(work.filename()));
    // Climbs from the file towards the root. It stops when only the root is left, because the
    // parent of the root is the root itself and the loop would not end.
    for (fs::path child = path; child.has_relative_path(); child = child.parent_path()) {
        if (fs::equivalent(child, work, code)) return true;
        // The work folder may not exist yet, so a folder of its name directly in out counts as it.
        if (windowsNameKey(pathText(child.filename())) == workName &&
            sameFolder(child.parent_path(), out))
            return true;
    }
    return false;
}

// What keeps the key from being written as a file of its own, or "": what
// is there of its name.
std::string keyProblem(const fs::path& key) {
    if (!key.has_filename()) return "names a folder, not a file";
#ifdef _WIN32
    if (isWindowsDeviceName(pathText(key.filename())))
        return "is a name Windows keeps for a device, not a file";
#endif
    std::error_code code;
    // Looks at the name itself and does not follow a link, which is what lets a link be told apart
    // below.
    fs::file_status status = fs::symlink_status(key, code);
    // A key that is not there yet is the usual case and may set code too, so it is not taken as a
    // failure to read.
    if (code && status.type() != fs::file_type::not_found)
        return "cannot be read: " + errorText(code);
    const FileKind kind = fileKindOf(status.type());
    if (kind == FileKind::kLink)
        return "is a link, which the key is not written through; name a file";
    if (kind != FileKind::kRegular && status.type() != fs::file_type::not_found)
        return notAFile(kind);
    if (fs::exists(status) && (status.permissions() & fs::perms::owner_write) == fs::perms::none)
        return "is read-only, and the build does not write over it";
    return "";
}

// What keeps the key from being written into its folder, or "".
std::string keyFolderProblem(const fs::path& key) {
    std::error_code code;
    // Made absolute first, since a bare name such as "key.txt" has an empty parent path; this way
    // it gets the current folder.
    const fs::path folder = fs::absolute(key, code).parent_path();
    // Unlike the look at the key, this follows links, so a link to a folder will do.
    fs::file_status folderStatus = fs::status(folder, code);
    if (!fs::exists(folderStatus))
        return "cannot be written: its folder " + pathText(folder) + " is not there";
    if (!fs::is_directory(folderStatus))
        return "cannot be written: " + pathText(folder) + " is not a folder";
    return "";
}

// Fails when problem is not "", error naming the key.
bool keyCanBeWritten(const fs::path& key, const std::string& problem, std::string& error) {
    if (problem.empty()) return true;
    error = pathText(key) + ": " + problem;
    return false;
}

}  // namespace

bool checkBuildRoles(const BuildRoles& roles, std::string& error) {
    const bool key = !roles.key.empty();
    // Comes before any comparison, so that a key that is a folder or a link is reported as such
    // and not as a clash.
    if (key && !keyCanBeWritten(roles.key, keyProblem(roles.key), error)) return false;
    const fs::path& out = roles.out;
    std::vector<RoleFile> files;
    for (const fs::path& file : roles.sourceFiles)
        files.push_back(roleFile(file, Role::SourceFile, "", out));
    for (const fs::path& file : roles.formLists)
        files.push_back(roleFile(file, Role::FormList, "", out));
    if (!roles.key.empty()) files.push_back(roleFile(roles.key, Role::Key, "", out));
    for (const std::string& name : roles.outNames)
        files.push_back(roleFile(out / pathFromText(name), Role::OutFile, name, out));
    files.push_back(roleFile(out / pathFromText(kLockFileName), Role::Lock, kLockFileName, out));

    const fs::path work = workFolderIn(out).root;
    for (const RoleFile& file : files) {
        // Written names in out are exempt; this is for sources, form lists and the key, which
        // emptying the folder would destroy.
        if (isInOut(file.role) || !isInWork(file.path, out, work)) continue;
        error = pathText(file.path) + ": is " + describe(file, out) +
                ", and inside the build's own folder " + pathText(work) +
                ", which the build empties; " + adviceFor(file.role, file.role);
        return false;
    }
    for (std::size_t i = 0; i < files.size(); ++i) {
        // Starting after i takes each pair once and never sets a file against itself.
        for (std::size_t j = i + 1; j < files.size(); ++j) {
            const RoleFile& one = files[i];
            const RoleFile& other = files[j];
            if (!isWritten(one.role) && !isWritten(other.role)) continue;  // read twice
            if (isInOut(one.role) && isInOut(other.role)) continue;        // names of their own
            if (!sameFile(one, other)) continue;
            error =
                pathText(one.path) + ": is " + describe(one, out) + " and also " +
                describe(other, out) +
                (one.path == other.path ? "" : " (" + pathText(other.path) + ")") +
                "; a build does not give one file two roles: " + adviceFor(one.role, other.role);
            return false;
        }
    }
    // Left to the end, so that a key with a clash of roles is told of that first, even when its
    // folder is missing too.
    return !key || keyCanBeWritten(roles.key, keyFolderProblem(roles.key), error);
}
