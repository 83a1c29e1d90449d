#pragma once

#include <string>

#include "output/build_trail.h"

#ifndef _WIN32
#include <signal.h>
#endif

// A build asked to stop (SIGINT, SIGTERM, SIGHUP; on Windows Ctrl+C,
// Ctrl+Break and the closing of its console) while it writes its folder
// undoes what it made there, says so in one line and ends as the stop would
// have ended it. The build changes the file system in short steps, each
// inside a StepGuard, and a stop waits for the step in progress, so that it
// finds the trail whole. A signal ignored when the build began (as nohup
// leaves SIGHUP, and a shell a background job's SIGINT) stays ignored, and is
// never taken for a stop.

// The messages of a stop: before the swap (out as it was), after it (the
// new files in place), and when a move could not be undone.
struct StopMessages {
    std::string undone;
    std::string swapped;
    std::string undoFailed;
};

// From now on a stop undoes trail and writes one of messages to the
// standard error; trail and messages stay where they are until
// unwatchStops. One trail at a time.
void watchStops(Trail& trail, const StopMessages& messages);
void unwatchStops();

// Whether a stop waits for the step in progress to end.
bool stopAsked();

class StepGuard {
  public:
    StepGuard();
    ~StepGuard();
    StepGuard(const StepGuard&) = delete;
    StepGuard& operator=(const StepGuard&) = delete;

  private:
#ifndef _WIN32
    sigset_t saved_;  // the signal mask before
#endif
};
