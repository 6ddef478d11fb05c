#include "editor/core/transform/transform_scope.h"

#include "drawing/layer_settings.h"
#include "editor/core/transform/flips_turns.h"
#include "transform_fixtures.h"

#include <gtest/gtest.h>

namespace editor {
namespace {

using drawing::PointF;
using testing::ClickAt;
using testing::DocumentOf;
using testing::Rectangle;

// Three layers: layer 0 (current) with two paths, associated with layer 2;
// layer 1 and layer 2 one path each.
drawing::DrawingDocument threeLayers() {
    drawing::DrawingDocument d = DocumentOf({{Rectangle(0, 0, 10, 10), Rectangle(20, 0, 30, 10)},
                                             {Rectangle(0, 50, 10, 60)},
                                             {Rectangle(100, 0, 110, 10)}});
    d.settings[0][drawing::kAssociation] = "0!2";
    return d;
}

TEST(TransformScope, FromTheSelectionOrTheLayerOptions) {
    const drawing::DrawingDocument d = threeLayers();
    struct Case {
        const char* name;
        std::set<int> selection;
        LayerOptions options;
        TransformScope expected;
    };
    const std::vector<Case> cases{
        {"the selected path", {1}, LayerOptions{}, {{0, 1}}},
        {"no selection: the current layer", {}, LayerOptions{}, {{0, 0}, {0, 1}}},
        {"a selection past the paths is ignored", {1, 5}, LayerOptions{}, {{0, 1}}},
        {"all layers", {1}, LayerOptions{true, false}, {{0, 0}, {0, 1}, {1, 0}, {2, 0}}},
        {"associated layers", {1}, LayerOptions{false, true}, {{0, 0}, {0, 1}, {2, 0}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ScopeFromSelection(d, c.selection, c.options), c.expected) << c.name;
    }
}

TEST(TransformScope, AFlipOfAllLayersTurnsAboutTheirCommonFrame) {
    drawing::DrawingDocument d = threeLayers();
    // All layers: frame (0, 0)-(110, 60), x := 110 - x.
    Flip(d, ScopeFromSelection(d, {0}, LayerOptions{true, false}), FlipAxis::Vertical);
    EXPECT_EQ(FrameOf(d, {{0, 0}}).left, 100);
    EXPECT_EQ(FrameOf(d, {{1, 0}}).left, 100);
    EXPECT_EQ(FrameOf(d, {{2, 0}}).left, 0);
    // The selection alone: its own frame, the others stay.
    drawing::DrawingDocument e = threeLayers();
    Flip(e, ScopeFromSelection(e, {0}, LayerOptions{}), FlipAxis::Vertical);
    EXPECT_EQ(FrameOf(e, {{0, 0}}).left, 0);
    EXPECT_EQ(FrameOf(e, {{0, 1}}).left, 20);
}

TEST(TransformScope, ClicksFollowTheFrameTopLeft) {
    // Layer 0: the moved square (100, 100)-(200, 150) and a still one at
    // (0, 0)-(20, 20); the drawing's colouring frame starts at (0, 0).
    drawing::DrawingDocument d = DocumentOf({{Rectangle(100, 100, 200, 150), Rectangle(0, 0, 20, 20)}});
    d.clicks[0] = {ClickAt(150, 125), ClickAt(10, 10), ClickAt(0, 0, true)};
    ApplyToScope(d, {{0, 0}}, Affine::Translation(30, 10));
    EXPECT_EQ(d.clicks[0][0].x, 180);
    EXPECT_EQ(d.clicks[0][0].y, 135);
    EXPECT_EQ(d.clicks[0][1].x, 10); // in the still square
    EXPECT_EQ(d.clicks[0][2].x, -1); // outside stays outside
    EXPECT_EQ(d.doc.layers[0].s[drawing::kPointFrame], "230!160!0!0");
}

TEST(TransformScope, ClicksOfAWholeMovedDrawingKeepTheirPlaceInIt) {
    // The colouring frame moves with the drawing, and the clicks are
    // relative to it: they stay as they were.
    drawing::DrawingDocument d =
        DocumentOf({{Rectangle(100, 100, 200, 150)}, {Rectangle(300, 100, 320, 120)}});
    d.clicks[0] = {ClickAt(50, 25)};
    d.clicks[1] = {ClickAt(210, 10)};
    ApplyToScope(d, ScopeFromSelection(d, {}, LayerOptions{true, false}), Affine::Translation(-50, -70));
    EXPECT_EQ(d.clicks[0][0].x, 50);
    EXPECT_EQ(d.clicks[0][0].y, 25);
    EXPECT_EQ(d.clicks[1][0].x, 210);
    // Moving the first layer alone left of everything moves the colouring
    // frame's left: the clicks of the second layer keep their place.
    ApplyToScope(d, {{0, 0}}, Affine::Translation(-40, 0));
    EXPECT_EQ(d.clicks[0][0].x, 50);
    EXPECT_EQ(d.clicks[1][0].x, 250);
}

} // namespace
} // namespace editor
