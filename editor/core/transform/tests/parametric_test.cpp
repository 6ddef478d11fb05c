/*
 * Tests the typed transformation on one 100 x 50 rectangle: each line of fields alone, all lines
 * together, the screen direction of a rotation, the nothing-ticked case and KeptProportion. The
 * helper transformed builds a one-layer document, runs ApplyParametric on its single path and
 * reads back that path's frame, optionally passing out the returned operation number.
 */
#include "editor/core/transform/parametric.h"

#include "transform_fixtures.h"

#include <gtest/gtest.h>

#include <cmath>

namespace editor {
namespace {

using drawing::PointF;

// The frame (10, 20)-(110, 70): 100 x 50, centre (60, 45); the drawing
// area's centre is (400, 300).
constexpr PointF kArea{400, 300};

// A fresh document is built on each call, so cases never see each other's results; op receives
// ApplyParametric's return value only when it is given.
FrameBox transformed(const ParametricFields& fields, int* op = nullptr) {
    drawing::DrawingDocument d = testing::DocumentOf({{testing::Rectangle(10, 20, 110, 70)}});
    const int result = ApplyParametric(d, {{0, 0}}, fields, kArea);
    if (op) {
        *op = result;
    }
    return FrameOf(d, {{0, 0}});
}

// One table row: a label printed with each failed expectation, the ticked fields and the frame
// expected afterwards.
struct Case {
    const char* name;
    ParametricFields fields;
    FrameBox expected;
};

TEST(Parametric, EachLineAndTheirOrder) {
    ParametricFields move;
    move.move = true, move.moveX = 5, move.moveY = -3;
    ParametricFields position;
    position.position = true, position.positionX = -20, position.positionY = 10;
    ParametricFields dimensions;
    dimensions.dimensions = true, dimensions.width = 200, dimensions.height = 25;
    ParametricFields scale;
    scale.scale = true, scale.scaleX = 50, scale.scaleY = 200;
    ParametricFields rotation;
    rotation.rotation = true, rotation.degrees = 90;
    // Dimensions, then the percentages of them, then the placement, then the move.
    ParametricFields all;
    // Traced: 200 x 100 at 50 % gives 100 x 50, the top-left is placed at (400 + 10, 300 + 10) =
    // (410, 310), and the move adds (1, 1), so the frame becomes (411, 311)-(511, 361).
    all.dimensions = true, all.width = 200, all.height = 100;
    all.scale = true, all.scaleX = 50, all.scaleY = 50;
    all.position = true, all.positionX = 10, all.positionY = 10;
    all.move = true, all.moveX = 1, all.moveY = 1;

    // Rotation case: a quarter turn about (60, 45) swaps the half sizes 50 and 25, giving (60 -
    // 25, 45 - 50) = (35, -5) to (85, 95). Position case: (400 - 20, 300 + 10) = (380, 310), with
    // the size kept.
    const std::vector<Case> cases{
        {"move by (5, -3)", move, {15, 17, 115, 67, false}},
        {"top-left placed at (-20, 10) from the area centre", position, {380, 310, 480, 360, false}},
        {"dimensions 200 x 25, top-left kept", dimensions, {10, 20, 210, 45, false}},
        {"scale 50 % x 200 %, top-left kept", scale, {10, 20, 60, 120, false}},
        {"rotation 90 about the centre (60, 45)", rotation, {35, -5, 85, 95, false}},
        {"all lines ticked", all, {411, 311, 511, 361, false}},
    };
    for (const Case& c : cases) {
        int op = 0;
        const FrameBox got = transformed(c.fields, &op);
        // 49 is the points-transformed operation, and every case here records it.
        EXPECT_EQ(op, 49) << c.name;
        EXPECT_DOUBLE_EQ(got.left, c.expected.left) << c.name;
        EXPECT_DOUBLE_EQ(got.top, c.expected.top) << c.name;
        EXPECT_DOUBLE_EQ(got.right, c.expected.right) << c.name;
        EXPECT_DOUBLE_EQ(got.bottom, c.expected.bottom) << c.name;
    }
}

TEST(Parametric, ARotationIsClockwiseOnTheScreen) {
    // The anchor at the frame's right middle (110, 45) goes below the centre
    // after a quarter turn, and 45° puts the top-right corner on the right.
    const PointF topRight{110, 20};
    ParametricFields f;
    f.rotation = true, f.degrees = 90;
    const std::vector<PointF> points{{10, 20}, topRight, {110, 70}, {10, 70}, {110, 45}};
    const Affine quarter = ParametricMap(f, points, kArea);
    // (110, 45) lies 50 right of the centre; with y growing downwards, a clockwise quarter turn
    // takes it to 50 below, at (60, 95).
    EXPECT_EQ(quarter(PointF{110, 45}), (PointF{60, 95}));
    f.degrees = 45;
    const PointF turned = ParametricMap(f, points, kArea)(topRight);
    // The expected point adds π/4 to the corner's angle about the centre, atan2(-25, 50), and
    // keeps its distance hypot(50, 25); with y downwards, adding to the angle turns clockwise on
    // screen.
    EXPECT_NEAR(turned.x, 60 + std::hypot(50, 25) * std::cos(std::atan2(-25, 50) + M_PI / 4), 1e-9);
    EXPECT_NEAR(turned.y, 45 + std::hypot(50, 25) * std::sin(std::atan2(-25, 50) + M_PI / 4), 1e-9);
}

TEST(Parametric, NothingTickedChangesNothing) {
    int op = -1;
    // Default fields tick nothing: the result is 0 rather than 49, and the frame keeps (10,
    // 20)-(110, 70).
    const FrameBox got = transformed({}, &op);
    EXPECT_EQ(op, 0);
    EXPECT_EQ(got.left, 10);
    EXPECT_EQ(got.bottom, 70);
}

TEST(Parametric, KeptProportionFollowsTheRatioBeforeTyping) {
    // Each expected value is new × other ÷ old: 200 × 50 ÷ 100 = 100. When the old value is 0, the
    // typed value comes back as it is.
    EXPECT_DOUBLE_EQ(KeptProportion(200, 100, 50), 100); // dimensions 100 x 50, width typed 200
    EXPECT_DOUBLE_EQ(KeptProportion(80, 100, 100), 80);  // percentages stay equal
    EXPECT_DOUBLE_EQ(KeptProportion(30, 0, 50), 30);     // the typed field held 0
}

} // namespace
} // namespace editor
