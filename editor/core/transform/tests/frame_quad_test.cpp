/*
 * Checks DragFrameHandle on the frame (0, 0)-(100, 50) for the bottom-right corner (handle 8) and
 * the right side (handle 5) under every key combination. It also checks handle positions, PlaceIn,
 * Bilinear and the angle snap. check() compares all four corners within 1e-9, in the quad's order
 * top-left, top-right, bottom-left, bottom-right.
 */
#include "editor/core/transform/frame_quad.h"

#include <gtest/gtest.h>

namespace editor {
namespace {

using drawing::PointF;

// The frame (0, 0)-(100, 50): top-left, top-right, bottom-left, bottom-right.
const FrameQuad kStart = QuadOf({0, 0, 100, 50, false});

// fromKeys takes Shift first; this wrapper takes the keys in the order of the header's table,
// Ctrl, Alt, Shift.
Modifiers keys(bool ctrl, bool alt, bool shift) {
    return Modifiers::fromKeys(shift, ctrl, alt);
}

struct Case {
    const char* name;
    int handle;
    PointF d;
    Modifiers modifiers;
    FrameQuad expected;
};

void check(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        const FrameQuad got = DragFrameHandle(kStart, c.handle, c.d, c.modifiers);
        for (int i = 0; i < 4; ++i) {
            EXPECT_NEAR(got[i].x, c.expected[i].x, 1e-9) << c.name << " corner " << i;
            EXPECT_NEAR(got[i].y, c.expected[i].y, 1e-9) << c.name << " corner " << i;
        }
    }
}

TEST(FrameQuad, BottomRightCornerWithEveryKeyCombination) {
    // d moves the corner on both axes; right moves it horizontally only, for the two projection
    // cases.
    const PointF d{20, 10}, right{30, 0};
    // Alt moves the opposite corner by -d, to (-20, -10). Where Shift picks an axis, the larger
    // component of the move wins: (20, 10) works horizontally, so the bottom-left corner goes 20
    // the other way; (5, 10) works vertically, so the top-right corner goes up 10.
    check({
        {"no key: resized, opposite corner fixed",
         8,
         d,
         keys(0, 0, 0),
         {{{0, 0}, {120, 0}, {0, 60}, {120, 60}}}},
        // projection of (130, 50) on the diagonal (100, 50): 15500 / 12500 = 1.24
        {"Shift: proportions kept about the opposite corner",
         8,
         right,
         keys(0, 0, 1),
         {{{0, 0}, {124, 0}, {0, 62}, {124, 62}}}},
        {"Alt: opposite corner symmetric, frame kept",
         8,
         d,
         keys(0, 1, 0),
         {{{-20, -10}, {120, -10}, {-20, 60}, {120, 60}}}},
        // about the centre (50, 25): (80, 25) on (50, 25) gives 4625 / 3125 = 1.48
        {"Alt+Shift: proportions kept about the centre",
         8,
         right,
         keys(0, 1, 1),
         {{{-24, -12}, {124, -12}, {-24, 62}, {124, 62}}}},
        {"Ctrl: only the corner", 8, d, keys(1, 0, 0), {{{0, 0}, {100, 0}, {0, 50}, {120, 60}}}},
        {"Ctrl+Shift: the corner on its row's axis",
         8,
         d,
         keys(1, 0, 1),
         {{{0, 0}, {100, 0}, {0, 50}, {120, 50}}}},
        {"Ctrl+Shift: on its column's axis",
         8,
         PointF{5, 10},
         keys(1, 0, 1),
         {{{0, 0}, {100, 0}, {0, 50}, {100, 60}}}},
        {"Ctrl+Alt: opposite corner in inverse symmetry",
         8,
         d,
         keys(1, 1, 0),
         {{{-20, -10}, {100, 0}, {0, 50}, {120, 60}}}},
        {"Ctrl+Alt+Shift: trapezium along the bottom side",
         8,
         d,
         keys(1, 1, 1),
         {{{0, 0}, {100, 0}, {-20, 50}, {120, 50}}}},
        {"Ctrl+Alt+Shift: along the right side",
         8,
         PointF{5, 10},
         keys(1, 1, 1),
         {{{0, 0}, {100, -10}, {0, 50}, {100, 60}}}},
    });
}

TEST(FrameQuad, RightSideWithEveryKeyCombination) {
    const PointF d{20, 10};
    // The right side moves across by d.x only, 20, unless Ctrl is held. Ctrl+Shift keeps only d.y
    // = 10 along the side. Ctrl+Alt moves the left side by (-20, -10). Handle 2, the top side,
    // moves across by d.y, down 10.
    check({
        {"no key: the side moves across", 5, d, keys(0, 0, 0), {{{0, 0}, {120, 0}, {0, 50}, {120, 50}}}},
        {"Shift: as no key", 5, d, keys(0, 0, 1), {{{0, 0}, {120, 0}, {0, 50}, {120, 50}}}},
        {"Alt: opposite side in symmetry", 5, d, keys(0, 1, 0), {{{-20, 0}, {120, 0}, {-20, 50}, {120, 50}}}},
        {"Ctrl: only the side, freely", 5, d, keys(1, 0, 0), {{{0, 0}, {120, 10}, {0, 50}, {120, 60}}}},
        {"Ctrl+Shift: along its own axis", 5, d, keys(1, 0, 1), {{{0, 0}, {100, 10}, {0, 50}, {100, 60}}}},
        {"Ctrl+Alt: opposite side in inverse symmetry",
         5,
         d,
         keys(1, 1, 0),
         {{{-20, -10}, {120, 10}, {-20, 40}, {120, 60}}}},
        {"Ctrl+Alt+Shift: both sides on their axes",
         5,
         d,
         keys(1, 1, 1),
         {{{0, -10}, {100, 10}, {0, 40}, {100, 60}}}},
        {"no key, top side: across only", 2, d, keys(0, 0, 0), {{{0, 10}, {100, 10}, {0, 50}, {100, 50}}}},
    });
}

TEST(FrameQuad, HandlesAndTheBilinearPlace) {
    // Handles 1 to 3 are the top row, 4 and 5 the left and right middles, 6 to 8 the bottom row.
    EXPECT_EQ(HandlePosition(kStart, 2), (PointF{50, 0}));
    EXPECT_EQ(HandlePosition(kStart, 4), (PointF{0, 25}));
    EXPECT_EQ(HandlePosition(kStart, 7), (PointF{50, 50}));
    EXPECT_EQ(HandlePosition(kStart, 8), (PointF{100, 50}));
    const FrameBox box{0, 0, 100, 50, false};
    EXPECT_EQ(PlaceIn(box, {25, 10}), (PointF{0.25, 0.2}));
    // A box of width 0 places any point at 0.5 across, while v is still 10 / 50.
    EXPECT_EQ(PlaceIn(FrameBox{5, 0, 5, 50, false}, {5, 10}), (PointF{0.5, 0.2}));
    // Only the bottom-right corner moved: the centre goes a quarter of the way.
    const FrameQuad q{{{0, 0}, {100, 0}, {0, 50}, {140, 90}}};
    // At (0.5, 0.5) each corner weighs a quarter: (0 + 100 + 0 + 140) / 4 = 60 and (0 + 0 + 50 +
    // 90) / 4 = 35.
    EXPECT_EQ(Bilinear(q, 0.5, 0.5), (PointF{60, 35}));
}

TEST(FrameQuad, AnglesSnapToStepsOf22AndAHalf) {
    // Rounded to the nearest step: 30 / 22.5 = 1.33 gives 22.5, 34 gives 1.51 and so 45, -50 gives
    // -2.22 and so -45, and 170 gives 7.56 and so 180.
    EXPECT_EQ(SnapAngle(30), 22.5);
    EXPECT_EQ(SnapAngle(34), 45);
    EXPECT_EQ(SnapAngle(-50), -45);
    EXPECT_EQ(SnapAngle(10), 0);
    EXPECT_EQ(SnapAngle(170), 180);
}

} // namespace
} // namespace editor
