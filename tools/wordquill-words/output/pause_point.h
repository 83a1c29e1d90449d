#pragma once

// For the tests alone, which need a build caught at one point of its work
// to start a second build or to stop it there: with the environment
// variable WORDQUILL_WORDS_TEST_PAUSE set to POINT:FILE, a build that
// reaches the point named POINT creates the empty file FILE, which the test
// names outside the folders the build writes, and waits until FILE is gone
// (for two minutes at most). It writes nothing else and changes nothing the
// build writes; without the variable, as users run the tool, it does
// nothing. The points: "writing", once the first file is written into the
// build's own folder; "listing", once the list of its moves is written,
// before it is put in place (a stop sent then waits for the pause to end);
// "moving", once half of the files are moved in;
// "swapped", once the last is, before the swap is kept (a stop sent then
// waits for the pause to end).
void pauseAt(const char* point);
