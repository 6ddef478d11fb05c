/*
 * Tests the helpers that build a path click by click: Shift alignment on the previous anchor,
 * starting a path, appending anchors, closing, and deriving screen points from the view. Each
 * anchor adds a handle, anchor, handle triple, so anchor k sits at entry 3k + 1, while m counts
 * segments and is -1 before the first anchor.
 */
#include "editor/core/input/point_creation.h"

#include "input_fixtures.h"

#include <gtest/gtest.h>

using namespace editor;
using namespace editor::testing;
using drawing::PointF;

namespace {

struct AlignCase {
    PointF click; // relative to a previous anchor at (100, 100)
    PointF expected;
};

// Lets gtest name each parameterised case by its click offset in failure output.
void PrintTo(const AlignCase& c, std::ostream* os) {
    *os << "(" << c.click.x << ", " << c.click.y << ")";
}

class ShiftAlignment : public ::testing::TestWithParam<AlignCase> {};

// Offsets whose components differ by less than a third of the larger one snap to the diagonal with
// |dy| set to |dx|; others snap to the axis of the larger component, signs kept.
TEST_P(ShiftAlignment, OneThirdRule) {
    const AlignCase c = GetParam();
    const PointF got = AlignedWithShift({100, 100}, {100 + c.click.x, 100 + c.click.y});
    EXPECT_EQ(got, (PointF{100 + c.expected.x, 100 + c.expected.y}));
}

INSTANTIATE_TEST_SUITE_P(Cases, ShiftAlignment,
                         ::testing::Values(AlignCase{{10, 2}, {10, 0}},    // horizontal
                                           AlignCase{{10, 8}, {10, 10}},   // |10 - 8| = 2 < 10/3: diagonal
                                           AlignCase{{-10, 8}, {-10, 10}}, // signs kept
                                           AlignCase{{10, -8}, {10, -10}}, //
                                           AlignCase{{7, 10}, {7, 7}},     // 3 < 10/3: diagonal, |dy| := |dx|
                                           AlignCase{{6, 10}, {0, 10}},    // 4 >= 10/3: vertical
                                           AlignCase{{2, -10}, {0, -10}},  //
                                           AlignCase{{10, 10}, {10, 10}},  //
                                           AlignCase{{0, 0}, {0, 0}}));

TEST(PointCreation, CountsGrowByOneTripleAndOneSegmentPerClick) {
    drawing::Tracet paths{PathThrough({{5, 5}})};
    const int index = StartPath(paths);
    // StartPath appends after the existing path and returns the new index; the name carries index
    // + 1, and m of -1 marks a path with no anchor.
    ASSERT_EQ(index, 1);
    drawing::Segm& path = paths[1];
    EXPECT_EQ(path.name, "Tr 2");
    EXPECT_EQ(path.n(), 0);
    EXPECT_EQ(path.m, -1);
    const PointF clicks[] = {{0, 0}, {30, 40}, {30, 100}};
    const int expectedN[] = {3, 6, 9};
    const int expectedM[] = {0, 1, 2};
    for (int i = 0; i < 3; ++i) {
        AppendAnchor(path, clicks[i], kIdentity);
        EXPECT_EQ(path.n(), expectedN[i]);
        EXPECT_EQ(path.m, expectedM[i]);
        EXPECT_EQ(static_cast<int>(path.segmentLengths.size()), expectedM[i]);
        // Anchor and both handles on the click, screen points alongside.
        for (int e = path.n() - 3; e < path.n(); ++e) {
            EXPECT_EQ(path.modelPoints[e], clicks[i]);
        }
        EXPECT_EQ(path.screenPoints.size(), path.modelPoints.size());
    }
    // (0,0) to (30,40) is 50 and (30,40) to (30,100) is 60, so the total is 110.
    EXPECT_EQ(path.segmentLengths, (std::vector<std::int32_t>{50, 60}));
    EXPECT_EQ(path.totalLength, 110);

    // Closing appends a copy of the first triple as entries 9..11, which adds the closing segment.
    ClosePathUnderCreation(path, kIdentity);
    EXPECT_EQ(path.n(), 12);
    EXPECT_EQ(path.m, 3);
    EXPECT_EQ(path.closed, 1);
    EXPECT_EQ(path.segmentLengths.size(), 3u);
    for (int e = 0; e < 3; ++e) {
        EXPECT_EQ(path.modelPoints[9 + e], path.modelPoints[e]);
        EXPECT_EQ(path.screenPoints[9 + e], path.screenPoints[e]);
    }
}

TEST(PointCreation, ShiftAlignsFromTheSecondAnchorOn) {
    drawing::Segm path;
    // An empty path with m at -1, as StartPath leaves it.
    path.m = -1;
    EXPECT_EQ(NextAnchorPosition(path, {10, 8}, true), (PointF{10, 8})); // nothing to align with
    AppendAnchor(path, {0, 0}, kIdentity);
    EXPECT_EQ(NextAnchorPosition(path, {10, 2}, true), (PointF{10, 0}));
    EXPECT_EQ(NextAnchorPosition(path, {10, 2}, false), (PointF{10, 2}));
    AppendAnchor(path, {10, 0}, kIdentity);
    EXPECT_EQ(NextAnchorPosition(path, {20, 8}, true), (PointF{20, 10})); // from the last anchor
}

TEST(PointCreation, ScreenPointsFollowTheZoom) {
    drawing::Segm path;
    path.m = -1;
    const drawing::ViewTransform view{2, 100, 100};
    // Screen points are model times zoom minus the offset: 110*2-100 = 120 and 95*2-100 = 90.
    AppendAnchor(path, {110, 95}, view);
    EXPECT_EQ(path.screenPoints[1], (drawing::PointI{120, 90}));
}

} // namespace
