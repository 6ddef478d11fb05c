/*
 * Checks grid lines laid out from the picture's centre outwards, and the colours DrawGrid paints
 * for main lines, secondary lines and axes.
 */
#include "render/grid.h"

#include "render/bezier_draw.h"

#include <gtest/gtest.h>

using namespace render;

TEST(GridLines, LinesFromTheCentreOutwards) {
    GridSettings grid;
    grid.shown = true;
    grid.secondary = true; // D = 100, S = 4: a line every 25 pixels at zoom 1
    const GridLines lines = ComputeGridLines(200, 100, grid, 1);
    // Lines step outwards from the centre, one each side in turn, and are kept only within [0,
    // width).
    EXPECT_EQ(lines.centreX, 100);
    EXPECT_EQ(lines.centreY, 50);
    EXPECT_EQ(lines.secondaryX, (std::vector<int>{75, 125, 50, 150, 25, 175}));
    EXPECT_EQ(lines.mainX, (std::vector<int>{0})); // 100 +- 100: 200 lies outside
    // Vertically 50 +- 25 gives 25 and 75, 50 - 50 gives 0, and 100 falls outside.
    EXPECT_EQ(lines.secondaryY, (std::vector<int>{25, 75, 0}));
    EXPECT_TRUE(lines.mainY.empty());
}

TEST(GridLines, TableOfCases) {
    struct Case {
        const char* name;
        int width, height, distance, subdivisions;
        bool secondary;
        double zoom;
        size_t mainX, secondaryX;
    };
    const Case cases[] = {
        {"no secondary lines without the switch", 200, 100, 100, 4, false, 1, 1, 0},
        {"zoom 2 doubles the step", 400, 100, 100, 4, true, 2, 1, 6},
        {"one subdivision: every line is main", 200, 100, 50, 1, true, 1, 3, 0},
        {"zoom 0 draws no line", 200, 100, 100, 4, true, 0, 0, 0},
        {"half-pixel step: positions rounded, -0.5 lands on 0", 10, 10, 20, 10, true, 0.25, 1, 18},
    };
    // For the zoom 2 case, 400 wide: the main step of 200 from centre 200 keeps only 0, and the
    // secondary step of 50 gives 150, 250, 100, 300, 50, 350.
    for (const Case& c : cases) {
        GridSettings grid;
        grid.distance = c.distance;
        grid.subdivisions = c.subdivisions;
        grid.secondary = c.secondary;
        const GridLines lines = ComputeGridLines(c.width, c.height, grid, c.zoom);
        EXPECT_EQ(lines.mainX.size(), c.mainX) << c.name;
        EXPECT_EQ(lines.secondaryX.size(), c.secondaryX) << c.name;
    }
}

TEST(DrawGrid, MainSecondaryAndAxesColours) {
    QImage image(200, 100, QImage::Format_RGB32);
    image.fill(Qt::white);
    GridSettings grid;
    grid.secondary = true;
    grid.mainColour = 0x0000FF;      // red
    grid.secondaryColour = 0x00FF00; // lime
    DrawGrid(image, grid, 1);
    EXPECT_EQ(image.pixel(0, 10), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(75, 10), qRgb(0, 255, 0));
    // The vertical axis takes kAxisColour over columns 99 and 100, and row 49 carries the
    // horizontal one; column 60 lies between secondary lines and stays white.
    EXPECT_EQ(image.pixel(99, 10), ToQColor(kAxisColour).rgb());
    EXPECT_EQ(image.pixel(100, 10), ToQColor(kAxisColour).rgb());
    EXPECT_EQ(image.pixel(30, 49), ToQColor(kAxisColour).rgb());
    EXPECT_EQ(image.pixel(60, 10), qRgb(255, 255, 255));
}
