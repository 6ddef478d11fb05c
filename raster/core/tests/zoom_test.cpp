/*
 * Checks the zoom helpers against fixed numbers: each level's factor, steps clamped at both ends,
 * truncation (not rounding) of the zoomed size and of the control-to-image mapping, and
 * WheelZoom's adding up of deltas over a run of turns.
 */
#include "raster/core/zoom.h"

#include <gtest/gtest.h>

using namespace raster;

TEST(Zoom, FactorsOfTheTwelveLevels) {
    const double expected[] = {0.25, 0.5, 0.75, 1, 1.5, 2, 3, 4, 6, 8, 10, 12};
    for (int level = 1; level <= 12; ++level) {
        EXPECT_DOUBLE_EQ(ZoomFactor(level), expected[level - 1]) << level;
    }
}

TEST(Zoom, StepsStayWithinOneToTwelve) {
    EXPECT_EQ(ZoomIn(4), 5);
    EXPECT_EQ(ZoomIn(12), 12);
    EXPECT_EQ(ZoomOut(4), 3);
    EXPECT_EQ(ZoomOut(1), 1);
}

TEST(Zoom, ControlSizeIsTruncated) {
    struct Case {
        QSize image;
        int level;
        QSize control;
    };
    // Each expected size is the image size times the level's factor with the fraction dropped, so
    // 751.5 gives 751, not 752.
    const Case cases[] = {
        {{501, 333}, 1, {125, 83}},  // 125.25 x 83.25
        {{501, 333}, 3, {375, 249}}, // 375.75 x 249.75
        {{501, 333}, 5, {751, 499}}, // 751.5 x 499.5
        {{7, 3}, 12, {84, 36}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ZoomedSize(c.image, c.level), c.control) << c.level;
    }
}

TEST(Zoom, ControlPositionToImagePixel) {
    EXPECT_EQ(ImagePixelAt({200, 100}, 6), QPoint(100, 50)); // factor 2
    EXPECT_EQ(ImagePixelAt({3, 7}, 1), QPoint(12, 28));      // factor 0.25
    EXPECT_EQ(ImagePixelAt({5, 5}, 5), QPoint(3, 3));        // 3.33 truncated
    // Factor 12: 11 / 12 and 23 / 12 are about 0.92 and 1.92, truncated to 0 and 1.
    EXPECT_EQ(ImagePixelAt({11, 23}, 12), QPoint(0, 1));
}

TEST(Zoom, WheelNotchesStepTheLevel) {
    struct Turn {
        int delta;
        int level; // after the turn
    };
    // From the start level 4: whole notches, a touch pad's small deltas adding
    // up, a change of direction dropping the pending part, the bounds.
    const Turn turns[] = {{120, 5}, {240, 7},  {60, 7},   {59, 7},   {1, 8},    {-60, 8},  {70, 8},
                          {50, 9},  {-120, 8}, {-600, 3}, {-240, 1}, {-120, 1}, {1800, 12}};
    // One WheelZoom carries its pending delta from turn to turn: 60 then 59 leave 119 pending, and
    // the next 1 completes a notch.
    WheelZoom wheel;
    int level = kZoomLevelStart;
    for (const Turn& t : turns) {
        level = wheel.turn(level, t.delta);
        EXPECT_EQ(level, t.level) << "after " << t.delta;
    }
}
