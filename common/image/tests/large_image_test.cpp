/*
 * Checks that AllocateLargeImage gives pictures with the same size, format and row stride as an
 * ordinary QImage. Checks too that they can be painted without a new buffer, that their copies
 * stay valid after the original is dropped, and that empty or negative sizes give a null image.
 */
#include "common/image/large_image.h"

#include <gtest/gtest.h>

using common::AllocateLargeImage;

TEST(AllocateLargeImage, GivesWritablePicturesLaidOutAsQImageDoes) {
    struct Case {
        int width, height;
        QImage::Format format;
    };
    // Small and large, 32-bit and 8-bit with an odd width (rows padded to 4 bytes).
    for (const Case& c : {Case{40, 30, QImage::Format_RGB32}, Case{2001, 1500, QImage::Format_RGB32},
                          Case{4001, 3000, QImage::Format_Grayscale8}}) {
        QImage image = AllocateLargeImage(c.width, c.height, c.format);
        ASSERT_FALSE(image.isNull());
        const QImage reference(c.width, c.height, c.format);
        EXPECT_EQ(image.size(), reference.size());
        EXPECT_EQ(image.format(), c.format);
        EXPECT_EQ(image.bytesPerLine(), reference.bytesPerLine());
        image.fill(Qt::white);
        const uchar* before = image.constBits();
        image.setPixel(c.width - 1, c.height - 1, c.format == QImage::Format_Grayscale8 ? 0 : qRgb(0, 0, 0));
        // If setPixel had moved the picture into a fresh buffer, the pointer taken before would
        // differ.
        EXPECT_EQ(image.constBits(), before) << "painting an unshared picture works in place";
        EXPECT_EQ(qGray(image.pixel(c.width - 1, c.height - 1)), 0);
        EXPECT_EQ(qGray(image.pixel(0, 0)), 255);
        // A copy outlives the original's buffer.
        const QImage copy = image.copy();
        // Releasing the original frees its buffer, so the copy must own separate memory.
        image = QImage();
        EXPECT_EQ(qGray(copy.pixel(c.width - 1, c.height - 1)), 0);
    }
    EXPECT_TRUE(AllocateLargeImage(0, 10, QImage::Format_RGB32).isNull());
    EXPECT_TRUE(AllocateLargeImage(10, -1, QImage::Format_RGB32).isNull());
}
