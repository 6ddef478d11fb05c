// The square dilation and erosion against the passes they stand for, and the
// selection changes against those passes, on random masks of many shapes.
#include "raster/core/selection_edit.h"
#include "raster/core/square_spread.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

using namespace raster;

namespace {

// Random bytes (any value, to show that the OR and AND are kept bit for bit)
// or random set/clear pixels with the given share of set pixels.
PixelMask RandomMask(int width, int height, double setShare, bool anyByte, std::mt19937& random) {
    PixelMask mask(width, height);
    std::bernoulli_distribution set(setShare);
    std::uniform_int_distribution<int> byte(0, 255);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            mask.row(y)[x] = anyByte ? std::uint8_t(byte(random)) : (set(random) ? PixelMask::kSet : 0);
        }
    }
    return mask;
}

// The selection change as the passes define it.
void ChangeByPasses(PixelMask& mask, SelectionChange change, int n) {
    const QRect box = WorkingBox(mask, n + 1);
    const int f = n / 2;
    PixelMask shrunk = mask;
    switch (change) {
    case SelectionChange::Grow:
        for (int i = 0; i <= n; ++i) {
            DilationPass(mask, box);
        }
        break;
    case SelectionChange::Shrink:
        for (int i = 0; i <= n; ++i) {
            ErosionPass(mask, box);
        }
        break;
    case SelectionChange::Fringe:
        for (int i = 0; i <= f; ++i) {
            DilationPass(mask, box);
        }
        for (int i = 0; i <= n - f; ++i) {
            ErosionPass(shrunk, box);
        }
        for (int y = 0; y < mask.height(); ++y) {
            for (int x = 0; x < mask.width(); ++x) {
                mask.row(y)[x] &= std::uint8_t(~shrunk.row(y)[x]);
            }
        }
        break;
    }
}

struct Shape {
    int width, height;
    double setShare;
};

const Shape kShapes[] = {
    {1, 1, 1.0},    {1, 9, 0.3},    {9, 1, 0.3},     {2, 2, 0.5},   {3, 5, 0.9},
    {17, 13, 0.02}, {64, 3, 0.1},   {63, 47, 0.01},  {65, 33, 0.6}, {130, 71, 0.003},
    {301, 7, 0.05}, {5, 260, 0.05}, {97, 101, 0.97},
};

// Where the square spreads of `start` differ from `passes` single passes over
// `box`: "dilation", "erosion", both, or nothing when they agree.
std::string spreadMismatch(const PixelMask& start, const QRect& box, int passes) {
    PixelMask dilated = start;
    PixelMask eroded = start;
    PixelMask dilatedByPasses = start;
    PixelMask erodedByPasses = start;
    SquareDilation(dilated, box, passes);
    SquareErosion(eroded, box, passes);
    for (int i = 0; i < passes; ++i) {
        DilationPass(dilatedByPasses, box);
        ErosionPass(erodedByPasses, box);
    }
    std::string mismatch;
    if (!(dilated == dilatedByPasses)) {
        mismatch += "dilation ";
    }
    if (!(eroded == erodedByPasses)) {
        mismatch += "erosion";
    }
    return mismatch;
}

} // namespace

TEST(SquareSpread, EqualsRepeatedPassesOverAnyBox) {
    std::mt19937 random(21);
    for (const Shape& shape : kShapes) {
        for (const bool anyByte : {false, true}) {
            const PixelMask start = RandomMask(shape.width, shape.height, shape.setShare, anyByte, random);
            // Boxes: the whole mask, random inner ones, ones touching each edge.
            std::uniform_int_distribution<int> xs(0, shape.width - 1), ys(0, shape.height - 1);
            std::vector<QRect> boxes = {QRect(0, 0, shape.width, shape.height)};
            for (int i = 0; i < 4; ++i) {
                boxes.push_back(
                    QRect(QPoint(xs(random), ys(random)), QPoint(xs(random), ys(random))).normalized());
            }
            boxes.push_back(QRect(QPoint(0, ys(random)), QPoint(xs(random), shape.height - 1)));
            boxes.push_back(QRect(QPoint(xs(random), 0), QPoint(shape.width - 1, ys(random))));
            for (const QRect& box : boxes) {
                for (const int passes : {1, 2, 3, 4, 5, 8, 12, 51}) {
                    SCOPED_TRACE(testing::Message()
                                 << shape.width << " x " << shape.height << " box " << box.x() << ","
                                 << box.y() << " " << box.width() << " x " << box.height() << " passes "
                                 << passes << " any byte " << anyByte);
                    ASSERT_EQ(spreadMismatch(start, box, passes), "");
                }
            }
        }
    }
}

TEST(SquareSpread, SelectionChangesEqualTheirPasses) {
    std::mt19937 random(6);
    for (const Shape& shape : kShapes) {
        const PixelMask start = RandomMask(shape.width, shape.height, shape.setShare, false, random);
        for (const SelectionChange change :
             {SelectionChange::Grow, SelectionChange::Shrink, SelectionChange::Fringe}) {
            for (const int n : {0, 1, 2, 3, 6, 10, 25, 50}) {
                SCOPED_TRACE(testing::Message() << shape.width << " x " << shape.height << " change "
                                                << int(change) << " N " << n);
                PixelMask ours = start;
                PixelMask passes = start;
                if (ChangeSelection(ours, change, n)) {
                    ChangeByPasses(passes, change, n);
                }
                ASSERT_TRUE(ours == passes);
            }
        }
    }
}

TEST(SquareSpread, ANarrowBoxKeepsThePixelsAroundIt) {
    // Set pixels outside the box are neither read nor changed.
    PixelMask mask(9, 9);
    mask.setAll();
    mask.set(4, 4, false);
    SquareErosion(mask, QRect(3, 3, 3, 3), 1);
    for (int y = 0; y < 9; ++y) {
        for (int x = 0; x < 9; ++x) {
            EXPECT_EQ(mask.isSet(x, y), x < 3 || x > 5 || y < 3 || y > 5) << x << "," << y;
        }
    }
}

TEST(SquareSpread, TallMasksWorkedInSeveralStripsOfColumns) {
    // Columns are spread in strips that fit the cache: a tall box needs several.
    std::mt19937 random(4);
    const PixelMask start = RandomMask(150, 2100, 0.002, false, random);
    const QRect box(3, 1, 146, 2098);
    for (const int passes : {1, 3, 11}) {
        EXPECT_EQ(spreadMismatch(start, box, passes), "") << passes;
    }
}

TEST(SquareSpread, LargeMasksWorkedInBlocksOnSeveralThreads) {
    // Over a million pixels: rows and columns are shared between threads.
    std::mt19937 random(5);
    const PixelMask start = RandomMask(1500, 1400, 0.0005, false, random);
    const QRect box(2, 0, 1497, 1399);
    for (const int passes : {1, 3}) {
        EXPECT_EQ(spreadMismatch(start, box, passes), "") << passes;
    }
}
