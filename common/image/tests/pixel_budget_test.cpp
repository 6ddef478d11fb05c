#include "common/image/pixel_budget.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

using namespace common;

namespace {

struct FitCase {
    std::int64_t width, height, factor;
    bool fits;
};

} // namespace

TEST(PixelBudget, CountsPixelsAtTheSupersampledScale) {
    const PixelBudget budget; // 100 million pixels, sides up to 32767
    constexpr std::int64_t kHuge = std::numeric_limits<std::int64_t>::max();
    const FitCase cases[] = {
        {10000, 10000, 1, true},      // exactly the budget
        {10000, 10001, 1, false},     // one row too many
        {5000, 5000, 2, true},        // 100 million at factor 2
        {5000, 5001, 2, false},       //
        {3334, 3334, 3, false},       // 100.04 million at factor 3
        {32767, 3000, 1, true},       // the longest side the painter draws
        {32768, 10, 1, false},        //
        {10000, 10, 4, false},        // a side of 40000 at factor 4
        {0, 10, 1, false},            // empty
        {10, -5, 1, false},           // negative
        {10, 10, 0, false},           // no factor
        {kHuge, kHuge, kHuge, false}, // no overflow into a small product
        {1, kHuge, 1, false},
    };
    for (const FitCase& c : cases) {
        EXPECT_EQ(budget.fits(c.width, c.height, c.factor), c.fits)
            << c.width << " x " << c.height << " at " << c.factor;
    }
}

TEST(PixelBudget, LargestFactorThatFits) {
    const PixelBudget budget;
    EXPECT_EQ(budget.largestFactor(660, 660, 3), 3);
    EXPECT_EQ(budget.largestFactor(6050, 6050, 3), 1); // 36.6 million at 1, 146 million at 2
    EXPECT_EQ(budget.largestFactor(4000, 4000, 6), 2);
    EXPECT_EQ(budget.largestFactor(10050, 10050, 3), 0);
    PixelBudget small;
    small.mostPixels = 1'000'000;
    EXPECT_EQ(small.largestFactor(300, 300, 6), 3);
    constexpr std::int64_t kHuge = std::numeric_limits<std::int64_t>::max();
    const PixelBudget boundless{kHuge, kHuge};
    EXPECT_TRUE(boundless.fits(3'000'000'000, 3'000'000'000, 1));
    EXPECT_FALSE(boundless.fits(4'000'000'000, 4'000'000'000, 1)); // the product would overflow
}

TEST(PixelBudget, MessageNamesTheSizeAndTheBudget) {
    EXPECT_EQ(PictureTooLargeText(65000, 65000),
              "l'image est trop grande (65000 × 65000 pixels, au plus 100 millions de pixels)");
    PixelBudget small;
    small.mostPixels = 250'000;
    EXPECT_EQ(PictureTooLargeText(600, 600, small),
              "l'image est trop grande (600 × 600 pixels, au plus 250000 pixels)");
}
