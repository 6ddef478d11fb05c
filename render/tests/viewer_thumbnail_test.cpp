#include "render/viewer_thumbnail.h"

#include <gtest/gtest.h>

using render::FitPreview;

TEST(FitPreview, LongestSideBecomesTheEdgeAndNothingIsEnlarged) {
    struct Case {
        QSize picture;
        int edge;
        QSize fitted;
    };
    const Case cases[] = {
        {{512, 256}, 256, {256, 128}}, // wide
        {{300, 900}, 256, {85, 256}},  // tall: 85.33 rounds down
        {{257, 10}, 256, {256, 10}},   // 9.96 rounds up
        {{4000, 3}, 256, {256, 1}},    // a thin line keeps one pixel
        {{256, 256}, 256, {256, 256}}, // already fits
        {{100, 40}, 256, {100, 40}},   // smaller: kept as drawn
        {{1, 1}, 1, {1, 1}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FitPreview(c.picture, c.edge), c.fitted) << c.picture.width() << "x" << c.picture.height();
    }
}
