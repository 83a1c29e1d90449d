#pragma once

#include <filesystem>
#include <string>

// The folder that dir names, as the system finds it: an absolute path
// without a trailing separator, the part of dir that is there resolved with
// its links followed (so "link/../words" is the words folder beside the
// link's target, as every program takes it), the rest, which the build is to
// create, added without its "." and "..". On Windows a path written to be
// taken as it is ("\\?\C:\words") names what follows its prefix. Fails (error says why) when dir is
// the root of a file system, passes through a file or a link that leads
// nowhere, or when its last part, or a part the build would create, is a
// name Windows keeps for a device: the word folders are for Windows; and
// when it is, or is inside, a build's own folder (.wordquill-build, any case).
bool resolveFolderPath(const std::filesystem::path& dir, std::filesystem::path& resolved,
                       std::string& error);
