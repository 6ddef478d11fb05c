#include "raster/core/gallery_layout.h"
#include "raster/core/window_layout.h"

#include <gtest/gtest.h>

using namespace raster;

TEST(Gallery, ThumbnailsKeepThePictureRatio) {
    struct Case {
        int index, perRow, width, height;
        QRect thumbnail;
    };
    const Case cases[] = {
        {0, 4, 200, 300, {25 + 10, 25, 120, 180}},            // x = 1.5: 180 high, offset 10 across
        {0, 4, 300, 300, {25, 25 + 20, 140, 140}},            // square: offset 20 down
        {5, 4, 400, 200, {150 + 25, 190 + 25 + 55, 140, 70}}, // row 1, column 1
        {2, 4, 0, 0, {2 * 150 + 25, 25, 140, 180}},           // unreadable: the whole cell
        {0, 4, 1000, 1, {25, 25 + 89, 140, 1}},               // a line stays visible
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ThumbnailRect(c.index, c.perRow, c.width, c.height), c.thumbnail)
            << c.width << " x " << c.height;
    }
}

TEST(Gallery, RowsAndScrollHeight) {
    EXPECT_EQ(GalleryPerRow(620), 4); // Trunc(600 / 150)
    EXPECT_EQ(GalleryPerRow(619), 3);
    EXPECT_EQ(GalleryPerRow(100), 1); // never zero
    EXPECT_EQ(GalleryRows(0, 4), 0);
    EXPECT_EQ(GalleryRows(4, 4), 1);
    EXPECT_EQ(GalleryRows(5, 4), 2);
    EXPECT_EQ(GalleryScrollHeight(2), 405);
    EXPECT_EQ(ChoiceFrame(1, 4), QRect(150 + 25 - 6, 25 - 6, 152, 192));
}

TEST(ChildWindow, CascadesAndFitsTheClientArea) {
    const ClientArea client{1600, 900, 260};
    // Small picture: the picture plus the window's frame.
    EXPECT_EQ(ChildWindowGeometry(0, 300, 200, client), QRect(5, 5, 325, 250));
    EXPECT_EQ(ChildWindowGeometry(2, 300, 200, client), QRect(49, 49, 325, 250));
    // The top stops at 300 while the left goes on.
    EXPECT_EQ(ChildWindowGeometry(20, 100, 100, client).topLeft(), QPoint(445, 300));
    // Large picture: the room left beside the panel and under the top.
    EXPECT_EQ(ChildWindowGeometry(0, 5000, 4000, client), QRect(5, 5, 1600 - 260 - 5 - 25, 900 - 5 - 95));
}
