/*
 * Tests copying the current layer into a LayerClipboard and pasting it into another drawing. The
 * pasted layer keeps its paths, text, thickness, settings and clicks. It gets screen points from
 * the target's view, a name made unique in the target and a group of its own. Pasting leaves the
 * clipboard filled, so each paste adds another copy.
 */
#include "editor/core/layers/layer_clipboard.h"
#include "layer_fixtures.h"

using namespace editor;
using namespace editor::testing;

namespace {

TEST(LayerClipboard, PastingAnEmptyClipboardDoesNothing) {
    drawing::DrawingDocument d = Layers(2);
    const LayerClipboard clipboard;
    EXPECT_FALSE(clipboard.paste(d).changed);
    EXPECT_EQ(d.layerCount(), 2);
}

TEST(LayerClipboard, CarriesALayerToAnotherWindow) {
    drawing::DrawingDocument source = Layers(3);
    source.doc.layers[1].paths[0].text = "Azur";
    source.doc.layers[1].paths[0].modelPoints[4] = {27.125, -3.5};
    source.doc.layers[1].thickness = 7;
    Set(source, 1, drawing::kTextsShown, "1");
    source.clicks[1].push_back(Click(12.5, 7.25, 65280));
    // The copied layer is grouped in the source, yet the paste still puts it alone, as the list 1
    // below shows.
    Group(source, {1, 2});
    source.setCurrentLayer(1);
    LayerClipboard clipboard;
    clipboard.copy(source);
    ASSERT_FALSE(clipboard.empty());

    // The target is zoomed: screen points follow its view.
    drawing::DrawingDocument target = Layers(2);
    target.view = {2, 400, 300};
    Set(target, 0, drawing::kName, "Calque 2");
    Set(target, 1, drawing::kName, "Fond");
    Group(target, {0, 1});
    target.setCurrentLayer(0);
    // With layer 0 current, the copy goes in at index 1 and becomes current. The target's group
    // {0, 1} is renumbered to {0, 2} around it. The copy's name Calque 2 clashes with layer 0, so
    // it becomes Calque 2 (1).
    const LayerResult r = clipboard.paste(target);
    EXPECT_EQ(r.operation, 74);
    ASSERT_EQ(target.layerCount(), 3);
    EXPECT_EQ(target.currentLayer(), 1);
    EXPECT_EQ(Names(target), (std::vector<std::string>{"Calque 2", "Calque 2 (1)", "Fond"}));
    EXPECT_EQ(Lists(target), (std::vector<std::string>{"0!2", "1", "0!2"}));

    const drawing::Segm& pasted = target.doc.layers[1].paths[0];
    const drawing::Segm& copied = source.doc.layers[1].paths[0];
    EXPECT_EQ(pasted.modelPoints, copied.modelPoints);
    EXPECT_EQ(pasted.text, "Azur");
    // Model points are copied as they are, while screen points are recomputed through the target's
    // view rather than the source's.
    EXPECT_EQ(pasted.screenPoints[4], target.view.toScreen({27.125, -3.5}));
    EXPECT_EQ(target.doc.layers[1].thickness, 7);
    EXPECT_EQ(target.settings[1][drawing::kTextsShown], "1");
    EXPECT_EQ(target.clicks[1], source.clicks[1]);
    ExpectConsistent(target);

    // The clipboard stays: a second paste gives a second copy.
    clipboard.paste(target);
    // With Calque 2 and Calque 2 (1) both taken, the second copy's name takes the number 2.
    EXPECT_EQ(target.settings[2][drawing::kName], "Calque 2 (2)");
    ExpectConsistent(target);
}

} // namespace
