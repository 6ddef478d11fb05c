#include "editor/core/transform/proportional_positioning.h"

#include "transform_fixtures.h"

#include <gtest/gtest.h>

namespace editor {
namespace {

using testing::DocumentOf;
using testing::Rectangle;

TEST(ProportionalPositioning, LayersKeepTheirPlaceInTheWidenedFrame) {
    // Layer frames (-2, -2)-(22, 22) and (78, -2)-(102, 22): the overall
    // frame is (-2, -2)-(102, 22), 104 wide; the centres sit at 12/104 and
    // 92/104 of it.
    drawing::DrawingDocument d = DocumentOf({{Rectangle(0, 0, 20, 20)}, {Rectangle(80, 0, 100, 20)}});
    ProportionalPositioning laying(d, {0, 1});
    EXPECT_EQ(laying.overallFrame().left, -2);
    EXPECT_EQ(laying.overallFrame().right, 102);
    // The frame does not turn: no turn spot beyond a corner.
    laying.mouseMove({108, 28}, {});
    EXPECT_EQ(laying.cursor(), 0);
    // The right side dragged by 104: the frame is twice as wide.
    laying.mouseMove({102, 10}, {});
    EXPECT_EQ(laying.cursor(), 45);
    laying.mouseDown({102, 10}, {});
    laying.mouseMove({206, 10}, {});
    laying.mouseUp({206, 10}, {});
    EXPECT_EQ(FrameOf(d, {{0, 0}}).left, 12);
    EXPECT_EQ(FrameOf(d, {{0, 0}}).right, 32);
    EXPECT_EQ(FrameOf(d, {{1, 0}}).left, 172);
    EXPECT_EQ(FrameOf(d, {{1, 0}}).right, 192);
    EXPECT_EQ(FrameOf(d, {{1, 0}}).top, 0);
    EXPECT_EQ(laying.validate(), 81);
}

TEST(ProportionalPositioning, CancelAndLayersWithoutPaths) {
    drawing::DrawingDocument d = DocumentOf({{Rectangle(0, 0, 20, 20)}, {}});
    ProportionalPositioning laying(d, {0, 1});
    EXPECT_EQ(laying.layerFrames().size(), 1u);
    laying.mouseDown({10, 10}, {});
    laying.mouseMove({40, 10}, {});
    EXPECT_EQ(FrameOf(d, {{0, 0}}).left, 30);
    laying.cancel();
    EXPECT_EQ(FrameOf(d, {{0, 0}}).left, 0);
    drawing::DrawingDocument empty = DocumentOf({{}, {}});
    ProportionalPositioning none(empty, {0, 1});
    EXPECT_TRUE(none.empty());
    EXPECT_EQ(none.validate(), 0);
}

} // namespace
} // namespace editor
