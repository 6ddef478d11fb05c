/*
 * Tests the rectangle helpers: ordering two corners into a rectangle, finding anchors inside it
 * with edges counting, finding paths it wholly encloses, and adding to or replacing a selection
 * set.
 */
#include "editor/core/input/selection_rect.h"

#include "input_fixtures.h"

#include <gtest/gtest.h>

using namespace editor;
using namespace editor::testing;

namespace {

TEST(SelectionRect, AnchorsInsideWithEdgesIncluded) {
    const drawing::Tracet paths{PathThrough({{10, 10}, {20, 10}, {30, 10}}),
                                PathThrough({{10, 30}, {21, 30}})};
    // Drawn from bottom-right to top-left: the corners are normalised.
    const ScreenRect rect = RectFromCorners({20, 30}, {10, 10});
    EXPECT_EQ(rect, (ScreenRect{10, 10, 20, 30}));
    EXPECT_EQ(AnchorsInside(paths, rect), (AnchorSet{{0, 1}, {0, 4}, {1, 1}}));
}

TEST(SelectionRect, PathsMustBeEnclosedNotTouched) {
    const drawing::Tracet paths{PathThrough({{10, 10}, {20, 10}}), PathThrough({{15, 15}, {50, 15}}),
                                PathThrough({{12, 18}}), drawing::Segm{}};
    // Path 1's anchor at (50,15) lies outside, so it is left out though it starts inside; the lone
    // point of path 2 is enclosed, and the empty path 3 is not listed.
    EXPECT_EQ(PathsInside(paths, RectFromCorners({0, 0}, {30, 20})), (std::set<int>{0, 2}));
}

TEST(SelectionRect, ShiftAddsOtherwiseReplaces) {
    std::set<int> selection{1, 2};
    CombineSelection(selection, std::set<int>{3}, true);
    EXPECT_EQ(selection, (std::set<int>{1, 2, 3}));
    CombineSelection(selection, std::set<int>{4}, false);
    EXPECT_EQ(selection, (std::set<int>{4}));
    CombineSelection(selection, std::set<int>{}, false);
    EXPECT_TRUE(selection.empty());
}

} // namespace
