#pragma once

#include <filesystem>
#include <string>
#include <vector>

// Every file a build reads or writes, in its role: the source's files and
// the lists of irregular forms it reads; the pronunciation key, the word
// files and notices it writes into out, the lock it holds there
// (folder_lock.h) and its own folder there (work_folder.h), with all that is
// inside it. No file has two roles in a build, but to be read twice: were
// the key a word file, or a word file the source, the build would write over
// what it reads or writes. Two names are one file when the system finds one
// file by both (a link, a hard link, the same name), or, where one is not
// there yet, when they are the same name in one folder; names in out are
// compared as Windows compares them, "A.TXT." as "a.txt", since the folder
// is for Windows (and everywhere on Windows).
struct BuildRoles {
    std::filesystem::path out;          // as openOutFolder resolved it, there
    std::vector<std::string> outNames;  // the word files and notices written into out
    std::vector<std::filesystem::path> sourceFiles;
    std::vector<std::filesystem::path> formLists;
    std::filesystem::path key;  // empty: none
};

// Fails (error says which file has which two roles, or what is wrong with
// the key, without what becomes of out) when two roles are one file, or
// when the key is one that the build cannot write as a file of its own: a
// link, a FIFO, a device, a folder or a read-only file of that name, a
// folder that is not there, or on Windows a device's name. Done before
// anything is written.
bool checkBuildRoles(const BuildRoles& roles, std::string& error);
