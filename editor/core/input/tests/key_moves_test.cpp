/*
 * Checks that the arrow-key step is a model distance: Shift or Ctrl each multiply it by five and
 * both by 25, then the zoom divides it, so at zoom 2 the steps are 0.5, 2.5 and 12.5.
 */
#include "editor/core/input/key_moves.h"

#include <gtest/gtest.h>

using namespace editor;

namespace {

TEST(KeyMoves, StepAtZoomTwo) {
    struct Case {
        bool shift, ctrl;
        double step;
    };
    for (const Case c :
         {Case{false, false, 0.5}, Case{true, false, 2.5}, Case{false, true, 2.5}, Case{true, true, 12.5}}) {
        EXPECT_DOUBLE_EQ(ArrowStep(Modifiers::fromKeys(c.shift, c.ctrl, false), 2), c.step);
    }
    EXPECT_DOUBLE_EQ(ArrowStep(Modifiers::fromKeys(false, false, true), 1), 1); // Alt takes no part
    // A zero zoom gives a zero step instead of dividing by zero.
    EXPECT_EQ(ArrowStep(Modifiers::fromKeys(true, true, false), 0), 0);
}

TEST(KeyMoves, Directions) {
    const Modifiers shift = Modifiers::fromKeys(true, false, false);
    EXPECT_EQ(ArrowOffset(ArrowKey::Left, shift, 1), (drawing::PointF{-5, 0}));
    EXPECT_EQ(ArrowOffset(ArrowKey::Right, shift, 1), (drawing::PointF{5, 0}));
    EXPECT_EQ(ArrowOffset(ArrowKey::Up, shift, 1), (drawing::PointF{0, -5}));
    EXPECT_EQ(ArrowOffset(ArrowKey::Down, shift, 1), (drawing::PointF{0, 5}));
}

} // namespace
