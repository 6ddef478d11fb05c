// Weld, close, join, split, add an anchor, cut, remove, reset, symmetries
// and deletion on small paths with straight handles (screen = model).
#include "editor/core/input/tests/input_fixtures.h"
#include "editor/core/paths/anchor_edits.h"
#include "editor/core/paths/auto_weld.h"
#include "editor/core/paths/path_basics.h"
#include "editor/core/paths/split_cut.h"
#include "editor/core/paths/symmetry.h"
#include "editor/core/paths/weld.h"

#include <gtest/gtest.h>

#include <limits>

namespace editor::paths {
namespace {

using drawing::PointF;
using editor::testing::kIdentity;
using editor::testing::PathThrough;

// Anchors of a path, in order.
std::vector<PointF> anchorsOf(const drawing::Segm& path) {
    std::vector<PointF> out;
    // Anchors sit at entries 1, 4, 7 and so on, each between its incoming and outgoing handles.
    for (int i = 1; i < path.n(); i += 3) {
        out.push_back(path.modelPoints[i]);
    }
    return out;
}

// Every entry distinct: anchor k at (10k, y), its handles 1 left and right.
drawing::Segm distinctPath(int anchors, double y, std::vector<std::int32_t> lengths) {
    // Handles lie 1 left and right of their anchor, so every entry differs and a test can tell
    // which handle went where. totalLength is the sum of the given lengths, which need not match
    // the geometry.
    drawing::Segm path;
    for (int k = 0; k < anchors; ++k) {
        path.modelPoints.insert(path.modelPoints.end(),
                                {{10.0 * k - 1, y}, {10.0 * k, y}, {10.0 * k + 1, y}});
    }
    path.m = anchors - 1;
    path.segmentLengths = std::move(lengths);
    for (auto l : path.segmentLengths) {
        path.totalLength += l;
    }
    drawing::RefreshScreenPoints(path, kIdentity);
    return path;
}

// Checks the invariants every operation must keep. n is a multiple of 3; m is anchors - 1, or 0
// when there is none; there is one length per segment; screen points match model points in count;
// names run Tr 1, Tr 2 and so on in order.
void expectConsistent(const drawing::Tracet& paths) {
    for (size_t i = 0; i < paths.size(); ++i) {
        const drawing::Segm& p = paths[i];
        EXPECT_EQ(p.n() % 3, 0);
        EXPECT_EQ(p.m, std::max(p.n() / 3 - 1, 0));
        EXPECT_EQ(static_cast<int>(p.segmentLengths.size()), p.m);
        EXPECT_EQ(p.screenPoints.size(), p.modelPoints.size());
        EXPECT_EQ(p.name, "Tr " + std::to_string(i + 1));
    }
}

TEST(Weld, TwoAnchorsToThreeGivesTwelveEntriesAndThreeSegments) {
    struct Case {
        End endA, endB;
    };
    // All four pairings of ends are tried. 6 entries from A and 9 from B share the merged anchor's
    // 3, giving 12 entries, three segments and lengths 7 + 3 + 4 = 14.
    for (const Case c : {Case{End::Last, End::First}, Case{End::First, End::First},
                         Case{End::Last, End::Last}, Case{End::First, End::Last}}) {
        // A: anchors (0,0) (10,0); B: (0,0) (10,0) (20,0) moved so that the chosen ends meet.
        drawing::Segm a = distinctPath(2, 0, {7});
        drawing::Segm b = distinctPath(3, 50, {3, 4});
        const PointF weldAt = a.modelPoints[EndEntry(a, c.endA)];
        const PointF bEnd = b.modelPoints[EndEntry(b, c.endB)];
        // B is shifted so that its chosen end lies exactly on A's.
        for (PointF& p : b.modelPoints) {
            p = {p.x + weldAt.x - bEnd.x, p.y + weldAt.y - bEnd.y};
        }
        drawing::RefreshScreenPoints(b, kIdentity);
        drawing::Tracet paths{drawing::Segm{}, a, b};
        // A lone point at y = 99 fills index 0, so the weld works on indexes 1 and 2 and the
        // result must stay at 1.
        paths[0] = distinctPath(1, 99, {});
        RenumberPathNames(paths);
        int welded = -1;
        const EditResult r = WeldPaths(paths, 1, c.endA, 2, c.endB, &welded);
        ASSERT_TRUE(r.ok()) << r.failure;
        EXPECT_EQ(r.operation, 56);
        ASSERT_EQ(paths.size(), 2u);
        EXPECT_EQ(welded, 1);
        const drawing::Segm& w = paths[1];
        EXPECT_EQ(w.n(), 12);
        EXPECT_EQ(w.m, 3);
        EXPECT_EQ(w.totalLength, 14);
        // A runs towards the weld point, then B from it.
        drawing::Segm ra = a, rb = b;
        if (c.endA == End::First) {
            ReversePath(ra);
        }
        if (c.endB == End::Last) {
            ReversePath(rb);
        }
        EXPECT_EQ(std::vector<PointF>(w.modelPoints.begin(), w.modelPoints.begin() + 5),
                  std::vector<PointF>(ra.modelPoints.begin(), ra.modelPoints.begin() + 5));
        // The merged anchor: A's place and incoming handle, B's outgoing handle.
        EXPECT_EQ(w.modelPoints[4], weldAt);
        EXPECT_EQ(w.modelPoints[3], ra.modelPoints[3]);
        EXPECT_EQ(w.modelPoints[5], rb.modelPoints[2]);
        EXPECT_EQ(std::vector<PointF>(w.modelPoints.begin() + 5, w.modelPoints.end()),
                  std::vector<PointF>(rb.modelPoints.begin() + 2, rb.modelPoints.end()));
        // The lengths run as A's, reversed if A was, then B's.
        std::vector<std::int32_t> lengths = ra.segmentLengths;
        lengths.insert(lengths.end(), rb.segmentLengths.begin(), rb.segmentLengths.end());
        EXPECT_EQ(w.segmentLengths, lengths);
        expectConsistent(paths);
    }
}

TEST(Weld, RefusesEndsApartClosedPathsAndItself) {
    drawing::Tracet paths{PathThrough({{0, 0}, {10, 0}}), PathThrough({{11, 0}, {20, 0}}),
                          PathThrough({{10, 0}, {10, 10}, {0, 10}}, true)};
    const drawing::Tracet before = paths;
    // (10, 0) and (11, 0) are 1 apart, and that is refused: the ends must coincide. A closed path
    // and a path with itself are refused too, and the layer is left unchanged.
    EXPECT_EQ(WeldPaths(paths, 0, End::Last, 1, End::First).failure,
              "Les deux extrémités ne sont pas superposées.");
    EXPECT_FALSE(WeldPaths(paths, 0, End::Last, 2, End::First).ok());
    EXPECT_FALSE(WeldPaths(paths, 0, End::Last, 0, End::First).ok());
    EXPECT_EQ(paths, before);
}

TEST(Close, LastAnchorOnTheFirstHandlesKept) {
    // Closing moves the last anchor onto the first without adding entries: entry 7 takes entry 1's
    // place, and the incoming handle at entry 6 stays at (19, 0).
    drawing::Segm path = distinctPath(3, 0, {1, 1});
    const EditResult r = ClosePath(path, kIdentity);
    EXPECT_EQ(r.operation, 46);
    EXPECT_EQ(path.closed, 1);
    EXPECT_EQ(path.modelPoints[7], path.modelPoints[1]);
    EXPECT_EQ(path.screenPoints[7], path.screenPoints[1]);
    EXPECT_EQ(path.modelPoints[6], (PointF{19, 0}));
    // A second closure fails, and a lone point cannot close.
    EXPECT_FALSE(ClosePath(path, kIdentity).ok());
    drawing::Segm lone = distinctPath(1, 0, {});
    EXPECT_FALSE(ClosePath(lone, kIdentity).ok());
}

TEST(Join, LinksTwoEndsWithANewSegment) {
    drawing::Tracet paths{PathThrough({{0, 0}, {10, 0}}), PathThrough({{50, 0}, {40, 0}, {30, 0}})};
    int joined = -1;
    // B's first end (50, 0) meets A's last end (10, 0). The result runs over B reversed and then A
    // reversed, with a new 40-pixel segment between them. It keeps index 0.
    const EditResult r = JoinPaths(paths, 1, End::First, 0, End::Last, kIdentity, &joined);
    EXPECT_EQ(r.operation, 8);
    ASSERT_EQ(paths.size(), 1u);
    EXPECT_EQ(joined, 0);
    EXPECT_EQ(anchorsOf(paths[0]), (std::vector<PointF>{{30, 0}, {40, 0}, {50, 0}, {10, 0}, {0, 0}}));
    EXPECT_EQ(paths[0].m, 4);
    EXPECT_EQ(paths[0].segmentLengths, (std::vector<std::int32_t>{10, 10, 40, 10}));
    expectConsistent(paths);
}

TEST(Join, TheTwoEndsOfOnePathCloseIt) {
    drawing::Tracet paths{PathThrough({{0, 0}, {10, 0}, {10, 10}})};
    RenumberPathNames(paths);
    // Joining a path's own ends adds a fourth anchor on the first and closes the path; a closed
    // path refuses a second join.
    ASSERT_TRUE(JoinPaths(paths, 0, End::Last, 0, End::First, kIdentity).ok());
    EXPECT_EQ(paths[0].closed, 1);
    EXPECT_EQ(anchorsOf(paths[0]), (std::vector<PointF>{{0, 0}, {10, 0}, {10, 10}, {0, 0}}));
    expectConsistent(paths);
    EXPECT_FALSE(JoinPaths(paths, 0, End::Last, 0, End::First, kIdentity).ok());
}

TEST(Split, PartsAtEachAnchor) {
    struct Case {
        int k;
        int firstN, secondN;
        std::vector<std::int32_t> firstLengths, secondLengths;
    };
    for (const Case& c :
         {Case{0, 3, 12, {}, {1, 2, 3}}, Case{1, 6, 9, {1}, {2, 3}}, Case{3, 12, 3, {1, 2, 3}, {}}}) {
        drawing::Tracet paths{distinctPath(4, 0, {1, 2, 3}), distinctPath(2, 9, {5})};
        RenumberPathNames(paths);
        paths[0].text = "Lion";
        paths[0].style.fontSize = 12;
        const drawing::Segm whole = paths[0];
        const EditResult r = SplitPath(paths, 0, c.k);
        ASSERT_EQ(r.operation, 9) << c.k;
        ASSERT_EQ(paths.size(), 3u);
        EXPECT_EQ(paths[0].n(), c.firstN);
        EXPECT_EQ(paths[2].n(), c.secondN);
        EXPECT_EQ(paths[0].segmentLengths, c.firstLengths);
        EXPECT_EQ(paths[2].segmentLengths, c.secondLengths);
        EXPECT_EQ(paths[0].modelPoints.back(), whole.modelPoints[3 * c.k + 2]);
        EXPECT_EQ(paths[2].modelPoints.front(), whole.modelPoints[3 * c.k]);
        EXPECT_EQ(paths[2].text, "Lion");
        EXPECT_EQ(paths[2].style.fontSize, 12);
        expectConsistent(paths);
    }
}

TEST(Split, RefusesLonePointsAndClosedPaths) {
    drawing::Tracet paths{distinctPath(1, 0, {}), PathThrough({{0, 0}, {10, 0}, {5, 5}}, true)};
    EXPECT_EQ(SplitPath(paths, 0, 0).failure, "Un point isolé ne peut pas être scindé.");
    EXPECT_FALSE(SplitPath(paths, 1, 1).ok());
    // An out-of-range path index is refused as well.
    EXPECT_FALSE(SplitPath(paths, 5, 0).ok());
    EXPECT_EQ(paths.size(), 2u);
}

TEST(AddAnchor, DeCasteljauAtOneHalf) {
    // a and d are the midpoints of the outer legs, e and f those of the next level: for example e
    // is the midpoint of (0, 4) and (4, 8).
    const Subdivision s = DeCasteljau({0, 0}, {0, 8}, {8, 8}, {8, 0}, 0.5);
    EXPECT_EQ(s.a, (PointF{0, 4}));
    EXPECT_EQ(s.e, (PointF{2, 6}));
    EXPECT_EQ(s.f, (PointF{6, 6}));
    EXPECT_EQ(s.d, (PointF{8, 4}));
}

TEST(AddAnchor, EntriesFromTheFirstSampleWithinTheDistance) {
    // One curved segment, P0 .. P3 = (0,0) (0,80) (80,80) (80,0).
    drawing::Segm path;
    path.modelPoints = {{0, 0}, {0, 0}, {0, 80}, {80, 80}, {80, 0}, {80, 0}};
    path.m = 1;
    path.segmentLengths = {0};
    drawing::RefreshScreenPoints(path, kIdentity);
    drawing::Tracet paths{path};
    // At t = 1/2, x = 0.375·80 + 0.125·80 = 40 and y = 0.375·80 + 0.375·80 = 60.
    const PointF click{40, 60}; // the curve's point at t = 1/2
    const auto sample = SampleNear(path, 0, click, kIdentity);
    ASSERT_TRUE(sample);
    // The first sample within the distance comes just before t = 1/2.
    EXPECT_LT(sample->t, 0.5);
    EXPECT_GT(sample->t, 0.49);
    ASSERT_EQ(AddAnchor(paths, 0, 0, click, kIdentity).operation, 43);
    const drawing::Segm& p = paths[0];
    const Subdivision s = DeCasteljau({0, 0}, {0, 80}, {80, 80}, {80, 0}, sample->t);
    EXPECT_EQ(p.n(), 9);
    EXPECT_EQ(p.m, 2);
    EXPECT_EQ(p.segmentLengths.size(), 2u);
    // The new anchor lies at the sample point with handles e and f, and the old inner handles
    // become a and d.
    EXPECT_EQ(p.modelPoints,
              (std::vector<PointF>{{0, 0}, {0, 0}, s.a, s.e, sample->at, s.f, s.d, {80, 0}, {80, 0}}));
    // Far from the curve nothing happens.
    const drawing::Tracet before = paths;
    // (40, 70) is 10 pixels from the curve's highest point at y = 60.
    EXPECT_EQ(AddAnchor(paths, 0, 0, {40, 70}, kIdentity).failure,
              "Aucun point de la courbe n'est à moins de 0,8 pixel du point cliqué.");
    EXPECT_EQ(paths, before);
}

TEST(Cut, OpenPathIsSplitAtTheNewAnchor) {
    drawing::Tracet paths{PathThrough({{0, 0}, {100, 0}, {100, 100}})};
    RenumberPathNames(paths);
    // The open path splits at the new anchor on segment 1: 9 entries (three anchors) and 6 entries
    // (two), sharing that anchor.
    ASSERT_EQ(CutPath(paths, 0, 1, {100, 50}, kIdentity).operation, 55);
    ASSERT_EQ(paths.size(), 2u);
    EXPECT_EQ(paths[0].n(), 9);
    EXPECT_EQ(paths[1].n(), 6);
    EXPECT_EQ(paths[0].modelPoints[7], paths[1].modelPoints[1]);
    EXPECT_NEAR(paths[1].modelPoints[1].y, 50, 0.8);
    expectConsistent(paths);
}

TEST(Cut, ClosedPathStartsAtTheCut) {
    drawing::Tracet paths{PathThrough({{0, 0}, {100, 0}, {100, 100}, {0, 100}}, true)};
    RenumberPathNames(paths);
    // A closed path is not divided. It restarts at the cut: three corners, the twin and the new
    // anchor make six anchors and 18 entries, and its last three entries repeat its first three.
    ASSERT_EQ(CutPath(paths, 0, 1, {100, 50}, kIdentity).operation, 55);
    ASSERT_EQ(paths.size(), 1u);
    const drawing::Segm& p = paths[0];
    EXPECT_EQ(p.closed, 1);
    EXPECT_EQ(p.n(), 18);
    const auto anchors = anchorsOf(p);
    ASSERT_EQ(anchors.size(), 6u);
    EXPECT_NEAR(anchors[0].x, 100, 1e-9);
    EXPECT_NEAR(anchors[0].y, 50, 0.8);
    EXPECT_EQ(std::vector<PointF>(anchors.begin() + 1, anchors.end() - 1),
              (std::vector<PointF>{{100, 100}, {0, 100}, {0, 0}, {100, 0}}));
    EXPECT_EQ(std::vector<PointF>(p.modelPoints.end() - 3, p.modelPoints.end()),
              std::vector<PointF>(p.modelPoints.begin(), p.modelPoints.begin() + 3));
    expectConsistent(paths);
}

TEST(RemoveAnchor, EachKindOfAnchor) {
    struct Case {
        bool closed;
        int entry;
        std::vector<PointF> anchors; // afterwards
    };
    const std::vector<PointF> square{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    // Open cases remove a middle anchor (entry 4) or the first one (entry 1). Closed cases remove
    // the third anchor (entry 7), or the first anchor or its twin at entry 13, both of which leave
    // a path that starts and ends at (0, 10).
    for (const Case& c :
         {Case{false, 4, {{0, 0}, {10, 10}, {0, 10}}}, Case{false, 1, {{10, 0}, {10, 10}, {0, 10}}},
          Case{true, 7, {{0, 0}, {10, 0}, {0, 10}, {0, 0}}},
          Case{true, 1, {{0, 10}, {10, 0}, {10, 10}, {0, 10}}},
          Case{true, 13, {{0, 10}, {10, 0}, {10, 10}, {0, 10}}}}) {
        drawing::Tracet paths{PathThrough(square, c.closed)};
        RenumberPathNames(paths);
        ASSERT_EQ(RemoveAnchor(paths, 0, c.entry, kIdentity).operation, 38);
        EXPECT_EQ(anchorsOf(paths[0]), c.anchors) << c.closed << " " << c.entry;
        expectConsistent(paths);
    }
    drawing::Tracet paths{PathThrough({{5, 5}}), PathThrough(square)};
    // Removing the only anchor of a lone point deletes the path.
    ASSERT_TRUE(RemoveAnchor(paths, 0, 1, kIdentity).ok());
    ASSERT_EQ(paths.size(), 1u);
    expectConsistent(paths);
}

TEST(Reset, HandleOfTheLastAnchorOfAClosedPathResetsItsTwin) {
    drawing::Segm path = distinctPath(3, 0, {1, 1});
    ClosePath(path, kIdentity); // last anchor on the first; handles kept
    path.modelPoints[0] = path.modelPoints[6] = {-7, 3};
    drawing::RefreshScreenPoints(path, kIdentity);
    drawing::Tracet paths{path};
    // Entry 6 is the incoming handle of the closing twin, so entry 0, the first anchor's incoming
    // handle, resets with it.
    ASSERT_EQ(ResetHandle(paths, 0, 6, kIdentity).operation, 80);
    EXPECT_EQ(paths[0].modelPoints[6], paths[0].modelPoints[7]);
    EXPECT_EQ(paths[0].modelPoints[0], paths[0].modelPoints[1]);
    EXPECT_EQ(paths[0].modelPoints[2], (PointF{1, 0})); // the other handle stays
    // Entry 4 is an anchor, not a handle, so it is refused.
    EXPECT_FALSE(ResetHandle(paths, 0, 4, kIdentity).ok());
}

TEST(Reset, AnchorOfAClosedPathResetsItsTwin) {
    drawing::Segm path = distinctPath(3, 0, {1, 1});
    ClosePath(path, kIdentity);
    drawing::Tracet paths{path, distinctPath(3, 5, {1, 1})};
    // Both handles of anchor 1 and both handles of its twin at entry 7 collapse onto the anchors.
    ASSERT_EQ(ResetAnchor(paths, 0, 1, kIdentity).operation, 57);
    for (int e : {0, 2}) {
        EXPECT_EQ(paths[0].modelPoints[e], paths[0].modelPoints[1]);
    }
    for (int e : {6, 8}) {
        EXPECT_EQ(paths[0].modelPoints[e], paths[0].modelPoints[7]);
    }
    ASSERT_TRUE(ResetAnchor(paths, 1, 1, kIdentity).ok());
    EXPECT_EQ(paths[1].modelPoints[6], (PointF{19, 5})); // open: no twin
}

TEST(Symmetry, JoinedCopyContinuesFromTheLastAnchor) {
    // Anchors (0,0) and (10,4); handles: in (-1,0), out (3,0) / in (8,2), out (12,6).
    drawing::Segm path;
    path.modelPoints = {{-1, 0}, {0, 0}, {3, 0}, {8, 2}, {10, 4}, {12, 6}};
    path.m = 1;
    path.segmentLengths = {0};
    struct Case {
        Axis axis;
        int operation;
        std::vector<PointF> added; // entries 6 .. 8
        PointF lastOut;            // entry 5
    };
    // With L = (10, 4): horizontally y' = 8 - y, so L's incoming handle (8, 2) gives the outgoing
    // (8, 6), and entries 2, 1 and 0 give entries 6, 7 and 8. Vertically x' = 20 - x, so (3, 0)
    // gives (17, 0).
    for (const Case& c : {Case{Axis::Horizontal, 10, {{3, 8}, {0, 8}, {-1, 8}}, {8, 6}},
                          Case{Axis::Vertical, 11, {{17, 0}, {20, 0}, {21, 0}}, {12, 2}}}) {
        drawing::Tracet paths{path};
        ASSERT_EQ(MirrorJoined(paths, 0, c.axis, kIdentity).operation, c.operation);
        const drawing::Segm& p = paths[0];
        ASSERT_EQ(p.n(), 9);
        EXPECT_EQ(p.m, 2);
        EXPECT_EQ(p.segmentLengths.size(), 2u);
        EXPECT_EQ(p.modelPoints[4], (PointF{10, 4}));
        EXPECT_EQ(p.modelPoints[5], c.lastOut);
        EXPECT_EQ(std::vector<PointF>(p.modelPoints.begin() + 6, p.modelPoints.end()), c.added);
    }
}

TEST(Symmetry, SeparateCopiesTouchTheFrame) {
    drawing::Tracet paths{PathThrough({{0, 0}, {10, 20}}), PathThrough({{50, 50}}),
                          PathThrough({{30, 5}, {40, 5}})};
    RenumberPathNames(paths);
    paths[2].text = "Or";
    // The drawn frame of paths 0 and 2 has its bottom at 20, so y' = 40 - y: (0, 0) becomes (0,
    // 40) and (30, 5) becomes (30, 35). The copies are appended at indexes 3 and 4 in index order,
    // with the text copied.
    ASSERT_EQ(MirrorCopies(paths, {0, 2}, Axis::Horizontal, kIdentity).operation, 39);
    ASSERT_EQ(paths.size(), 5u);
    EXPECT_EQ(anchorsOf(paths[3]), (std::vector<PointF>{{0, 40}, {10, 20}}));
    EXPECT_EQ(anchorsOf(paths[4]), (std::vector<PointF>{{30, 35}, {40, 35}}));
    EXPECT_EQ(paths[4].text, "Or");
    // The lone point's frame has its right edge at 50, so x' = 100 - 50 leaves it in place.
    ASSERT_EQ(MirrorCopies(paths, {1}, Axis::Vertical, kIdentity).operation, 40);
    EXPECT_EQ(anchorsOf(paths[5]), (std::vector<PointF>{{50, 50}}));
    expectConsistent(paths);
    // An empty selection is refused.
    EXPECT_FALSE(MirrorCopies(paths, {}, Axis::Vertical, kIdentity).ok());
}

TEST(Symmetry, DrawnFrameHoldsTheCurveNotItsHandles) {
    drawing::Segm path;
    path.modelPoints = {{0, 0}, {0, 0}, {0, 80}, {80, 80}, {80, 0}, {80, 0}};
    // The curve reaches only y = 60 at t = 1/2, although its handles reach 80; its x range is set
    // by the anchors at 0 and 80.
    const Frame f = DrawnFrame({path}, {0});
    EXPECT_DOUBLE_EQ(f.bottom, 60);
    EXPECT_DOUBLE_EQ(f.right, 80);
    EXPECT_DOUBLE_EQ(f.top, 0);
}

TEST(DeletePath, LaterPathsMoveDownAndAreRenamed) {
    drawing::Tracet paths{PathThrough({{0, 0}}), PathThrough({{1, 0}}), PathThrough({{2, 0}})};
    ASSERT_EQ(DeletePath(paths, 1).operation, 62);
    ASSERT_EQ(paths.size(), 2u);
    // The third path moves down to index 1.
    EXPECT_EQ(paths[1].modelPoints[1], (PointF{2, 0}));
    expectConsistent(paths);
    ASSERT_TRUE(DeletePath(paths, 0).ok());
    ASSERT_TRUE(DeletePath(paths, 0).ok());
    EXPECT_TRUE(paths.empty());
    // Deleting from an empty layer fails.
    EXPECT_FALSE(DeletePath(paths, 0).ok());
}

TEST(Reverse, RunsTheOtherWay) {
    drawing::Tracet paths{distinctPath(3, 0, {1, 2})};
    ASSERT_EQ(ReverseDirection(paths, 0).operation, 6);
    EXPECT_EQ(anchorsOf(paths[0]), (std::vector<PointF>{{20, 0}, {10, 0}, {0, 0}}));
    // Reversing also swaps the handles: entry 0 is the old last outer handle, and the lengths run
    // backwards.
    EXPECT_EQ(paths[0].modelPoints[0], (PointF{21, 0}));
    EXPECT_EQ(paths[0].segmentLengths, (std::vector<std::int32_t>{2, 1}));
}

TEST(HostileCoordinates, EveryOperationKeepsThePathsConsistent) {
    const double nan = std::numeric_limits<double>::quiet_NaN(),
                 inf = std::numeric_limits<double>::infinity();
    const std::vector<PointF> values{{nan, 0}, {inf, -inf}, {1e300, -1e300}, {3e9, 2e9}, {0, 0}, {-inf, nan}};
    for (size_t shift = 0; shift < values.size(); ++shift) {
        // Each shift moves NaN, the infinities and huge values through every coordinate slot.
        const auto at = [&](size_t k) { return values[(k + shift) % values.size()]; };
        drawing::Tracet paths{PathThrough({at(0), at(1), at(2)}), PathThrough({at(3), at(4)}, true),
                              PathThrough({at(5), at(0)})};
        RenumberPathNames(paths);
        for (drawing::Segm& p : paths) {
            RefreshLengths(p);
        }
        // The results of the calls are ignored: only the invariants are checked at the end, first
        // with a huge precision and then with 2.
        ApplyAutoWeld(paths, PlanAutoWeld(paths, 1e300), kIdentity);
        ApplyAutoWeld(paths, PlanAutoWeld(paths, 2), kIdentity);
        AddAnchor(paths, 0, 0, at(1), kIdentity);
        CutPath(paths, 0, 0, at(2), kIdentity);
        MirrorJoined(paths, 0, Axis::Vertical, kIdentity);
        MirrorCopies(paths, {0, 1, 2}, Axis::Horizontal, kIdentity);
        // The join uses the last index, whatever number of paths the earlier steps left.
        JoinPaths(paths, 0, End::First, static_cast<int>(paths.size()) - 1, End::Last, kIdentity);
        SplitPath(paths, 0, 1);
        RemoveAnchor(paths, 0, 1, kIdentity);
        ResetAnchor(paths, 0, 1, kIdentity);
        expectConsistent(paths);
    }
}

} // namespace
} // namespace editor::paths
