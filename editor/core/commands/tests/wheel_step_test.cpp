/*
 * Checks the wheel rules in a 600-pixel area: the per-notch distance, the Shift factor passed as
 * s, and the 100-pixel bands at the top and bottom that turn the move sideways.
 */
#include "editor/core/commands/wheel_step.h"

#include <gtest/gtest.h>

namespace editor {
namespace {

TEST(WheelStep, TenScreenPixelsTimesTheModifierFactors) {
    // Only the sign of the delta counts: −15 with s = a = 5 at zoom 0.5 gives 10 × 25 / 0.5 = 500,
    // negated.
    EXPECT_DOUBLE_EQ(WheelDistance(120, 1, 1, 1.0), 10);
    EXPECT_DOUBLE_EQ(WheelDistance(-120, 1, 1, 1.0), -10);
    EXPECT_DOUBLE_EQ(WheelDistance(120, 1, 1, 2.0), 5);
    EXPECT_DOUBLE_EQ(WheelDistance(-15, 5, 5, 0.5), -500);
    EXPECT_DOUBLE_EQ(WheelDistance(0, 5, 1, 1.0), 0);
    EXPECT_DOUBLE_EQ(WheelDistance(120, 1, 1, 0.0), 0);
}

TEST(WheelStep, ShiftMovesFiveTimesAsFar) {
    const WheelMove plain = WheelStep(120, 1, 1, 1.5, 300, 600);
    const WheelMove shifted = WheelStep(120, 5, 1, 1.5, 300, 600);
    EXPECT_DOUBLE_EQ(plain.dx, 0);
    EXPECT_DOUBLE_EQ(shifted.dy, 5 * plain.dy);
    EXPECT_NE(plain.dy, 0);
}

TEST(WheelStep, SidewaysNearTheTopAndBottomEdges) {
    struct Case {
        int y;
        bool sideways;
    };
    // With height 600 the bands are y < 100 and y > 500, so 100 and 500 themselves move
    // vertically; −5 and 700 lie outside the area and still count as edges.
    const Case cases[] = {{-5, true},   {0, true},    {99, true},  {100, false},
                          {300, false}, {500, false}, {501, true}, {700, true}};
    for (const Case& c : cases) {
        EXPECT_EQ(WheelMovesSideways(c.y, 600), c.sideways) << c.y;
        const WheelMove move = WheelStep(-120, 1, 1, 1.0, c.y, 600);
        EXPECT_DOUBLE_EQ(c.sideways ? move.dx : move.dy, -10) << c.y;
        EXPECT_DOUBLE_EQ(c.sideways ? move.dy : move.dx, 0) << c.y;
    }
}

} // namespace
} // namespace editor
