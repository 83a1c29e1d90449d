#pragma once

// Reads words/a.txt to words/z.txt, relative to the current directory, into
// the empty wordStore. Stops at the first file that cannot be opened or whose
// content does not fit in memory, leaving the later letters empty. True when
// all 26 files were read.
[[nodiscard]] bool importWords();
