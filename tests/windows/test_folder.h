#pragma once

#include <map>
#include <string>

#include "store/entry.h"
#include "tests/support/host_path.h"

// Paths and words folders for the Windows tests (each test's own folder is
// makeOwnFolder's, in tests/support/own_folder.h; a path of the build
// machine is hostPath's, in tests/support/host_path.h).

// Writes folder\words\a.txt to z.txt, each with the records of its letter in
// the order given; a letter that letters leaves out gets an empty file.
void writeWords(const std::string& folder, const std::map<char, LetterList>& letters);
