#pragma once

#include "store/entry.h"

// Reads words/a.txt to words/z.txt, relative to the current directory, into
// the empty wordStore. Stops at the first file that cannot be opened or read
// or whose content does not fit in memory, leaving the later letters empty.
// True when all 26 files were read.
[[nodiscard]] bool importWords();

// Reads the word file name whole, with one read into a buffer of its exact
// size, and appends its records to list; the file is closed and the buffer
// released before this returns. False when the file cannot be opened, its
// size cannot be told, the read fails (a directory under that name, on any
// system) or memory runs out.
[[nodiscard]] bool readWordFile(const char* name, LetterList& list);
