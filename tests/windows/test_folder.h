#pragma once

#include <map>
#include <string>

#include "store/entry.h"

// Folders for the Windows tests, made fresh in the temporary folder.

// The Windows form of a path of the build machine, as Wine's drive Z: shows it.
std::string hostPath(const std::string& unixPath);

// A new, empty folder named after name; an earlier one of that name is
// removed first.
std::string makeTestFolder(const std::string& name);

void removeTestFolder(const std::string& folder);

// Writes folder\words\a.txt to z.txt, each with the records of its letter in
// the order given; a letter that letters leaves out gets an empty file.
void writeWords(const std::string& folder, const std::map<char, LetterList>& letters);
