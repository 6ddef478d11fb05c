/*
 * Tests the click records used by zone colouring. Each test builds clicks from a mode and its
 * options, removes clicks near a point, undoes and redoes click sets through ClickHistory, clears
 * clicks on one layer or on all layers, picks the layers that can be coloured, and drops empty
 * clicks.
 */
#include "editor/core/colour/colouring_clicks.h"

#include "render/colouring.h"

#include <gtest/gtest.h>

using namespace editor;

namespace {

// A plain click with kind 3 and colour 255, used wherever only the position matters.
drawing::UnClic clickAt(double x, double y) {
    drawing::UnClic c;
    c.kind = 3;
    c.colour = 255;
    c.x = x;
    c.y = y;
    return c;
}

TEST(ColouringClicks, KindScopeColourAndOutside) {
    struct Case {
        ColouringMode mode;
        bool allOpaque;
        bool sameColour;
        int kind;
        int scope;
        std::int32_t colour;
    };
    // Transparent gives kind 0 with scope 0 and colour 0, and Opaque with allOpaque gives kind 1
    // with scope 1. Colour mode gives kind 3 with scope 2 and keeps the given colour whatever the
    // options are.
    const Case cases[] = {
        {ColouringMode::Transparent, false, false, 0, 0, 0},
        {ColouringMode::Opaque, true, false, 1, 1, 0},
        {ColouringMode::Colour, false, true, 3, 2, 4242},
        {ColouringMode::Colour, true, true, 3, 2, 4242},
    };
    for (const Case& c : cases) {
        ColouringOptions o;
        o.allOpaque = c.allOpaque;
        o.sameColour = c.sameColour;
        const drawing::UnClic k = MakeColouringClick(c.mode, o, 4242, {12.5, 7}, false);
        EXPECT_EQ(k.kind, c.kind);
        EXPECT_EQ(k.scope, c.scope);
        EXPECT_EQ(k.colour, c.colour);
        EXPECT_EQ(k.x, 12.5);
        EXPECT_EQ(k.y, 7);
        EXPECT_EQ(k.params[0], 0);
    }
    // With the outside flag set, the given position is ignored: the click goes to (-1, -1) with
    // params[0] at -1, which is what ClickOutsideFrame recognises.
    const drawing::UnClic out = MakeColouringClick(ColouringMode::Transparent, {}, 0, {500, 500}, true);
    EXPECT_EQ(out.x, -1);
    EXPECT_EQ(out.y, -1);
    EXPECT_EQ(out.params[0], -1);
    EXPECT_TRUE(render::ClickOutsideFrame(out));

    // A checkerboard click is a kind 3 click whose colour is the board's first colour. The second
    // colour is read back through CheckerboardSecondColour.
    const drawing::UnClic board = MakeCheckerboardClick({}, {255, 65280, 4}, {1, 2}, false);
    EXPECT_EQ(board.kind, 3);
    EXPECT_EQ(board.colour, 255);
    EXPECT_TRUE(render::IsCheckerboardClick(board));
    EXPECT_EQ(render::CheckerboardSecondColour(board), 65280);
}

TEST(ColouringClicks, RemovalWithinTwoPixelsRightAndBottomExcluded) {
    struct Case {
        double x;
        double y;
        bool removed;
    };
    // The cases fit this rule: after rounding, a click is removed when its offset from (10, 10) on
    // each axis is -2 to +1. 7.9 rounds to 8 (offset -2) and is removed, 7.4 rounds to 7 (offset
    // -3) and is kept, and 11.6 rounds to 12 (offset +2) and is kept.
    const Case cases[] = {{10, 10, true},   {8, 8, true},     {11, 11, true},
                          {12, 10, false},  {10, 12, false},  {7.9, 10, true},
                          {7.4, 10, false}, {11.4, 10, true}, {11.6, 10, false}};
    for (const Case& c : cases) {
        drawing::CalqClics clicks = {clickAt(c.x, c.y), clickAt(50, 50)};
        EXPECT_EQ(RemoveClicksNear(clicks, {10, 10}), c.removed ? 1 : 0) << c.x << "," << c.y;
        // The far click at (50, 50) is never removed, so it stays last.
        EXPECT_EQ(clicks.back().x, 50);
    }
}

// start takes the first snapshot, and record is called before each change so that undo can bring
// back the set as it was before. After both clicks are undone, the clicks match the start again.
TEST(ColouringClicks, HistoryUndoesAndRedoesClicks) {
    drawing::FichClics clicks(2);
    ClickHistory h;
    h.start(clicks);
    EXPECT_FALSE(h.canUndo());
    h.record(clicks);
    clicks[1].push_back(clickAt(1, 1));
    h.record(clicks);
    clicks[1].push_back(clickAt(2, 2));
    EXPECT_TRUE(h.changedSinceStart(clicks));

    ASSERT_TRUE(h.undo(clicks));
    EXPECT_EQ(clicks[1].size(), 1u);
    ASSERT_TRUE(h.undo(clicks));
    EXPECT_TRUE(clicks[1].empty());
    EXPECT_FALSE(h.undo(clicks));
    EXPECT_FALSE(h.changedSinceStart(clicks));
    ASSERT_TRUE(h.redo(clicks));
    EXPECT_EQ(clicks[1].size(), 1u);
    // A new click drops what could be redone.
    h.record(clicks);
    clicks[1].push_back(clickAt(3, 3));
    EXPECT_FALSE(h.canRedo());
}

drawing::DrawingDocument twoLayers() {
    drawing::DrawingDocument d = drawing::NewWindowDocument({}, "Calque", {1, 0, 0});
    d.addLayer({});
    d.clicks[0] = {clickAt(1, 1)};
    d.clicks[1] = {clickAt(2, 2), clickAt(3, 3)};
    return d;
}

// With false, only the current layer is cleared. The result tells whether anything was cleared, so
// a second call on the now empty layer returns false. With true, the other layer is cleared as
// well.
TEST(ColouringClicks, InitialiseOneOrAllLayers) {
    drawing::DrawingDocument d = twoLayers();
    d.setCurrentLayer(1);
    EXPECT_TRUE(InitialiseClicks(d, false));
    EXPECT_TRUE(d.clicks[1].empty());
    EXPECT_EQ(d.clicks[0].size(), 1u);
    EXPECT_FALSE(InitialiseClicks(d, false));
    EXPECT_TRUE(InitialiseClicks(d, true));
    EXPECT_TRUE(d.clicks[0].empty());
}

// Layer 0 is left out because it has no paths. Layer 2 is left out because its texts are shown and
// all blank. Layer 1, whose texts are not shown, and layer 3, whose text is not blank, are kept.
TEST(ColouringClicks, ModeLeavesOutLayersWithoutTracesOrWithBlankShownTexts) {
    drawing::DrawingDocument d = drawing::NewWindowDocument({}, "Calque", {1, 0, 0});
    d.addLayer({});
    d.addLayer({});
    d.addLayer({});
    drawing::Segm path;
    path.modelPoints = {{0, 0}, {0, 0}, {0, 0}};
    d.doc.layers[1].paths = {path};
    d.doc.layers[2].paths = {path};
    d.settings[2][drawing::kTextsShown] = "1"; // texts shown, all blank: left out
    path.text = "Gueules";
    d.doc.layers[3].paths = {path};
    d.settings[3][drawing::kTextsShown] = "1";
    EXPECT_EQ(ColourableLayers(d), (std::vector<int>{1, 3}));
}

// Default-constructed clicks are dropped, so only the click at (1, 1) is left.
TEST(ColouringClicks, EmptyClicksDroppedOnEntering) {
    drawing::FichClics clicks = {{drawing::UnClic{}, clickAt(1, 1), drawing::UnClic{}}};
    DropEmptyClicks(clicks);
    ASSERT_EQ(clicks[0].size(), 1u);
    EXPECT_EQ(clicks[0][0].x, 1);
}

} // namespace
