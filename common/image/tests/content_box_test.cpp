#include "common/image/content_box.h"

#include <gtest/gtest.h>

using common::NonWhiteBox;

TEST(NonWhiteBox, SmallestRectangleHoldingTheInk) {
    QImage image(50, 40, QImage::Format_RGB32);
    image.fill(Qt::white);
    EXPECT_FALSE(NonWhiteBox(image));
    EXPECT_FALSE(NonWhiteBox(QImage()));
    // Ink whose extremes lie on different rows: the left edge from one row,
    // the right edge from another, so a scan that stops early must still widen.
    image.setPixel(20, 3, qRgb(0, 0, 0));
    image.setPixel(7, 30, qRgb(254, 255, 255)); // not quite white
    image.setPixel(33, 12, qRgb(0, 0, 255));
    image.setPixel(9, 12, qRgb(10, 10, 10));
    EXPECT_EQ(NonWhiteBox(image), QRect(QPoint(7, 3), QPoint(33, 30)));
    image.fill(Qt::white);
    image.setPixel(49, 39, qRgb(0, 0, 0));
    EXPECT_EQ(NonWhiteBox(image), QRect(49, 39, 1, 1));
}

TEST(NonWhiteBox, OtherFormatsAreComparedAsRgb32) {
    QImage grey(10, 10, QImage::Format_Grayscale8);
    grey.fill(255);
    grey.scanLine(4)[6] = 254;
    EXPECT_EQ(NonWhiteBox(grey), QRect(6, 4, 1, 1));
    QImage argb(10, 10, QImage::Format_ARGB32);
    argb.fill(qRgba(255, 255, 255, 255));
    argb.setPixel(2, 8, qRgba(0, 0, 0, 255));
    EXPECT_EQ(NonWhiteBox(argb), QRect(2, 8, 1, 1));
}
