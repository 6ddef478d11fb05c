/*
 * Checks the crop tool's core. It fits the picture's preview into the panel and moves the four
 * edges by nudges, with positions counted from the original size. It keeps the last valid shown
 * size when a nudge gives an empty picture or one wider than 5000. It cuts the picture with white
 * filling wherever an edge moves outward, and automatically crops to the non-white content plus a
 * margin.
 */
#include "raster/core/crop.h"

#include "test_images.h"

#include <gtest/gtest.h>

using namespace raster;
using namespace raster::testing;

// The preview must fit into the panel less 100 on each axis, here 700 x 500. The wide picture
// scales to width 700 and the tall one to height 500. A small picture keeps its size and is
// centred: (800 - 100) / 2 = 350 and (600 - 50) / 2 = 275.
TEST(Crop, PreviewFitsIntoThePanelLessAHundred) {
    const CropPreview small = FitCropPreview({100, 50}, {800, 600});
    EXPECT_EQ(small.width, 100);
    EXPECT_EQ(small.height, 50);
    EXPECT_EQ(small.left, 350);
    EXPECT_EQ(small.top, 275);
    const CropPreview wide = FitCropPreview({2000, 1000}, {800, 600}); // 600 / 800 >= 0.5
    EXPECT_EQ(wide.width, 700);
    EXPECT_EQ(wide.height, 350);
    const CropPreview tall = FitCropPreview({1000, 2000}, {800, 600});
    EXPECT_EQ(tall.height, 500);
    EXPECT_EQ(tall.width, 250);
    EXPECT_EQ(tall.left, 275);
}

// A nudge of 10 on the top adds ten rows, while a nudge of 10 on the left removes ten columns,
// giving 90 x 110. The preview lines move by the same amount scaled to the preview.
TEST(Crop, NudgesGiveTheNewSizeAndPicture) {
    CropState state({100, 100}, FitCropPreview({100, 100}, {300, 300}));
    state.nudge(CropEdge::Top, 10);
    state.nudge(CropEdge::Left, 10);
    EXPECT_EQ(state.shownSize(), QSize(90, 110));
    EXPECT_EQ(state.line(CropEdge::Top), 90); // Trunc(100 - 10 / 100 x 100)
    EXPECT_EQ(state.line(CropEdge::Left), 110);

    QImage image(100, 100, QImage::Format_RGB32);
    image.fill(qRgb(0, 0, 0));
    image.setPixel(10, 0, qRgb(255, 0, 0));
    const QImage cropped =
        CropPicture(image, state.shownSize(), state.position(CropEdge::Left), state.position(CropEdge::Top));
    ASSERT_EQ(cropped.size(), QSize(90, 110));
    EXPECT_EQ(cropped.pixel(0, 9), qRgb(255, 255, 255)); // ten white rows on top
    EXPECT_EQ(cropped.pixel(0, 10), qRgb(255, 0, 0));    // column 10 is the new left edge
}

// A width of 4995 + 5 = 5000 is shown. The next nudge is still recorded as position 10, but the
// shown size stays 5000 x 10 and the right line doesn't move.
TEST(Crop, SizesPastTheLimitOrEmptyAreNotShown) {
    CropState state({4995, 10}, FitCropPreview({4995, 10}, {800, 600}));
    state.nudge(CropEdge::Right, 5);
    EXPECT_EQ(state.shownSize(), QSize(5000, 10));
    const int line = state.line(CropEdge::Right);
    state.nudge(CropEdge::Right, 5);
    EXPECT_EQ(state.position(CropEdge::Right), 10);
    EXPECT_EQ(state.shownSize(), QSize(5000, 10));
    EXPECT_EQ(state.line(CropEdge::Right), line);

    // Removing every column gives width 0, which is not shown either.
    CropState thin({10, 10}, FitCropPreview({10, 10}, {800, 600}));
    thin.nudge(CropEdge::Left, 10); // width 0
    EXPECT_EQ(thin.shownSize(), QSize(10, 10));
    thin.nudge(CropEdge::Left, 50); // clamped to W0
    EXPECT_EQ(thin.position(CropEdge::Left), 10);
}

// Each measured margin is one less than the number of white lines on that side: content in row 10
// leaves ten white rows, so the top margin is 9. autoCrop moves each edge so that the margin
// becomes 20. Here that means top 20 - 9 = 11 rows added, left 29 - 20 = 9 columns removed, bottom
// 28 - 20 = 8 removed and right 20 - 18 = 2 added. The cropped picture then has 21 white lines
// before the dark pixel.
TEST(Crop, AutomaticCropKeepsTheMargin) {
    QImage image(50, 40, QImage::Format_RGB32);
    image.fill(Qt::white);
    image.setPixel(30, 10, qRgb(0, 0, 0)); // first non-white row 10, column 30
    const WhiteMargins m = MeasureWhiteMargins(image);
    EXPECT_EQ(m.top, 9);
    EXPECT_EQ(m.bottom, 28); // 29 rows below
    EXPECT_EQ(m.left, 29);
    EXPECT_EQ(m.right, 18);
    CropState state(image.size(), FitCropPreview(image.size(), {800, 600}));
    state.autoCrop(image, 20);
    EXPECT_EQ(state.position(CropEdge::Top), 11);
    EXPECT_EQ(state.position(CropEdge::Bottom), 8);
    EXPECT_EQ(state.position(CropEdge::Left), 9);
    EXPECT_EQ(state.position(CropEdge::Right), 2);
    const QImage cropped =
        CropPicture(image, state.shownSize(), state.position(CropEdge::Left), state.position(CropEdge::Top));
    EXPECT_EQ(cropped.pixel(21, 21), qRgb(0, 0, 0)); // 21 rows and columns above and left

    // An all-white picture has nothing to measure. Every edge moves out by the margin, giving 8 +
    // 2 x 20 = 48 by 6 + 2 x 20 = 46.
    QImage white(8, 6, QImage::Format_RGB32);
    white.fill(Qt::white);
    CropState blank(white.size(), FitCropPreview(white.size(), {800, 600}));
    blank.autoCrop(white, 20);
    EXPECT_EQ(blank.position(CropEdge::Top), 20);
    EXPECT_EQ(blank.position(CropEdge::Bottom), -20);
    EXPECT_EQ(blank.position(CropEdge::Left), -20);
    EXPECT_EQ(blank.position(CropEdge::Right), 20);
    EXPECT_EQ(blank.shownSize(), QSize(48, 46));

    // Content in row 0 leaves no white row above it, and the top edge moves out by exactly 20.
    QImage touching(8, 6, QImage::Format_RGB32);
    touching.fill(Qt::white);
    touching.setPixel(3, 0, qRgb(1, 2, 3));
    CropState top(touching.size(), FitCropPreview(touching.size(), {800, 600}));
    top.autoCrop(touching, 20);
    EXPECT_EQ(top.position(CropEdge::Top), 20);
}
