/*
 * Checks the marker planner: the box around a point, which anchor a handle belongs to, how many
 * markers each mode plans and how many take the line colour, how a handle is joined to its anchor,
 * and the red pen and enlarged weld markers. Paths come from StraightPath, which stores each
 * anchor three times, so point indices run in triples.
 */
#include "render/markers.h"

#include "render_fixtures.h"

#include <gtest/gtest.h>

using namespace render;
using render::testing::StraightPath;

namespace {

// Path 0: open, three anchors (points 0..8); path 1: closed triangle (0..11).
drawing::Tracet twoPaths() {
    return {StraightPath({{10, 10}, {20, 10}, {30, 10}}),
            StraightPath({{50, 50}, {60, 50}, {55, 60}, {50, 50}}, true)};
}

constexpr std::int32_t kLine = 0x123456;
constexpr std::int32_t kBackground = 0xFFFFFF;

// A marker counts only when its fill equals kLine; markers filled with the background are not
// counted.
int filledCount(const std::vector<Marker>& markers) {
    int n = 0;
    for (const Marker& m : markers) {
        n += m.fill == kLine ? 1 : 0;
    }
    return n;
}

} // namespace

TEST(Markers, BoxAndHandleAnchors) {
    // The default box reaches 3 pixels either side of the centre, so (10, 20) gives 7..13 by
    // 17..23; the emphasised radius widens it to 5.
    EXPECT_EQ(MarkerBoxAt({10, 20}), (MarkerBox{7, 17, 13, 23}));
    EXPECT_EQ(MarkerBoxAt({10, 20}, kEmphasisedRadius), (MarkerBox{5, 15, 15, 25}));
    // Every point of a triple maps to its middle one: 0, 1 and 2 to anchor 1, and 3, 4 and 5 to
    // anchor 4.
    EXPECT_EQ(AnchorOfHandle(0), 1);
    EXPECT_EQ(AnchorOfHandle(2), 1);
    EXPECT_EQ(AnchorOfHandle(3), 4);
    EXPECT_EQ(AnchorOfHandle(5), 4);
}

TEST(Markers, CountsAndFillsPerMode) {
    const drawing::Tracet paths = twoPaths();
    DisplayState state;
    state.currentPath = 0;
    state.currentPoint = 4;
    state.selectedPaths = {1};
    state.selectedAnchors = {{1, 1}};
    struct Case {
        int mode;
        size_t markers;
        int filled;
    };
    // 21 markers is every point of both paths (9 + 12); 7 is one marker per anchor (3 + 4).
    const Case cases[] = {
        {0, 0, 0},  {2, 21, 0}, {3, 7, 0},  {4, 7, 1},  {7, 7, 2}, // closed ends share the selection
        {8, 2, 0},  {9, 3, 0},  {10, 7, 7}, {11, 7, 1}, {12, 7, 4}, {13, 11, 0},
        {14, 4, 0}, {15, 1, 0}, {18, 9, 0}, {20, 7, 0}, {5, 0, 0},
    };
    for (const Case& c : cases) {
        const auto markers = PlanMarkers(paths, state, c.mode, kLine, kBackground);
        EXPECT_EQ(markers.size(), c.markers) << "mode " << c.mode;
        EXPECT_EQ(filledCount(markers), c.filled) << "mode " << c.mode;
    }
}

TEST(Markers, HandlesAreJoinedToTheirAnchor) {
    const drawing::Tracet paths = {StraightPath({{10, 10}, {20, 10}})};
    drawing::Tracet moved = paths;
    // Only the screen point moves, and the marker centre follows it, so markers are planned from
    // screen points.
    moved[0].screenPoints[2] = {14, 6}; // outgoing handle of the first anchor
    const auto markers = PlanMarkers(moved, DisplayState{}, 2, kLine, kBackground);
    ASSERT_EQ(markers.size(), 6u);
    EXPECT_FALSE(markers[1].lineFrom);                         // the anchor
    EXPECT_EQ(markers[2].lineFrom, (drawing::PointI{10, 10})); // handle 2 -> anchor 1
    EXPECT_EQ(markers[3].lineFrom, (drawing::PointI{20, 10})); // handle 3 -> anchor 4
    EXPECT_EQ(markers[2].centre, (drawing::PointI{14, 6}));
}

TEST(Markers, RedPenAndWeldEmphasis) {
    const drawing::Tracet paths = twoPaths();
    DisplayState state;
    state.currentPath = 1;
    for (const Marker& m : PlanMarkers(paths, state, 18, kLine, kBackground)) {
        EXPECT_EQ(m.pen, kRed);
    }
    // Of the two weld marks, the one flagged true lies on path 1 and is filled lime; the one on
    // path 0 takes the line colour.
    state.weldMarks = {{0, 7, false}, {1, 1, true}};
    int emphasised = 0;
    for (const Marker& m : PlanMarkers(paths, state, 20, kLine, kBackground)) {
        if (m.radius == kEmphasisedRadius) {
            ++emphasised;
            EXPECT_EQ(m.fill, m.path == 0 ? kLine : kLime);
        }
    }
    EXPECT_EQ(emphasised, 2);
}
