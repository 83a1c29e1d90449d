/*
 * Builds a path from GoogleTest's record of the running test, so makeOwnFolder must be called
 * while a test runs, and clears that path before creating it.
 */
#include "tests/support/own_folder.h"

#include <gtest/gtest.h>

#include <string>
#include <system_error>

#ifdef _WIN32
#include <process.h>
#define getpid _getpid
#else
#include <unistd.h>
#endif

namespace fs = std::filesystem;

fs::path makeOwnFolder() {
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    // Parameterized tests are named "Prefix/Suite" and "Test/Case".
    std::string name = std::string("wordquill-") + test->test_suite_name() + "-" + test->name() +
                       "-" + std::to_string(getpid());
    for (char& c : name) {
        // A slash left in would split the name into nested folders.
        if (c == '/') c = '-';
    }
    fs::path folder = fs::temp_directory_path() / name;
    removeOwnFolder(folder);
    fs::create_directories(folder);
    return folder;
}

void removeOwnFolder(const fs::path& folder) {
    // With an error_code, remove_all reports a failure here instead of throwing.
    std::error_code ignored;
    fs::remove_all(folder, ignored);
}
