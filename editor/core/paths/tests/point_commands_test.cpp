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

std::vector<PointF> anchorsOf(const drawing::Segm& path) {
    std::vector<PointF> out;
    for (int i = 1; i < path.n(); i += 3) {
        out.push_back(path.modelPoints[i]);
    }
    return out;
}

TEST(DeleteSelectedPoints, RemainingPathsStayConsistent) {
    drawing::Tracet paths{PathThrough({{0, 0}, {10, 0}, {20, 0}}), PathThrough({{5, 5}}),
                          PathThrough({{0, 0}, {10, 0}, {10, 10}}, true)};
    RenumberPathNames(paths);
    // The closed path's last anchor selected: its twin first anchor goes with it.
    const EditResult r = DeleteSelectedPoints(paths, {{0, 1}, {0, 7}, {1, 1}, {2, 10}}, kIdentity);
    EXPECT_EQ(r.operation, 62);
    ASSERT_EQ(paths.size(), 2u);
    EXPECT_EQ(anchorsOf(paths[0]), (std::vector<PointF>{{10, 0}}));
    EXPECT_EQ(anchorsOf(paths[1]), (std::vector<PointF>{{10, 10}, {10, 0}, {10, 10}}));
    for (size_t i = 0; i < paths.size(); ++i) {
        EXPECT_EQ(paths[i].m, paths[i].n() / 3 - 1);
        EXPECT_EQ(static_cast<int>(paths[i].segmentLengths.size()), paths[i].m);
        EXPECT_EQ(paths[i].name, "Tr " + std::to_string(i + 1));
    }
    EXPECT_FALSE(DeleteSelectedPoints(paths, {}, kIdentity).ok());
}

TEST(PointCommands, AnchorsMoveWithTheirHandles) {
    drawing::Tracet paths{PathThrough({{0.4, 0.6}, {10.5, 3}, {20, 7.2}})};
    paths[0].modelPoints[5] = {11.5, 3};
    ASSERT_EQ(CoordinatePoints(paths, {{0, 4}}, kIdentity).operation, 59);
    EXPECT_EQ(paths[0].modelPoints[4], (PointF{10, 3}));
    EXPECT_EQ(paths[0].modelPoints[5], (PointF{11, 3}));
    EXPECT_EQ(paths[0].modelPoints[1], (PointF{0.4, 0.6}));
    ASSERT_EQ(AdjustPoints(paths, {{0, 7}}, AdjustAxes::Vertical, 5, kIdentity).operation, 60);
    EXPECT_EQ(paths[0].modelPoints[7], (PointF{20, 5}));
}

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
    drawing::Tracet paths{PathThrough({{0, 0}, {5, 9}})};
    EXPECT_FALSE(ArrangePoints(paths, {{0, 1}}, 13, kIdentity).ok());
    EXPECT_FALSE(ArrangePoints(paths, {{0, 1}, {0, 4}}, 21, kIdentity).ok());
}

} // namespace
} // namespace editor::paths
