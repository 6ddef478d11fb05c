/*
 * Tests StretchHalftone, which resizes by area averaging, and StretchNearest, which copies one
 * source pixel per target. Under area averaging, each output pixel is the mean of the source
 * pixels it covers, each weighted by the part covered. rowOf builds one-row grey pictures for the
 * one-dimensional cases.
 */
#include "common/image/halftone_stretch.h"

#include <gtest/gtest.h>

using namespace common;

namespace {

QImage rowOf(std::initializer_list<int> greys) {
    QImage image(int(greys.size()), 1, QImage::Format_RGB32);
    int x = 0;
    for (int g : greys) {
        image.setPixel(x++, 0, qRgb(g, g, g));
    }
    return image;
}

} // namespace

TEST(StretchHalftone, AveragesWholeBoxes) {
    QImage image(2, 2, QImage::Format_RGB32);
    image.setPixel(0, 0, qRgb(0, 0, 0));
    image.setPixel(1, 0, qRgb(255, 100, 0));
    image.setPixel(0, 1, qRgb(255, 100, 0));
    image.setPixel(1, 1, qRgb(255, 0, 200));
    const QImage out = StretchHalftone(image, 1, 1);
    ASSERT_EQ(out.size(), QSize(1, 1));
    EXPECT_EQ(out.pixel(0, 0), qRgb(191, 50, 50)); // 765/4 = 191.25, 200/4, 200/4
}

TEST(StretchHalftone, WeighsPartlyCoveredPixelsExactly) {
    // 3 -> 2: the middle pixel is shared half and half.
    const QImage out = StretchHalftone(rowOf({0, 90, 180}), 2, 1);
    // Target 0 covers source 0 fully and half of source 1: (0 + 0.5 x 90) / 1.5 = 30. Target 1
    // gives (0.5 x 90 + 180) / 1.5 = 150.
    EXPECT_EQ(qRed(out.pixel(0, 0)), 30);
    EXPECT_EQ(qRed(out.pixel(1, 0)), 150);
}

TEST(StretchHalftone, EnlargingRepeatsAndBlendsAtBorders) {
    const QImage out = StretchHalftone(rowOf({0, 255}), 3, 1);
    EXPECT_EQ(qRed(out.pixel(0, 0)), 0);
    // Each target spans two thirds of a source pixel; the middle one takes a third of each, (0 +
    // 255) / 2 = 127.5, rounded to 128.
    EXPECT_EQ(qRed(out.pixel(1, 0)), 128); // half of each source pixel
    EXPECT_EQ(qRed(out.pixel(2, 0)), 255);
}

TEST(StretchHalftone, ReadsOnlyTheGivenArea) {
    QImage image(6, 4, QImage::Format_RGB32);
    image.fill(qRgb(0, 0, 0));
    for (int y = 1; y < 3; ++y) {
        for (int x = 2; x < 5; ++x) {
            image.setPixel(x, y, qRgb(240, 120, 60));
        }
    }
    // The rectangle is exactly the painted 3 x 2 block, so any black read from outside it would
    // darken the average.
    const QImage out = StretchHalftone(image, 1, 1, QRect(2, 1, 3, 2));
    EXPECT_EQ(out.pixel(0, 0), qRgb(240, 120, 60));
    // A zero target side, or an area wholly outside the picture, gives a null picture.
    EXPECT_TRUE(StretchHalftone(image, 0, 4).isNull());
    EXPECT_TRUE(StretchHalftone(image, 2, 2, QRect(10, 10, 2, 2)).isNull());
}

TEST(StretchHalftone, UniformPictureStaysUniformAtOddFactors) {
    QImage image(301, 157, QImage::Format_RGB32);
    image.fill(qRgb(12, 200, 99));
    // The ratios to 301 x 157 are not whole numbers, both shrinking and enlarging, so fractional
    // weights must still add back to the exact colour at every sampled pixel.
    for (QSize size : {QSize(100, 52), QSize(7, 3), QSize(602, 400)}) {
        const QImage out = StretchHalftone(image, size.width(), size.height());
        ASSERT_EQ(out.size(), size);
        for (int y = 0; y < out.height(); y += 5) {
            for (int x = 0; x < out.width(); x += 5) {
                ASSERT_EQ(out.pixel(x, y), qRgb(12, 200, 99));
            }
        }
    }
}

TEST(StretchNearest, CopiesThePixelUnderEachTarget) {
    const QImage out = StretchNearest(rowOf({10, 20, 30, 40}), 2, 1);
    EXPECT_EQ(qRed(out.pixel(0, 0)), 10);
    // The expected values show targets 0 and 1 taking sources 0 and 2.
    EXPECT_EQ(qRed(out.pixel(1, 0)), 30);
}
