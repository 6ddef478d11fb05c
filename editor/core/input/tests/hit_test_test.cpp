/*
 * Tests HitTest, FirstNearSample and CoincidentOpenEnd on small drawings built with PathThrough
 * under the identity view. The cases fix the edges of an anchor's square and the precedence
 * between anchors, handles and curves. They also fix the open-end and interior flags and the
 * two-pixel tolerance around curves. The pruned sample search must return the same first sample as
 * a walk over every sample.
 */
#include "editor/core/input/hit_test.h"

#include "editor/core/input/curve_samples.h"
#include "input_fixtures.h"

#include <gtest/gtest.h>

#include <random>

using namespace editor;
using namespace editor::testing;
using drawing::PointF;
using drawing::PointI;

namespace {

// The full walk the pruned search must agree with: every sample of every
// segment, in order.
std::optional<int> firstNearSampleFull(const drawing::Segm& path, int segment, PointI pointer) {
    // Returns the index of the first sample within two pixels on both axes, a square rather than a
    // circle; FirstNearSample must give exactly this result.
    const SegmentPoints s = ScreenSegment(path, segment);
    const auto weights = CurveSampleWeights();
    for (int k = 0; k < kCurveSampleCount; ++k) {
        const PointF p = CurveSample(weights[k], s);
        if (std::fabs(p.x - pointer.x) <= 2 && std::fabs(p.y - pointer.y) <= 2) {
            return k;
        }
    }
    return std::nullopt;
}

drawing::Segm curve(PointI p0, PointI p1, PointI p2, PointI p3) {
    drawing::Segm path;
    // A one-segment path: the first and last anchors repeat p0 and p3 as their own outer handles,
    // giving six entries and m == 1.
    path.screenPoints = {p0, p0, p1, p2, p3, p3};
    path.modelPoints.resize(6);
    path.m = 1;
    return path;
}

struct SquareCase {
    int dx, dy;
    bool hits;
};

void PrintTo(const SquareCase& c, std::ostream* os) {
    *os << "(" << c.dx << ", " << c.dy << ")";
}

class PointSquare : public ::testing::TestWithParam<SquareCase> {};

TEST_P(PointSquare, RightAndBottomEdgesExcluded) {
    // A lone anchor at (100, 100): no curve to fall back on.
    const drawing::Tracet paths{PathThrough({{100, 100}})};
    const SquareCase c = GetParam();
    const HitResult hit = HitTest(paths, {100 + c.dx, 100 + c.dy});
    EXPECT_EQ(hit.onAnchor, c.hits);
    EXPECT_EQ(hit.point, c.hits ? 1 : -1);
}

// The anchor's square spans offsets -3 to +2 on each axis, so (2, 0) and (-3, -3) hit while (3, 0)
// and (-4, 0) miss.
INSTANTIATE_TEST_SUITE_P(Edges, PointSquare,
                         ::testing::Values(SquareCase{0, 0, true}, SquareCase{2, 0, true},
                                           SquareCase{3, 0, false}, SquareCase{-3, 0, true},
                                           SquareCase{-4, 0, false}, SquareCase{0, 2, true},
                                           SquareCase{0, 3, false}, SquareCase{0, -3, true},
                                           SquareCase{2, 2, true}, SquareCase{-3, -3, true},
                                           SquareCase{2, 3, false}));

TEST(HitTest, AnAnchorFoundAfterAHandleWins) {
    drawing::Segm first = PathThrough({{0, 0}, {200, 0}});
    first.screenPoints[2] = {50, 50}; // the first anchor's outgoing handle
    const drawing::Tracet paths{first, PathThrough({{51, 51}})};
    // The handle at (50, 50) is met first, but path 1's anchor, one pixel away on each axis,
    // covers the pointer too and takes over.
    const HitResult hit = HitTest(paths, {50, 50});
    EXPECT_TRUE(hit.onAnchor);
    EXPECT_EQ(hit.path, 1);
    EXPECT_EQ(hit.point, 1);
}

TEST(HitTest, AHandleAloneIsRememberedAndHidesTheCurve) {
    drawing::Segm line = PathThrough({{0, 0}, {100, 0}});
    drawing::Segm other = PathThrough({{50, 40}, {90, 40}});
    other.screenPoints[2] = {50, 1}; // a handle lying on the line
    const drawing::Tracet paths{line, other};
    // (50, 0) lies on path 0's line and inside the handle's square. The handle is reported and the
    // curve is not.
    const HitResult hit = HitTest(paths, {50, 0});
    EXPECT_TRUE(hit.onHandle());
    EXPECT_EQ(hit.path, 1);
    EXPECT_EQ(hit.point, 2);
    EXPECT_FALSE(hit.onCurve());
}

TEST(HitTest, OpenEndAndInteriorFlags) {
    const drawing::Tracet paths{PathThrough({{0, 0}, {100, 0}, {200, 0}, {300, 0}}),
                                PathThrough({{0, 200}, {100, 200}, {100, 300}}, true)};
    struct Case {
        PointI at;
        int point;
        bool openEnd, interior;
    };
    // The open path's anchors are entries 1, 4, 7 and 10. Only its two ends are open ends and the
    // middle ones are interior, while the closed path's start is neither.
    for (const Case c :
         {Case{{0, 0}, 1, true, false}, Case{{100, 0}, 4, false, true}, Case{{200, 0}, 7, false, true},
          Case{{300, 0}, 10, true, false}, Case{{0, 200}, 1, false, false}}) {
        const HitResult hit = HitTest(paths, c.at);
        EXPECT_EQ(hit.point, c.point) << c.at.x;
        EXPECT_EQ(hit.openEnd, c.openEnd) << c.at.x;
        EXPECT_EQ(hit.interior, c.interior) << c.at.x;
    }
}

TEST(HitTest, CurvesWithinTwoPixelsGiveTheOneBasedSegment) {
    const drawing::Tracet paths{PathThrough({{0, 0}, {100, 0}}),
                                PathThrough({{0, 50}, {100, 50}, {100, 150}})};
    struct Case {
        PointI at;
        int path, segment;
    };
    // (50, 3) misses by one pixel. (102, 100) is two pixels from path 1's vertical segment, so the
    // segment is 2, counted from one.
    for (const Case c : {Case{{50, 2}, 0, 1}, Case{{50, -2}, 0, 1}, Case{{50, 3}, -1, 0},
                         Case{{102, 100}, 1, 2}, Case{{103, 100}, -1, 0}, Case{{50, 52}, 1, 1}}) {
        const HitResult hit = HitTest(paths, c.at);
        EXPECT_FALSE(hit.onPoint());
        EXPECT_EQ(hit.curvePath, c.path) << c.at.x << "," << c.at.y;
        EXPECT_EQ(hit.curveSegment, c.segment) << c.at.x << "," << c.at.y;
    }
}

TEST(HitTest, PrunedSamplingAgreesWithTheFullWalk) {
    std::mt19937 random(2024);
    std::uniform_int_distribution<int> coordinate(-400, 400), offset(-5, 5), sample(0, kCurveSampleCount - 1);
    const auto weights = CurveSampleWeights();
    int hits = 0;
    for (int round = 0; round < 300; ++round) {
        // Every tenth curve is scaled by 40000 and every 25th collapses to the single point (7,
        // 7), so the pruning is tried on huge curves and on point-like ones.
        const int scale = round % 10 == 0 ? 40000 : 1; // some curves far larger than a window
        const auto point = [&] { return PointI{coordinate(random) * scale, coordinate(random) * scale}; };
        drawing::Segm path = round % 25 == 0 ? curve({7, 7}, {7, 7}, {7, 7}, {7, 7})
                                             : curve(point(), point(), point(), point());
        for (int probe = 0; probe < 20; ++probe) {
            // Pointers near a sample of the curve, so that both hits and misses occur.
            const PointF near = CurveSample(weights[sample(random)], ScreenSegment(path, 0));
            const PointI pointer{static_cast<int>(near.x) + offset(random),
                                 static_cast<int>(near.y) + offset(random)};
            const auto expected = firstNearSampleFull(path, 0, pointer);
            ASSERT_EQ(FirstNearSample(path, 0, pointer), expected) << round << " " << probe;
            hits += expected.has_value();
        }
    }
    // There are 300 rounds of 20 probes, 6000 in all; the bounds show that both outcomes occurred.
    EXPECT_GT(hits, 1000); // the probes exercised the hits as well as the misses
    EXPECT_LT(hits, 5800);
}

TEST(HitTest, CoincidentOpenEndsOfTwoPaths) {
    const drawing::Tracet paths{PathThrough({{0, 0}, {100, 0}}), PathThrough({{100, 0}, {100, 100}}),
                                PathThrough({{0, 0}, {-50, 50}, {-100, 0}}, true)};
    const HitResult end = HitTest(paths, {100, 0});
    // The pointer at (100, 0) finds path 0's last anchor. The other open end lying there is path
    // 1's entry 1.
    const auto other = CoincidentOpenEnd(paths, end);
    ASSERT_TRUE(other.has_value());
    EXPECT_EQ(*other, (EndRef{1, 1}));
    // The start of path 0 lies on the closed path's ends, which are not open.
    EXPECT_FALSE(CoincidentOpenEnd(paths, HitTest(paths, {0, 0})).has_value());
}

} // namespace
