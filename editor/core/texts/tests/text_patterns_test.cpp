/*
 * Checks every pattern picture: its size, its name, some white and some coloured pixels, no two
 * pictures alike, and null pictures for the indexes just outside the list.
 */
#include "editor/core/texts/text_patterns.h"

#include <gtest/gtest.h>

#include <vector>

using namespace editor::texts;

namespace {

TEST(TextPatterns, DistinctHatchingsOnWhiteAndNoneOutsideTheList) {
    ASSERT_GT(PatternCount(), 0);
    std::vector<QImage> pictures;
    for (int i = 0; i < PatternCount(); ++i) {
        const QImage picture = PatternPicture(i);
        ASSERT_EQ(picture.size(), QSize(kPatternWidth, kPatternHeight)) << i;
        EXPECT_FALSE(PatternName(i).empty());
        int white = 0;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                // A white count strictly between zero and the pixel total shows that hatching was
                // drawn on a white ground without covering all of it.
                white += picture.pixel(x, y) == qRgb(255, 255, 255) ? 1 : 0;
            }
        }
        EXPECT_GT(white, 0) << i;
        EXPECT_LT(white, kPatternWidth * kPatternHeight) << i;
        for (const QImage& other : pictures) {
            EXPECT_NE(picture, other) << i;
        }
        pictures.push_back(picture);
    }
    EXPECT_TRUE(PatternPicture(-1).isNull());
    EXPECT_TRUE(PatternPicture(PatternCount()).isNull());
}

} // namespace
