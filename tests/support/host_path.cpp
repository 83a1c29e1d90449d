/*
 * Turns "/tmp/a" into "Z:\tmp\a"; hostPathIfUnix leaves an empty or relative path unchanged.
 */
#include "tests/support/host_path.h"

#include <algorithm>

std::string hostPath(const std::string& unixPath) {
    std::string path = "Z:" + unixPath;
    std::replace(path.begin(), path.end(), '/', '\\');
    return path;
}

std::string hostPathIfUnix(const std::string& path) {
    return !path.empty() && path[0] == '/' ? hostPath(path) : path;
}
