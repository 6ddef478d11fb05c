/*
 * Checks how a drawing's extent is fitted into a square thumbnail, the thumbnail drawn from a
 * document, and the refusal of damaged document text.
 */
#include "render/thumbnail.h"

#include "render_fixtures.h"

#include <gtest/gtest.h>

using namespace render;
using namespace render::testing;

TEST(FitThumbnail, WideTallAndFlatExtents) {
    struct Case {
        drawing::RectValues extent;
        double scale, offsetX, offsetY;
    };
    const Case cases[] = {
        {{100, 50, 0, 0}, 0.7, 5, 23.5}, // wide: centred vertically, one pixel lower
        {{50, 100, 0, 0}, 0.7, 23.5, 5}, // tall
        {{100, 0, 0, 0}, 0.7, 5, 41},    // no height: ratio 0.001
        {{0, 100, 0, 0}, 0.7, 41, 5},    // no width: ratio 1000
        {{70, 70, 10, 10}, 1, 5, 6},     // square counts as wide
    };
    for (const Case& c : cases) {
        // At 80 pixels the margin is 5 on each side, leaving 70. An extent of 100 x 50 gets scale
        // 0.7 and offsetY 5 + (70 - 35) / 2 + 1 = 23.5; the extent's own position does not move
        // the offsets.
        const ThumbnailFit fit = FitThumbnail(80, c.extent);
        EXPECT_DOUBLE_EQ(fit.scale, c.scale);
        EXPECT_DOUBLE_EQ(fit.offsetX, c.offsetX);
        EXPECT_DOUBLE_EQ(fit.offsetY, c.offsetY);
    }
}

TEST(DrawingThumbnail, TracesInBlackInsideTheMargin) {
    drawing::FicCQS doc;
    doc.layers.resize(1);
    doc.layers[0].background = 0x00FFFF;
    doc.layers[0].paths = {Square(1000, 2000, 300)};
    const QImage image = DrawingThumbnail(doc, 160);
    ASSERT_EQ(image.size(), QSize(160, 160));
    EXPECT_EQ(image.pixel(2, 2), qRgb(255, 255, 0));
    // The square of side 300 is scaled to 150 pixels and spans 5..155; its inside keeps the
    // background colour.
    EXPECT_EQ(image.pixel(5, 80), qRgb(0, 0, 0));   // left side at the margin
    EXPECT_EQ(image.pixel(155, 80), qRgb(0, 0, 0)); // right side: 5 + 150
    EXPECT_EQ(image.pixel(80, 80), qRgb(255, 255, 0));
}

TEST(DrawingThumbnail, DamagedTextGivesNothing) {
    EXPECT_FALSE(DrawingThumbnailFromText("", 80));
    EXPECT_FALSE(DrawingThumbnailFromText("8<1\xA4x\xA4>", 80));
}
