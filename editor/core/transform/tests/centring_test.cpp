/*
 * Tests centring on the drawing area's centre (400, 300): one path alone, the whole drawing moved
 * as one block, and the automatic centring, which acts only when ticked and only while something
 * is off centre.
 */
#include "editor/core/transform/centring.h"

#include "transform_fixtures.h"

#include <gtest/gtest.h>

namespace editor {
namespace {

using drawing::PointF;
using testing::DocumentOf;
using testing::Rectangle;

constexpr PointF kArea{400, 300};

// Layer 0: (0, 0)-(100, 50) and (200, 0)-(300, 50); layer 1: (0, 100)-(40, 140).
drawing::DrawingDocument twoLayers() {
    return DocumentOf({{Rectangle(0, 0, 100, 50), Rectangle(200, 0, 300, 50)}, {Rectangle(0, 100, 40, 140)}});
}

TEST(Centring, TheFrameCentreGoesToTheAreaCentre) {
    drawing::DrawingDocument d = twoLayers();
    // The path (0, 0)-(100, 50) has its centre at (50, 25), so it moves by (350, 275) and its left
    // edge goes to 350. The call returns 51.
    EXPECT_EQ(CentrePaths(d, {{0, 0}}, kArea), 51);
    const FrameBox f = FrameOf(d, {{0, 0}});
    EXPECT_EQ(f.centre(), kArea);
    EXPECT_EQ(f.left, 350);
    // The other path and layer stay.
    EXPECT_EQ(FrameOf(d, {{0, 1}}).left, 200);
    EXPECT_EQ(FrameOf(d, {{1, 0}}).top, 100);
}

TEST(Centring, TheWholeDrawingMovesAsOne) {
    drawing::DrawingDocument d = twoLayers();
    // The drawing's frame (0, 0)-(300, 140), centre (150, 70): everything
    // moves by (250, 230).
    EXPECT_EQ(CentrePaths(d, CentringScope(d, {{0, 0}}, true), kArea), 51);
    EXPECT_EQ(FrameOf(d, {{0, 0}}).left, 250);
    EXPECT_EQ(FrameOf(d, {{0, 1}}).left, 450);
    EXPECT_EQ(FrameOf(d, {{1, 0}}).top, 330);
}

TEST(Centring, AutomaticCentringOnlyWhenTicked) {
    drawing::DrawingDocument d = twoLayers();
    EXPECT_FALSE(AutoCentre(d, false, kArea));
    EXPECT_EQ(FrameOf(d, {{0, 0}}).left, 0);
    // Ticked, the whole drawing moves by (250, 230), as in the previous test, so layer 1's top
    // goes from 100 to 330.
    EXPECT_TRUE(AutoCentre(d, true, kArea));
    EXPECT_EQ(FrameOf(d, {{1, 0}}).top, 330);
    // Already centred: nothing moves.
    EXPECT_FALSE(AutoCentre(d, true, kArea));
}

} // namespace
} // namespace editor
