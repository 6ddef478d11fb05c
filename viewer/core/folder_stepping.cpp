/*
 * Moves the folder selection forward or back with wraparound; StepNext falls back to the last
 * opened index when nothing valid is selected.
 */
#include "viewer/core/folder_stepping.h"

namespace viewer {

namespace {
bool inRange(int index, int count) {
    return index >= 0 && index < count;
}
} // namespace

int StepNext(FolderSelection& s, int count) {
    // A count of zero or less fails every range check, so neither modulo can divide by zero.
    if (!inRange(s.selected, count)) {
        s.selected = -1;
        if (inRange(s.lastOpened, count)) {
            s.selected = s.lastOpened;
        }
    } else {
        s.lastOpened = s.selected;
    }
    if (s.selected < 0) {
        return -1;
    }
    // With count 5, index 4 steps to 0.
    s.selected = (s.selected + 1) % count;
    return s.selected;
}

int StepPrevious(FolderSelection& s, int count) {
    if (!inRange(s.selected, count)) {
        return -1;
    }
    s.selected = (s.selected + count - 1) % count;
    return s.selected;
}

} // namespace viewer
