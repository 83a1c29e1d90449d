// The listing that shows a run left the program's folder as it was must see
// every kind of change, in the folder and beneath it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <windows.h>

#include <fstream>
#include <string>

#include "tests/support/own_folder.h"
#include "tests/windows/folder_listing.h"

namespace {

using testing::HasSubstr;

// One case of the test: make alters the prepared folder, and reported is text the report must then
// contain. make is a plain function pointer, so its lambdas cannot capture anything.
struct Change {
    const char* name;
    void (*make)(const std::string& folder);
    const char* reported;  // a line that describeChanges must hold
};

// gtest finds this by its argument type and shows the name in place of the struct's raw bytes.
void PrintTo(const Change& change, std::ostream* out) {
    *out << change.name;
}

class FolderListingChange : public testing::TestWithParam<Change> {};

TEST_P(FolderListingChange, IsReported) {
    std::string folder = makeOwnFolder().string();
    CreateDirectoryA((folder + "\\words").c_str(), nullptr);
    std::ofstream(folder + "\\words\\a.txt", std::ios::binary) << "a#b#";
    std::ofstream(folder + "\\Wordquill.exe", std::ios::binary) << "MZ";
    FolderListing before = listFolder(folder);
    // The folder words, the file a.txt in it and Wordquill.exe.
    ASSERT_EQ(before.size(), 3u);
    // Without a change the report must be empty; otherwise the text looked for below could come
    // from something other than the change.
    EXPECT_EQ(describeChanges(before, listFolder(folder)), "");

    GetParam().make(folder);
    std::string changes = describeChanges(before, listFolder(folder));
    removeOwnFolder(folder);
    EXPECT_THAT(changes, HasSubstr(GetParam().reported));
}

// The size stays the same, so only the comparison of write times can notice this.
void setWriteTimeOneSecondLater(const std::string& path) {
    HANDLE file = CreateFileA(path.c_str(), FILE_WRITE_ATTRIBUTES, 0, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    FILETIME written;
    GetFileTime(file, nullptr, nullptr, &written);
    // The union lays the two halves over one 64-bit number, low half first, so the addition
    // carries into the high half.
    ULARGE_INTEGER time{{written.dwLowDateTime, written.dwHighDateTime}};
    // FILETIME counts steps of 100 nanoseconds, so this is one second.
    time.QuadPart += 10000000;
    written = {time.LowPart, time.HighPart};
    SetFileTime(file, nullptr, nullptr, &written);
    CloseHandle(file);
}

const Change kChanges[] = {
    {"FileCreated",
     [](const std::string& folder) { std::ofstream(folder + "\\settings.ini") << "[x]"; },
     "created settings.ini"},
    {"FileCreatedBeneath",
     [](const std::string& folder) { std::ofstream(folder + "\\words\\history.txt") << ""; },
     "created words\\history.txt"},
    {"FileRemoved",
     [](const std::string& folder) { DeleteFileA((folder + "\\words\\a.txt").c_str()); },
     "removed words\\a.txt"},
    {"FileGrown",
     [](const std::string& folder) {
         // Appending takes a.txt from 4 bytes to 8.
         std::ofstream(folder + "\\words\\a.txt", std::ios::binary | std::ios::app) << "c#d#";
     },
     "changed words\\a.txt"},
    {"FileWrittenAtTheSameSize",
     [](const std::string& folder) { setWriteTimeOneSecondLater(folder + "\\Wordquill.exe"); },
     "changed Wordquill.exe"},
    // A file made and removed again leaves its trace on the folder.
    {"FileCreatedAndRemoved",
     [](const std::string& folder) {
         // The colon in the expected text matters: a line about a file beneath words would go on
         // with a backslash there and not match.
         std::ofstream(folder + "\\words\\temp.txt") << "x";
         DeleteFileA((folder + "\\words\\temp.txt").c_str());
     },
     "changed words:"},
};

INSTANTIATE_TEST_SUITE_P(Changes, FolderListingChange, testing::ValuesIn(kChanges),
                         [](const testing::TestParamInfo<Change>& info) {
                             // gtest needs these names to be unique and without spaces or
                             // punctuation.
                             return std::string(info.param.name);
                         });

}  // namespace
