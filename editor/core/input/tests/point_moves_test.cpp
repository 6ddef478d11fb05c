/*
 * Tests the two drag objects that move path entries: InflexionDrag pulls one anchor or handle,
 * mirroring the opposite handle or not, and EntryMove carries chosen anchors with their handles,
 * or whole paths. Both take the offset from the drag's start on each apply call and rewrite the
 * screen points of what they move. On a closed path, entries 0..2 and the last three are twins and
 * move together.
 */
#include "editor/core/input/point_moves.h"

#include "input_fixtures.h"

#include <gtest/gtest.h>

using namespace editor;
using namespace editor::testing;
using drawing::PointF;
using drawing::PointI;

namespace {

// Anchor 1 (entry 4) of a straight three-anchor path.
drawing::Tracet threeAnchors() {
    return {PathThrough({{0, 0}, {50, 50}, {100, 0}})};
}

TEST(InflexionDrag, SymmetricOnAnAnchorPullsMirroredHandles) {
    drawing::Tracet paths = threeAnchors();
    // Symmetric on anchor entry 4: the anchor stays, outgoing handle 5 takes the offset and
    // incoming handle 3 is its mirror about the anchor, (50,50)-(10,5).
    InflexionDrag drag(paths[0], 0, 4, true);
    drag.apply(paths, {10, 5}, kIdentity);
    EXPECT_EQ(paths[0].modelPoints[4], (PointF{50, 50}));
    EXPECT_EQ(paths[0].modelPoints[5], (PointF{60, 55}));
    EXPECT_EQ(paths[0].modelPoints[3], (PointF{40, 45}));
    EXPECT_EQ(paths[0].screenPoints[3], (PointI{40, 45}));
}

TEST(InflexionDrag, HandleDragsSymmetricOrAlone) {
    for (const bool symmetric : {true, false}) {
        drawing::Tracet paths = threeAnchors();
        paths[0].modelPoints[3] = {40, 50};
        paths[0].modelPoints[5] = {60, 50};
        InflexionDrag drag(paths[0], 0, 3, symmetric); // the incoming handle
        // Handle 3 moves to (40,40); symmetric mirrors it about (50,50), so handle 5 goes from
        // (60,50) to (60,60).
        drag.apply(paths, {0, -10}, kIdentity);
        EXPECT_EQ(paths[0].modelPoints[3], (PointF{40, 40}));
        EXPECT_EQ(paths[0].modelPoints[5], (symmetric ? PointF{60, 60} : PointF{60, 50})) << symmetric;
        EXPECT_EQ(paths[0].modelPoints[4], (PointF{50, 50}));
    }
}

TEST(InflexionDrag, AsymmetricOnAnAnchorMovesItsHandlesWithIt) {
    drawing::Tracet paths = threeAnchors();
    paths[0].modelPoints[5] = {60, 50};
    InflexionDrag drag(paths[0], 0, 4, false);
    drag.apply(paths, {3, 4}, kIdentity);
    drag.apply(paths, {5, -1}, kIdentity); // offsets are from the start, not cumulative
    // Only the second offset counts: (50,50)+(5,-1) = (55,49), and handle 5 goes from (60,50) to
    // (65,49).
    EXPECT_EQ(paths[0].modelPoints[3], (PointF{55, 49}));
    EXPECT_EQ(paths[0].modelPoints[4], (PointF{55, 49}));
    EXPECT_EQ(paths[0].modelPoints[5], (PointF{65, 49}));
}

TEST(InflexionDrag, TheEndsOfAClosedPathMoveTogether) {
    drawing::Tracet paths{PathThrough({{0, 0}, {50, 0}, {50, 50}}, true)};
    // Entry 1 is the first anchor; its twin at entry 10 and both triples move by (-5,-5).
    InflexionDrag(paths[0], 0, 1, false).apply(paths, {-5, -5}, kIdentity);
    for (int e = 0; e < 3; ++e) {
        EXPECT_EQ(paths[0].modelPoints[e], (PointF{-5, -5}));
        EXPECT_EQ(paths[0].modelPoints[9 + e], (PointF{-5, -5}));
    }
    InflexionDrag(paths[0], 0, 11, false)
        .apply(paths, {0, 7}, kIdentity); // the last anchor's outgoing handle
    // Entry 11 went from (-5,-5) to (-5,2) and its twin, entry 2, followed.
    EXPECT_EQ(paths[0].modelPoints[2], (PointF{-5, 2}));
    EXPECT_EQ(paths[0].screenPoints[2], (PointI{-5, 2}));
}

TEST(EntryMove, AnchorsCarryTheirHandlesAndTwins) {
    drawing::Tracet paths{PathThrough({{0, 0}, {50, 0}, {50, 50}}, true), PathThrough({{200, 0}, {300, 0}})};
    const drawing::ViewTransform zoom2{2, 0, 0};
    drawing::RefreshScreenPoints(paths[0], zoom2);
    drawing::RefreshScreenPoints(paths[1], zoom2);
    // Entry 10 is the closing twin of path 0's first anchor, so it brings entries 0..2 too; anchor
    // entry 4 of path 1 brings its handle at entry 3, while entry 1 stays.
    const EntryMove move = EntryMove::OfAnchors(paths, {{0, 10}, {1, 4}});
    move.apply(paths, {1.5, 0}, zoom2);
    for (const int e : {0, 1, 2, 9, 10, 11}) {
        EXPECT_EQ(paths[0].modelPoints[e], (PointF{1.5, 0})) << e;
        // At zoom 2 with no offset, screen x is 1.5*2 = 3.
        EXPECT_EQ(paths[0].screenPoints[e], (PointI{3, 0})) << e;
    }
    EXPECT_EQ(paths[0].modelPoints[4], (PointF{50, 0}));
    EXPECT_EQ(paths[1].modelPoints[1], (PointF{200, 0}));
    EXPECT_EQ(paths[1].modelPoints[3], (PointF{301.5, 0}));
}

TEST(EntryMove, PathsMoveWhole) {
    drawing::Tracet paths{PathThrough({{0, 0}, {50, 0}}), PathThrough({{200, 0}, {300, 0}})};
    EntryMove::OfPaths(paths, {1}).apply(paths, {0, -4}, kIdentity);
    EXPECT_EQ(paths[0].modelPoints[0], (PointF{0, 0}));
    for (int e = 0; e < 6; ++e) {
        EXPECT_EQ(paths[1].modelPoints[e].y, -4);
        EXPECT_EQ(paths[1].screenPoints[e].y, -4);
    }
}

} // namespace
