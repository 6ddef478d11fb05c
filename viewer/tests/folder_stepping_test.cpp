/*
 * Checks StepNext and StepPrevious on a selection made of a selected index and a last-opened
 * index: each call returns the index to open or -1, updates the selection, and wraps at the
 * folder's ends.
 */
#include "viewer/core/folder_stepping.h"

#include <gtest/gtest.h>

using viewer::FolderSelection;

struct StepCase {
    const char* what;
    bool next;
    FolderSelection before;
    int count;
    int opened;
    FolderSelection after;
};

TEST(FolderStepping, NextAndPreviousWithWrappingAndNoSelection) {
    // Each row reads: description, next or previous, the selection before as {selected,
    // lastOpened}, the file count, the index opened, and the selection after. Next without a
    // selection falls back to lastOpened, while Previous does not.
    const StepCase cases[] = {
        {"next moves on", true, {1, 1}, 4, 2, {2, 1}},
        {"next wraps from the last to the first", true, {3, 0}, 4, 0, {0, 3}},
        {"next without selection re-selects the last opened and moves on", true, {-1, 2}, 4, 3, {3, 2}},
        {"next without selection nor last opened does nothing", true, {-1, -1}, 4, -1, {-1, -1}},
        {"a last opened index past a shorter folder is ignored", true, {-1, 7}, 4, -1, {-1, 7}},
        {"next in an empty folder", true, {-1, 0}, 0, -1, {-1, 0}},
        {"previous moves back", false, {2, 0}, 4, 1, {1, 0}},
        {"previous wraps from the first to the last", false, {0, 0}, 4, 3, {3, 0}},
        {"previous without selection does nothing", false, {-1, 2}, 4, -1, {-1, 2}},
    };
    for (const StepCase& c : cases) {
        FolderSelection s = c.before;
        const int opened = c.next ? viewer::StepNext(s, c.count) : viewer::StepPrevious(s, c.count);
        EXPECT_EQ(opened, c.opened) << c.what;
        EXPECT_EQ(s.selected, c.after.selected) << c.what;
        EXPECT_EQ(s.lastOpened, c.after.lastOpened) << c.what;
    }
}

TEST(FolderStepping, OneFileWrapsOntoItself) {
    FolderSelection s{0, 0};
    EXPECT_EQ(viewer::StepNext(s, 1), 0);
    EXPECT_EQ(viewer::StepPrevious(s, 1), 0);
}
