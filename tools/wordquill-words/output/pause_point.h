#pragma once

// Points of a build where the tests catch it, to start a second build or to
// stop it there: "writing", once the first file is written into the build's
// own folder; "listing", once the list of its moves is written, before it
// is put in place (a stop sent then waits for the pause to end); "moving",
// once half of the files are moved in; "swapped", once the last is, before
// the swap is kept (a stop sent then waits for the pause to end).
// pauseAt calls the pause set by setPause, and does nothing
// without one: the programs users get set none, so that no variable of
// theirs makes the tool wait or write a file; only the tests' build of the
// tool does (tests/tools/test_pauses.cpp).
using Pause = void (*)(const char* point);
void setPause(Pause pause);
void pauseAt(const char* point);
