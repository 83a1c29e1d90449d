/*
 * Keeps one callback for the whole process and calls it on request.
 */
#include "output/pause_point.h"

namespace {

Pause pauseSet = nullptr;

}  // namespace

void setPause(Pause pause) {
    pauseSet = pause;
}

void pauseAt(const char* point) {
    if (pauseSet != nullptr) pauseSet(point);
}
