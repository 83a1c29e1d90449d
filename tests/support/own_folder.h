#pragma once

#include <filesystem>

// The running test's own folder: new and empty, in the temporary folder,
// named by the test's suite, its name and this process's id, so that no two
// tests share one, whether CTest runs them side by side or two builds run the
// same test at once. An earlier folder of that name is removed first.
std::filesystem::path makeOwnFolder();

// Removes folder with all it holds; whatever cannot be removed stays.
void removeOwnFolder(const std::filesystem::path& folder);
