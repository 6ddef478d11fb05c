/*
 * Tests BuildLayerRows, which lists the layers top layer first as rows 24 units apart, starting at
 * 1. Each row carries its layer index, name, label, whether it shares the current layer's group,
 * its boxes and its trace style. The scroll range is 24 for each row after the first, plus 26.
 */
#include "editor/core/layers/layer_rows.h"
#include "layer_fixtures.h"

using namespace editor;
using namespace editor::testing;

namespace {

TEST(LayerRows, TopLayerFirstWithPlacesStylesAndBoxes) {
    drawing::DrawingDocument d = Layers(3);
    Group(d, {0, 2});
    Set(d, 0, drawing::kVisible, "0");
    Set(d, 2, drawing::kTextsShown, "1");
    Set(d, 1, drawing::kOwnColourLines, "1");
    d.doc.layers[1].thickness = 12;
    d.doc.layers[1].ownColour = 255;
    d.setCurrentLayer(2);

    const LayerRows r = BuildLayerRows(d);
    // For three rows, two steps of 24 plus 26 give 74; the one-layer test below gives 26.
    EXPECT_EQ(r.scrollRange, 2 * 24 + 26);
    ASSERT_EQ(r.rows.size(), 3u);
    const int layers[] = {2, 1, 0};
    const int tops[] = {1, 25, 49};
    const char* names[] = {"fn3", "fn2", "fn1"};
    // Layers 2 and 0 share the current layer's group, so their rows are marked and layer 1's row
    // is not.
    const bool inGroup[] = {true, false, true};
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(r.rows[k].layer, layers[k]);
        EXPECT_EQ(r.rows[k].top, tops[k]);
        EXPECT_EQ(r.rows[k].left, 1);
        EXPECT_EQ(r.rows[k].name, names[k]);
        EXPECT_EQ(r.rows[k].inGroup, inGroup[k]) << "row " << k;
        EXPECT_EQ(r.rows[k].current, k == 0);
    }
    EXPECT_EQ(r.rows[0].label, "Calque 3");
    EXPECT_TRUE(r.rows[0].textsShown);
    EXPECT_FALSE(r.rows[2].visible);
    EXPECT_TRUE(r.rows[1].ownColourLines);
    EXPECT_EQ(r.rows[1].thickness, 12);
    EXPECT_EQ(r.rows[1].traceColour, 255);
}

TEST(LayerRows, OneLayerFillsOneRow) {
    const LayerRows r = BuildLayerRows(Layers(1));
    EXPECT_EQ(r.scrollRange, 26);
    ASSERT_EQ(r.rows.size(), 1u);
    EXPECT_EQ(r.rows[0].top, 1);
    EXPECT_TRUE(r.rows[0].inGroup); // a lone layer is its own group
}

} // namespace
