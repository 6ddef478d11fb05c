/*
 * Checks palette reduction: a picture with at most 256 colours keeps them exactly, a richer
 * picture gets a bounded palette, and two distinct colour clusters stay apart.
 */
#include "common/image/palette_reduction.h"

#include <gtest/gtest.h>

#include <set>

using namespace common;

TEST(ReduceToPalette, ExactWhenAtMost256Colours) {
    QImage image(16, 16, QImage::Format_RGB32);
    for (int i = 0; i < 256; ++i) {
        // Red runs from 0 to 255, so all 256 pixels differ and fill the palette exactly.
        image.setPixel(i % 16, i / 16, qRgb(i, 255 - i, (i * 7) % 256));
    }
    const IndexedPicture p = ReduceToPalette(image);
    ASSERT_EQ(p.palette.size(), 256u);
    for (int i = 0; i < 256; ++i) {
        EXPECT_EQ(p.palette[p.indices[i]], image.pixel(i % 16, i / 16));
    }
}

TEST(ReduceToPalette, RichPictureGetsAtMost256RepresentativeColours) {
    QImage image(64, 64, QImage::Format_RGB32);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            image.setPixel(x, y, qRgb(x * 4, y * 4, 128));
        }
    }
    const IndexedPicture p = ReduceToPalette(image);
    EXPECT_LE(p.palette.size(), 256u);
    // The gradient holds 4096 distinct colours; the palette must keep more than 128 entries from
    // them, not collapse to a few.
    EXPECT_GT(p.palette.size(), 128u);
    for (QRgb c : p.palette) {
        EXPECT_NEAR(qBlue(c), 128, 1); // every entry is one of the picture's own colours, averaged
    }
    EXPECT_EQ(p.indices.size(), 64u * 64u);
}

TEST(MedianCutPalette, SplitsDistinctClustersApart) {
    QImage image(100, 1, QImage::Format_RGB32);
    for (int x = 0; x < 100; ++x) {
        image.setPixel(x, 0, x < 50 ? qRgb(10, 10, 10) : qRgb(240, 20, 20));
    }
    // With 50 pixels of each of two colours, a two-entry palette must return both colours exactly.
    const auto palette = MedianCutPalette(image, 2);
    const std::set<QRgb> got(palette.begin(), palette.end());
    EXPECT_EQ(got, (std::set<QRgb>{qRgb(10, 10, 10), qRgb(240, 20, 20)}));
}
