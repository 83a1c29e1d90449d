#pragma once

#include <map>
#include <string>

#include "store/entry.h"

// Paths and words folders for the Windows tests (each test's own folder is
// makeOwnFolder's, in tests/support/own_folder.h).

// The Windows form of a path of the build machine, as Wine's drive Z: shows it.
std::string hostPath(const std::string& unixPath);

// Writes folder\words\a.txt to z.txt, each with the records of its letter in
// the order given; a letter that letters leaves out gets an empty file.
void writeWords(const std::string& folder, const std::map<char, LetterList>& letters);
