#pragma once
// Next and previous through the drawings of the open folder.

namespace viewer {

// The open panel's list selection and the index last opened from it; -1 for none.
struct FolderSelection {
    int selected = -1;
    int lastOpened = -1;
};

// Next: without a selection the last opened index is selected again;
// with one, it becomes the last opened index. Then the next index is
// selected, wrapping from the last to the first. Returns the index to open,
// -1 when there is none.
int StepNext(FolderSelection& selection, int count);

// Previous: nothing without a selection; otherwise the previous index is
// selected, wrapping from the first to the last. Returns the index to open or -1.
int StepPrevious(FolderSelection& selection, int count);

} // namespace viewer
