#include "output/folder_path.h"

#include <system_error>

#include "output/device_names.h"
#include "output/work_folder.h"
#include "text/ascii_case.h"
#include "text/path_text.h"
#include "text/system_text.h"

namespace fs = std::filesystem;

namespace {

// "words/" names words.
fs::path lastPart(const fs::path& path) {
    return path.has_filename() ? path.filename() : path.parent_path().filename();
}

bool checkNotADevice(const fs::path& part, const fs::path& shown, std::string& error) {
    if (!isWindowsDeviceName(pathText(part))) return true;
    error = pathText(shown) + ": " + (part == shown ? "" : pathText(part) + " ") +
            "is a name Windows keeps for a device (CON, PRN, AUX, NUL, COM0 to COM9, LPT0 to "
            "LPT9, with any ending), not a folder the program could read its words from";
    return false;
}

// "\\?\C:\words" asks Windows to take the path as it is written: it names
// the folder C:\words, and "\\?\UNC\server\share\words" \\server\share\words,
// which std::filesystem, reading "\\?" as the name of a server, would make
// C:\?\C:\words.
fs::path withoutLiteralPrefix(const fs::path& dir) {
#ifdef _WIN32
    const std::wstring& text = dir.native();
    if (text.compare(0, 4, L"\\\\?\\") != 0) return dir;
    const std::wstring rest = text.substr(4);
    if (rest.compare(0, 4, L"UNC\\") == 0) return fs::path(L"\\\\" + rest.substr(4));
    const bool drive = rest.size() >= 3 && rest[1] == L':' && rest[2] == L'\\';
    return drive ? fs::path(rest) : dir;
#else
    return dir;
#endif
}

// A build's own folder, or a folder inside one, is that build's to write
// (another may be writing it now): never a folder to build into.
bool checkNotInABuildsFolder(const fs::path& folder, const fs::path& shown, std::string& error) {
    const std::string work = pathText(workFolderIn(folder).root.filename());
    fs::path at;
    for (const fs::path& part : folder) {
        at /= part;
        // Letters compared as Windows compares names, without their case.
        if (!equalIgnoringAsciiCase(pathText(part), work)) continue;
        error = pathText(shown) + (at == folder ? ": is " : ": is inside ") + pathText(at) +
                ", the folder where a build of wordquill-words writes its files before it moves "
                "them in; build into another folder";
        return false;
    }
    return true;
}

}  // namespace

bool resolveFolderPath(const fs::path& given, fs::path& resolved, std::string& error) {
    const fs::path dir = withoutLiteralPrefix(given);
    // Before the path is made absolute: Windows makes "NUL" the device itself.
    if (!checkNotADevice(lastPart(dir), dir, error)) return false;
    std::error_code code;
    const fs::path path = fs::absolute(dir, code);
    if (code) {
        error = pathText(dir) + ": cannot be found: " + errorText(code);
        return false;
    }
    // The longest leading part that is there, asked of the system part by
    // part, so that it follows links and ".." as it does.
    fs::path there = path.root_path();
    const fs::path parts = path.relative_path();
    auto part = parts.begin();
    const auto end = parts.end();
    for (; part != end; ++part) {
        if (part->empty()) continue;  // after a trailing separator
        fs::file_status status = fs::status(there / *part, code);
        if (!fs::exists(status)) break;
        there /= *part;
    }
    if (code && code != std::errc::no_such_file_or_directory &&
        code != std::errc::not_a_directory) {
        error = pathText(there / *part) + ": cannot be read: " + errorText(code);
        return false;
    }
    fs::path rest;
    for (auto missing = part; missing != end; ++missing) rest /= *missing;
    if (!rest.empty()) {
        if (!fs::is_directory(there, code)) {
            error = pathText(there) + ": is a file, not a folder, where " + pathText(dir) +
                    " goes through it";
            return false;
        }
        fs::path first = there / *part;
        if (fs::is_symlink(fs::symlink_status(first, code))) {
            error = pathText(first) + ": is a link to " + pathText(fs::read_symlink(first, code)) +
                    ", which is not there";
            return false;
        }
    }
    there = fs::canonical(there, code);
    if (code) {
        error = pathText(dir) + ": cannot be found: " + errorText(code);
        return false;
    }
    fs::path folder = (there / rest).lexically_normal();
    if (!folder.has_filename()) folder = folder.parent_path();
    if (!folder.has_filename() || folder == folder.root_path()) {
        error = pathText(dir) + ": is the root of a file system, not a folder to write into";
        return false;
    }
    if (!checkNotADevice(folder.filename(), dir, error)) return false;
    for (const fs::path& made : folder.lexically_relative(there))
        if (!checkNotADevice(made, dir, error)) return false;
    if (!checkNotInABuildsFolder(folder, dir, error)) return false;
    resolved = folder;
    return true;
}
