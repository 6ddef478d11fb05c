// The commands on selected anchors: deletion, coordination, adjustment,
// projection, alignment and spacing.
#include "editor/core/input/tests/input_fixtures.h"
#include "editor/core/paths/path_basics.h"
#include "editor/core/paths/point_commands.h"

#include <gtest/gtest.h>

namespace editor::paths {
namespace {

using drawing::PointF;
using editor::testing::kIdentity;
using editor::testing::PathThrough;

// Anchors are the middle entries of the triples, at entries 1, 4, 7 and so on.
std::vector<PointF> anchorsOf(const drawing::Segm& path) {
    std::vector<PointF> out;
    for (int i = 1; i < path.n(); i += 3) {
        out.push_back(path.modelPoints[i]);
    }
    return out;
}

// Selections are (path, entry) pairs. Path 0 loses its anchors at entries 1 and 7, leaving (10,
// 0). Path 1 loses its only anchor and is removed. The closed path's entry 10 is its fourth
// anchor, the twin of its first.
TEST(DeleteSelectedPoints, RemainingPathsStayConsistent) {
    drawing::Tracet paths{PathThrough({{0, 0}, {10, 0}, {20, 0}}), PathThrough({{5, 5}}),
                          PathThrough({{0, 0}, {10, 0}, {10, 10}}, true)};
    RenumberPathNames(paths);
    // The closed path's last anchor selected: its twin first anchor goes with it.
    const EditResult r = DeleteSelectedPoints(paths, {{0, 1}, {0, 7}, {1, 1}, {2, 10}}, kIdentity);
    EXPECT_EQ(r.operation, 62);
    ASSERT_EQ(paths.size(), 2u);
    EXPECT_EQ(anchorsOf(paths[0]), (std::vector<PointF>{{10, 0}}));
    // The closed remains are (10, 0) and (10, 10), listed starting and ending on the twin (10,
    // 10).
    EXPECT_EQ(anchorsOf(paths[1]), (std::vector<PointF>{{10, 10}, {10, 0}, {10, 10}}));
    // After deletion each path keeps m = n / 3 - 1 segments, one length per segment, and names
    // renumbered by position.
    for (size_t i = 0; i < paths.size(); ++i) {
        EXPECT_EQ(paths[i].m, paths[i].n() / 3 - 1);
        EXPECT_EQ(static_cast<int>(paths[i].segmentLengths.size()), paths[i].m);
        EXPECT_EQ(paths[i].name, "Tr " + std::to_string(i + 1));
    }
    EXPECT_FALSE(DeleteSelectedPoints(paths, {}, kIdentity).ok());
}

// Entry 4 is the anchor (10.5, 3), which becomes (10, 3). Its outgoing handle at entry 5 moves by
// the same offset, from 11.5 to 11. The unselected anchor at entry 1 keeps its fractional
// coordinates.
TEST(PointCommands, AnchorsMoveWithTheirHandles) {
    drawing::Tracet paths{PathThrough({{0.4, 0.6}, {10.5, 3}, {20, 7.2}})};
    paths[0].modelPoints[5] = {11.5, 3};
    ASSERT_EQ(CoordinatePoints(paths, {{0, 4}}, kIdentity).operation, 59);
    EXPECT_EQ(paths[0].modelPoints[4], (PointF{10, 3}));
    EXPECT_EQ(paths[0].modelPoints[5], (PointF{11, 3}));
    EXPECT_EQ(paths[0].modelPoints[1], (PointF{0.4, 0.6}));
    // A vertical adjustment with step 5 moves (20, 7.2) to (20, 5) and leaves x alone.
    ASSERT_EQ(AdjustPoints(paths, {{0, 7}}, AdjustAxes::Vertical, 5, kIdentity).operation, 60);
    EXPECT_EQ(paths[0].modelPoints[7], (PointF{20, 5}));
}

// The selected entries 1, 4 and 10 are the anchors (0, 0), (5, 9) and (30, 3). The expected values
// show the group effects. Group 14 sets every x to the mean 35 / 3, and group 13 sets every y to
// the mean 4. Group 21 spaces the x values evenly as 0, 15, 30. Group 22 spaces the y values as 0,
// 4.5, 9 in their y order.
TEST(PointCommands, ProjectionAlignmentAndSpacing) {
    struct Case {
        int group;
        std::vector<PointF> anchors;
    };
    // Selected: (0,0), (5,9), (30,3); the anchor (12,12) is not selected.
    for (const Case& c :
         {Case{11, {{0, 0}, {5, 0}, {12, 12}, {30, 0}}}, Case{12, {{0, 0}, {0, 9}, {12, 12}, {0, 3}}},
          Case{13, {{0, 4}, {5, 4}, {12, 12}, {30, 4}}},
          Case{14, {{35.0 / 3, 0}, {35.0 / 3, 9}, {12, 12}, {35.0 / 3, 3}}},
          Case{15, {{35.0 / 3, 4}, {35.0 / 3, 4}, {12, 12}, {35.0 / 3, 4}}},
          Case{21, {{0, 0}, {15, 9}, {12, 12}, {30, 3}}}, Case{22, {{0, 0}, {5, 9}, {12, 12}, {30, 4.5}}},
          Case{23, {{35.0 / 3, 0}, {35.0 / 3, 9}, {12, 12}, {35.0 / 3, 4.5}}}}) {
        drawing::Tracet paths{PathThrough({{0, 0}, {5, 9}, {12, 12}, {30, 3}})};
        ASSERT_EQ(ArrangePoints(paths, {{0, 1}, {0, 4}, {0, 10}}, c.group, kIdentity).operation, 36)
            << c.group;
        const auto got = anchorsOf(paths[0]);
        for (size_t k = 0; k < got.size(); ++k) {
            EXPECT_NEAR(got[k].x, c.anchors[k].x, 1e-9) << c.group << " " << k;
            EXPECT_NEAR(got[k].y, c.anchors[k].y, 1e-9) << c.group << " " << k;
        }
    }
    // Group 13 fails with a single selected anchor, and group 21 fails with two.
    drawing::Tracet paths{PathThrough({{0, 0}, {5, 9}})};
    EXPECT_FALSE(ArrangePoints(paths, {{0, 1}}, 13, kIdentity).ok());
    EXPECT_FALSE(ArrangePoints(paths, {{0, 1}, {0, 4}}, 21, kIdentity).ok());
}

// x = 409 is nearest the grid line at 413 (403 + 10). y = 296 lies 4.5 from the line at 291.5 and
// 5.5 from the one at 301.5, so it goes to 291.5.
TEST(AdjustPoints, TheGridRunsThroughItsOrigin) {
    // A grid of step 10 whose lines pass through x = 403, y = 301.5.
    drawing::Tracet paths{PathThrough({{409, 296}, {420, 320}})};
    ASSERT_TRUE(AdjustPoints(paths, {{0, 1}}, AdjustAxes::Both, 10, kIdentity, {403, 301.5}).ok());
    EXPECT_EQ(paths[0].modelPoints[1], (PointF{413, 291.5}));
    EXPECT_EQ(paths[0].modelPoints[0], (PointF{413, 291.5})); // the handles follow
}

TEST(PlacePoints, TheFirstAnchorGoesToTheTypedPositionAndTheOthersFollow) {
    // With this view, the first anchor (100, 50) is reported at (100 - 400, 50 - 300) = (-300,
    // -250). The first anchor is entry 1, even though it is listed second in the selection.
    const drawing::ViewTransform view{1, 400, 300};
    struct Case {
        PlacementTarget target;
        PointF first, other;
    };
    // A target (10, -20) puts the first anchor at model (410, 280), an offset of (+310, +230). The
    // other anchor, (120, 60), moves by that offset to (430, 290). A missing coordinate keeps the
    // first anchor's own value on that axis.
    const Case cases[] = {
        {{10.0, -20.0}, {410, 280}, {430, 290}},
        {{std::nullopt, 5.0}, {100, 305}, {120, 315}},  // x kept
        {{-100.0, std::nullopt}, {300, 50}, {320, 60}}, // y kept
    };
    for (const Case& c : cases) {
        drawing::Tracet paths{PathThrough({{100, 50}, {120, 60}}), PathThrough({{0, 0}})};
        ASSERT_EQ(PlacementPosition(paths, {{0, 4}, {0, 1}}, view), (PointF{-300, -250}));
        const EditResult r = PlacePoints(paths, {{0, 4}, {0, 1}}, c.target, view);
        EXPECT_EQ(r.operation, 61);
        EXPECT_EQ(paths[0].modelPoints[1], c.first);
        EXPECT_EQ(paths[0].modelPoints[2], c.first);
        EXPECT_EQ(paths[0].modelPoints[4], c.other);
        EXPECT_EQ(paths[1].modelPoints[1], (PointF{0, 0})); // not selected
    }
    // Placement fails for an empty selection or an empty target. An empty selection also has no
    // position.
    drawing::Tracet paths{PathThrough({{100, 50}})};
    EXPECT_FALSE(PlacePoints(paths, {}, {1.0, 1.0}, view).ok());
    EXPECT_FALSE(PlacePoints(paths, {{0, 1}}, {}, view).ok());
    EXPECT_FALSE(PlacementPosition(paths, {}, view).has_value());
}

// Either '.' or ',' works as the decimal separator, and surrounding spaces are ignored. Empty
// text, a lone sign, several separators, trailing letters and an out-of-range value are all
// rejected.
TEST(ParsePosition, SignedDecimalsWithEitherSeparator) {
    EXPECT_EQ(ParsePosition("12"), 12.0);
    EXPECT_EQ(ParsePosition(" -3,5 "), -3.5);
    EXPECT_EQ(ParsePosition("0.25"), 0.25);
    for (const char* bad : {"", "  ", "-", "1,2,3", "12a", "x", "1e999"}) {
        EXPECT_FALSE(ParsePosition(bad).has_value()) << bad;
    }
}

} // namespace
} // namespace editor::paths
