/*
 * Tests AlignOrSpace on drawings whose layers each hold one rectangle, given to Drawing as width,
 * height, left and top. Alignment moves the other layers onto the current one. Spacing evens out
 * the layers between the first and the last in the compared coordinate. Refusals leave the
 * document untouched. Each passing case checks operation 37 and, where used, ExpectConsistent.
 */
#include "editor/core/layers/layer_alignment.h"
#include "editor/core/layers/layer_clicks.h"
#include "editor/core/layers/layer_geometry.h"
#include "layer_fixtures.h"

using namespace editor;
using namespace editor::testing;

namespace {

const LayerOptions kAll{true, false};
const LayerOptions kAssociated{false, true};

// One alignment tag with the expected top-left corners of layers 0 and 2; the current layer 1
// never moves.
struct AlignCase {
    int tag;
    drawing::PointF first; // left, top of layer 0 after
    drawing::PointF third; // left, top of layer 2 after
};

class Alignment : public ::testing::TestWithParam<AlignCase> {};

// The current layer 1 spans 100..130 across and 50..90 down.
TEST_P(Alignment, MovesTheOtherLayersOntoTheCurrentOne) {
    // Layer 0 is 10 x 20, layer 2 is 20 x 10, so the targets differ per layer: aligning centres
    // across puts the current centre at 70, giving tops 70 - 10 = 60 and 70 - 5 = 65.
    drawing::DrawingDocument d = Drawing({{10, 20, 0, 0}, {30, 40, 100, 50}, {20, 10, 200, 300}});
    d.setCurrentLayer(1);
    const LayerResult r = AlignOrSpace(d, GetParam().tag, kAll);
    EXPECT_EQ(r.operation, 37);
    const auto corner = [&](int layer) { return d.doc.layers[layer].paths[0].modelPoints.front(); };
    EXPECT_EQ(corner(0), GetParam().first);
    EXPECT_EQ(corner(1), (drawing::PointF{100, 50}));
    EXPECT_EQ(corner(2), GetParam().third);
    // The cached screen points follow.
    EXPECT_EQ(d.doc.layers[0].paths[0].screenPoints.front(), kView.toScreen(GetParam().first));
    ExpectConsistent(d);
}

INSTANTIATE_TEST_SUITE_P(Table, Alignment,
                         ::testing::Values(AlignCase{416, {0, 50}, {200, 50}},   // tops
                                           AlignCase{417, {0, 60}, {200, 65}},   // centres, axis H
                                           AlignCase{418, {0, 70}, {200, 80}},   // bottoms
                                           AlignCase{419, {100, 0}, {100, 300}}, // lefts
                                           AlignCase{420, {110, 0}, {105, 300}}, // centres, axis V
                                           AlignCase{421, {120, 0}, {110, 300}}  // rights
                                           ));

// Rectangles per layer and, for each, the expected compared coordinate; the other coordinate must
// stay as given.
struct SpaceCase {
    int tag;
    std::vector<drawing::RectValues> rects;
    std::vector<double> after; // the compared coordinate of each layer's first corner
};

class Spacing : public ::testing::TestWithParam<SpaceCase> {};

TEST_P(Spacing, MovesTheLayersBetweenTheFirstAndTheLast) {
    drawing::DrawingDocument d = Drawing(GetParam().rects);
    d.setCurrentLayer(0);
    const LayerResult r = AlignOrSpace(d, GetParam().tag, kAll);
    EXPECT_EQ(r.operation, 37);
    // Tags up to 424 compare the vertical coordinate (y), the later ones the horizontal one (x).
    const bool vertical = GetParam().tag <= 424;
    for (size_t i = 0; i < GetParam().rects.size(); ++i) {
        const drawing::PointF p = d.doc.layers[i].paths[0].modelPoints.front();
        EXPECT_EQ(vertical ? p.y : p.x, GetParam().after[i]) << "layer " << i;
        EXPECT_EQ(vertical ? p.x : p.y, vertical ? GetParam().rects[i].left : GetParam().rects[i].top);
    }
    ExpectConsistent(d);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Spacing,
    ::testing::Values(
        // Tops 0, 10 and 100: only the middle one moves, to 50.
        SpaceCase{422, {{10, 10, 0, 0}, {10, 10, 20, 10}, {10, 10, 40, 100}}, {0, 50, 100}},
        SpaceCase{422, {{10, 10, 0, 100}, {10, 10, 20, 0}, {10, 10, 40, 10}}, {100, 0, 50}},
        // Equal tops are ordered by their left edge.
        SpaceCase{
            422, {{10, 10, 0, 0}, {10, 10, 20, 0}, {10, 10, 40, 90}, {10, 10, 60, 30}}, {0, 30, 90, 60}},
        // Centres as top + height div 2: 5, 15, 50; step 22.5, the middle centre to 27.5.
        SpaceCase{423, {{10, 11, 0, 0}, {10, 30, 20, 0}, {10, 101, 40, 0}}, {0, 12.5, 0}},
        // Bottoms 10, 70, 40 -> the last layer's bottom to 40: unchanged.
        SpaceCase{424, {{10, 10, 0, 0}, {10, 10, 0, 60}, {10, 10, 0, 30}}, {0, 60, 30}},
        SpaceCase{425, {{10, 10, 0, 0}, {10, 10, 90, 0}, {10, 10, 20, 0}}, {0, 90, 45}},
        // Centres across 5, 25, 105 (widths 11, 10, 10): step 50, the middle one to 55.
        SpaceCase{426, {{11, 10, 0, 0}, {10, 10, 20, 0}, {10, 10, 100, 0}}, {0, 50, 100}},
        // Rights 10, 40, 200.
        SpaceCase{427, {{10, 10, 0, 0}, {40, 10, 0, 0}, {10, 10, 190, 0}}, {0, 65, 190}}));

// A tag, the checked options and the current layer's group, with the language entry expected in
// return.
struct RefusalCase {
    int tag;
    LayerOptions options;
    std::vector<int> group; // the current layer 0's group
    int message;
};

class AlignRefusals : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(AlignRefusals, ShowTheirMessageAndMoveNothing) {
    drawing::DrawingDocument d = Layers(3);
    Group(d, GetParam().group);
    d.setCurrentLayer(0);
    const LayerResult r = AlignOrSpace(d, GetParam().tag, GetParam().options);
    EXPECT_EQ(r.message, GetParam().message);
    EXPECT_FALSE(r.changed);
    // The test expects layer 1's first point still at 20, 0 after any refusal.
    EXPECT_EQ(d.doc.layers[1].paths[0].modelPoints.front(), (drawing::PointF{20, 0}));
}

INSTANTIATE_TEST_SUITE_P(Table, AlignRefusals,
                         ::testing::Values(RefusalCase{416, {}, {0, 1}, 437},
                                           RefusalCase{422, {}, {0, 1, 2}, 437},
                                           RefusalCase{419, kAssociated, {0}, 435},
                                           RefusalCase{425, kAssociated, {0, 1}, 436}));

// Only the current layer's group moves: layer 2 takes layer 0's left, 0, and layer 1 outside the
// group keeps 20.
TEST(AlignOrSpace, TwoAssociatedLayersAlign) {
    drawing::DrawingDocument d = Layers(3);
    Group(d, {0, 2});
    d.setCurrentLayer(0);
    EXPECT_EQ(AlignOrSpace(d, 419, kAssociated).operation, 37);
    EXPECT_EQ(d.doc.layers[2].paths[0].modelPoints.front().x, 0);
    EXPECT_EQ(d.doc.layers[1].paths[0].modelPoints.front().x, 20); // outside the group
}

// Clicks are stored relative to ClickOrigin, so their drawing positions are origin plus offset;
// they must move with their layer's paths.
TEST(AlignOrSpace, ClicksStayOnTheZonesOfTheirLayer) {
    drawing::DrawingDocument d = Drawing({{10, 20, 0, 0}, {30, 40, 100, 50}, {20, 10, 200, 300}});
    d.clicks[0].push_back(Click(5, 5));     // inside layer 0's rectangle
    d.clicks[2].push_back(Click(205, 305)); // inside layer 2's rectangle
    drawing::UnClic outside = Click(-1, -1);
    outside.params[0] = -1;
    d.clicks[0].push_back(outside);
    d.setCurrentLayer(1);
    ASSERT_EQ(AlignOrSpace(d, 419, kAll).operation, 37); // layer 0 moves right by 100, layer 2 left by 100
    const drawing::PointF origin = ClickOrigin(d);
    // Layer 0 moved right by 100, so its click at 5, 5 ends at 105, 5; layer 2's click at 205, 305
    // moved left by 100 to 105, 305.
    EXPECT_EQ(origin.x + d.clicks[0][0].x, 105);
    EXPECT_EQ(origin.y + d.clicks[0][0].y, 5);
    EXPECT_EQ(origin.x + d.clicks[2][0].x, 105);
    EXPECT_EQ(origin.y + d.clicks[2][0].y, 305);
    // The click at -1, -1 whose first parameter is -1 is expected to come through unchanged.
    EXPECT_EQ(d.clicks[0][1], outside);
}

} // namespace
