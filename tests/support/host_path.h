#pragma once

#include <string>

// The Windows form of a path of the build machine, as Wine's drive Z: shows
// it: what a test under Wine gives a Windows function for a path the build
// knows, such as that of a program it built.
std::string hostPath(const std::string& unixPath);

// A path given on a command line under Wine: one the build machine writes
// (/...) as hostPath gives it, any other as it is.
std::string hostPathIfUnix(const std::string& path);
