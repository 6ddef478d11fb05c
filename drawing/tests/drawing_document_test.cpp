/*
 * Tests the window document end to end: creating and renaming layers, refusing and building the
 * saved text, reading it back at the same or another zoom, and merging read drawings by
 * replacement or by appending. Saved text is checked by reading it with ReadDocumentText, raw or
 * placed at the window's view centre, and splitting the settings back out of s2.
 */
#include "drawing/clicks_text.h"
#include "drawing/drawing_document.h"
#include "drawing/vtg_writer.h"
#include "test_drawings.h"

#include <gtest/gtest.h>

using namespace drawing;
using drawing::testing::Fixture;
using drawing::testing::MakePath;
using drawing::testing::SampleDocument;

namespace {

// Zoom 1 with centre (400, 300); the layer offsets in the save test are taken against this centre.
const ViewTransform kWindow{1, 400, 300};

// Places a read drawing at the view's centre, as opening it in that window would.
ReadOptions openedIn(const ViewTransform& view) {
    ReadOptions o;
    o.placement = {view.cx, view.cy};
    o.view = view;
    return o;
}

// Comma decimals, so the expected offsets below read "-205,000".
SaveOptions saveOptions() {
    SaveOptions o;
    o.freeTexts = {"un", "deux", "trois"};
    o.decimalSeparator = ',';
    return o;
}

// No fileExists callback, so any background image is cleared on taking; the document starts with
// no layers, so layer 0 becomes current.
DrawingDocument reopen(const std::string& text, const ViewTransform& view) {
    DrawingDocument d;
    d.view = view;
    d.take(ReadDocumentText(text, openedIn(view)), TakeMode::OwnDrawing, {}, nullptr);
    return d;
}

const auto noFiles = [](const std::string&) { return false; };

} // namespace

TEST(DrawingDocument, NewWindowAndNewLayers) {
    LayerPreferences prefs;
    prefs.previewThickness = 2;
    prefs.selectedLineColour = 255;
    // Colours 111 and 222 plus currentWidth 3 make up the first layer's display style.
    prefs.style = {111, 222};
    prefs.currentWidth = 3;
    DrawingDocument d = NewWindowDocument(prefs, "Calque", kWindow);
    ASSERT_EQ(d.layerCount(), 1);
    EXPECT_EQ(d.settings[0][kName], "Calque");
    EXPECT_EQ(d.currentLayer(), 0);
    EXPECT_EQ(d.doc.layers[0].s[kDisplayStyle], Fixture("111`222`3`1`1"));
    EXPECT_EQ(d.doc.layers[0].thickness, 2);
    EXPECT_EQ(d.doc.layers[0].selColour, 255);
    EXPECT_EQ(d.doc.layers[0].stateMark, "--");

    // A distinct style on layer 0 shows that the next layer copies the current layer's style, not
    // the preferences.
    d.doc.layers[0].s[kDisplayStyle] = Fixture("1`2`3`4`5");
    EXPECT_EQ(d.addLayer(prefs), 1);
    EXPECT_EQ(d.currentLayer(), 1);
    EXPECT_EQ(d.settings[1], NewLayerSettings(1));
    EXPECT_EQ(d.doc.layers[1].s[kSettingsText], JoinSt20(NewLayerSettings(1)));
    EXPECT_EQ(d.doc.layers[1].s[kDisplayStyle], Fixture("1`2`3`4`5")); // copied from the current layer
    EXPECT_EQ(d.doc.layers[1].s[kImagePlacement], "0!0!0!0");
    EXPECT_EQ(d.clicks.size(), 2u);

    // Layer 0 already holds "Calque".
    d.renameLayer(1, "Calque");
    EXPECT_EQ(d.settings[1][kName], "Calque (1)");
    d.addLayer(prefs);
    // "Calque" and "Calque (1)" are both taken, so the counter goes on to 2.
    d.renameLayer(2, "Calque");
    EXPECT_EQ(d.settings[2][kName], "Calque (2)");
    d.renameLayer(2, "Calque (2)"); // its own name is no clash
    EXPECT_EQ(d.settings[2][kName], "Calque (2)");
}

// NewWindowDocument's only layer has no path, so no text is built.
TEST(DrawingDocument, SaveRefusedWhenTheFirstLayerHasNoPath) {
    DrawingDocument d = NewWindowDocument({}, "Calque", kWindow);
    EXPECT_EQ(d.saveText(saveOptions()).status, SaveStatus::NoPathInFirstLayer);
}

TEST(DrawingDocument, SaveComputesTheFrameShiftAndOffsets) {
    const DrawingDocument d = SampleDocument(kWindow);
    const SaveText saved = d.saveText(saveOptions());
    ASSERT_EQ(saved.status, SaveStatus::Ok);
    const ReadResult r = ReadDocumentText(saved.text, ReadOptions{.raw = true, .placement = {}, .view = {}});
    ASSERT_EQ(r.doc.layers.size(), 2u);
    // Screen frame: x 90..300, y 96..320; centre (195, 208); model centre the same at zoom 1.
    for (const Calq& layer : r.doc.layers) {
        const St20 st = SplitSt20(layer.s[kSettingsText]);
        EXPECT_EQ(st[kDrawingSize], "210!224!-105!-112");
        EXPECT_EQ(st[kSavedFrame], "210!224!-105!-112");
        EXPECT_EQ(st[kCentreDifference], "0!0");
        EXPECT_EQ(layer.s[kLayerOffset], Fixture("-205,000`-92,000"));
    }
    // The point (100, 100) is stored relative to the frame centre (195, 208).
    EXPECT_EQ(r.doc.layers[0].paths[0].modelPoints[1], (PointF{100 - 195, 100 - 208}));
    EXPECT_EQ(r.doc.strings[0], "-1");
    EXPECT_EQ(r.doc.strings[2], "deux");
    // The window's own document is untouched.
    EXPECT_EQ(d.doc.layers[0].paths[0].modelPoints[1], (PointF{100, 100}));
    // Still the "0" of NewLayerSettings: saveText changed only its copy.
    EXPECT_EQ(d.settings[0][kDrawingSize], "0");
}

// A 7 by 5 frame shows the two ways an odd half-size is taken.
TEST(DrawingDocument, OddFrameSizesUseDivAndRoundingAsWritten) {
    DrawingDocument d = NewWindowDocument({}, "Calque", kWindow);
    // Width 7 and height 5 screen pixels.
    d.doc.layers[0].paths.push_back(MakePath({{0, 0}, {7, 5}}, kWindow));
    const ReadResult r = ReadDocumentText(d.saveText(saveOptions()).text, {});
    const St20 st = SplitSt20(r.doc.layers[0].s[kSettingsText]);
    EXPECT_EQ(st[kDrawingSize], "7!5!-3!-2");
    EXPECT_EQ(st[kSavedFrame], "7!5!-4!-2"); // round(3.5) = 4, round(2.5) = 2
}

TEST(DrawingDocument, WrittenAndReadBackGivesTheSameModel) {
    const DrawingDocument original = SampleDocument(kWindow);
    // Written and taken back through the same view, so model points and the screen cache must both
    // match path for path.
    const DrawingDocument back = reopen(original.saveText(saveOptions()).text, kWindow);
    ASSERT_EQ(back.layerCount(), 2);
    for (int i = 0; i < 2; ++i) {
        const Tracet& a = original.doc.layers[i].paths;
        const Tracet& b = back.doc.layers[i].paths;
        ASSERT_EQ(a.size(), b.size());
        for (size_t p = 0; p < a.size(); ++p) {
            EXPECT_EQ(b[p].modelPoints, a[p].modelPoints);
            EXPECT_EQ(b[p].screenPoints, a[p].screenPoints);
            EXPECT_EQ(b[p].segmentLengths, a[p].segmentLengths);
            EXPECT_EQ(b[p].m, a[p].m);
            EXPECT_EQ(b[p].closed, a[p].closed);
            if (!a[p].text.empty()) {
                EXPECT_EQ(b[p].name, a[p].name);
                EXPECT_EQ(b[p].text, a[p].text);
                EXPECT_EQ(b[p].style, a[p].style);
            } else {
                EXPECT_EQ(b[p].name, ""); // a path without text loses its name
                EXPECT_EQ(b[p].style, Pol{});
            }
        }
        EXPECT_EQ(back.settings[i][kName], original.settings[i][kName]);
        EXPECT_EQ(back.doc.layers[i].thickness, original.doc.layers[i].thickness);
        EXPECT_EQ(back.doc.layers[i].ownColour, original.doc.layers[i].ownColour);
        EXPECT_EQ(back.doc.layers[i].s[kDisplayStyle], original.doc.layers[i].s[kDisplayStyle]);
    }
    EXPECT_EQ(back.clicks, original.clicks);
    EXPECT_EQ(back.doc.strings[1], "un");
    EXPECT_EQ(back.doc.strings[3], "trois");
    // The reopened document started empty, so take makes layer 0 current.
    EXPECT_EQ(back.currentLayer(), 0);
}

TEST(DrawingDocument, SavedAtZoomTwoAndReadAtZoomOneKeepsModelCoordinates) {
    const ViewTransform zoomed{2, 400, 300};
    const DrawingDocument original = SampleDocument(zoomed);
    const DrawingDocument back = reopen(original.saveText(saveOptions()).text, kWindow);
    for (int i = 0; i < 2; ++i) {
        for (size_t p = 0; p < original.doc.layers[i].paths.size(); ++p) {
            const Segm& a = original.doc.layers[i].paths[p];
            const Segm& b = back.doc.layers[i].paths[p];
            // Model points must survive the change of zoom; the screen cache, taken at zoom 2
            // before and 1 after, must differ.
            EXPECT_EQ(b.modelPoints, a.modelPoints);
            EXPECT_NE(b.screenPoints, a.screenPoints);
        }
    }
}

TEST(DrawingDocument, SingleLayerIntoAnEmptyCurrentLayerReplacesIt) {
    DrawingDocument source = NewWindowDocument({}, "Motif", kWindow);
    source.doc.layers[0].paths.push_back(MakePath({{10, 10}, {20, 20}}, kWindow));
    source.doc.layers[0].thickness = 9;
    const std::string text = source.saveText(saveOptions()).text;

    DrawingDocument target = NewWindowDocument({}, "Calque", kWindow);
    target.addLayer({}); // current layer 1, empty
    // The target's current layer 1 is empty and the text holds one layer, so take rewrites layer 1
    // instead of appending.
    target.take(ReadDocumentText(text, openedIn(kWindow)), TakeMode::Addition, {}, noFiles);
    ASSERT_EQ(target.layerCount(), 2);
    EXPECT_EQ(target.doc.layers[1].paths.size(), 1u);
    EXPECT_EQ(target.doc.layers[1].thickness, 9);
    EXPECT_EQ(target.settings[1][kName], "Motif");
    // Source association "0" shifted by 1 - 0 gives "1", which is also the layer's own index.
    EXPECT_EQ(target.settings[1][kAssociation], "1");
    EXPECT_EQ(target.currentLayer(), 1);
    EXPECT_EQ(target.doc.strings[1], ""); // an addition does not take the document strings
}

TEST(DrawingDocument, LayersAppendedWithRenumberedAssociationsAndUniqueNames) {
    DrawingDocument source = SampleDocument(kWindow);
    source.settings[0][kAssociation] = "0!1";
    source.settings[1][kAssociation] = "0!1";
    source.settings[1][kName] = "Calque 2";
    // noFiles reports this path missing, so it and its placement are cleared on taking.
    source.doc.layers[0].s[kBackgroundImage] = "/nulle/part/fond.png";
    source.doc.layers[0].s[kImagePlacement] = "10!10!0!0";
    const std::string text = source.saveText(saveOptions()).text;

    DrawingDocument target = SampleDocument(kWindow);
    // Two existing layers make the offset 2, so "0!1" becomes "2!3"; names the target already
    // holds get " (1)".
    target.take(ReadDocumentText(text, openedIn(kWindow)), TakeMode::Addition, {}, noFiles);
    ASSERT_EQ(target.layerCount(), 4);
    EXPECT_EQ(target.settings.size(), 4u);
    EXPECT_EQ(target.clicks.size(), 4u);
    EXPECT_EQ(target.settings[2][kAssociation], "2!3");
    EXPECT_EQ(target.settings[3][kAssociation], "2!3");
    EXPECT_EQ(target.settings[2][kName], "Calque (1)");
    EXPECT_EQ(target.settings[3][kName], "Calque 2 (1)");
    EXPECT_EQ(target.doc.layers[2].s[kBackgroundImage], ""); // the file has vanished
    EXPECT_EQ(target.doc.layers[2].s[kImagePlacement], "0!0!0!0");
    // Clicks travel with their layers into slots 2 and 3.
    EXPECT_EQ(target.clicks[2].size(), 1u);
    EXPECT_TRUE(target.clicks[3].empty());
}

TEST(DrawingDocument, LayerWithoutSettingsListGetsFreshOnes) {
    DrawingDocument target = NewWindowDocument({}, "Calque", kWindow);
    target.doc.layers[0].paths.push_back(MakePath({{1, 1}}, kWindow));
    const std::string text = Fixture("8<1|0|0|0|100%***3|0|0|0|{}|{(1|1)(1|1)(1|1)}~><1|0|0|0|100%>#-1");
    // The layers read from this text get fresh NewLayerSettings for indices 1 and 2, as a settings
    // text without "!" does, and a display style normalised from the default preferences.
    target.take(ReadDocumentText(text, openedIn(kWindow)), TakeMode::Addition, {}, noFiles);
    ASSERT_EQ(target.layerCount(), 3);
    EXPECT_EQ(target.settings[1], NewLayerSettings(1));
    EXPECT_EQ(target.settings[2], NewLayerSettings(2));
    EXPECT_EQ(target.doc.layers[1].s[kDisplayStyle], Fixture("8421504`255`1`1`1"));
}

TEST(DrawingDocument, ColouringFramesOnlyForLayersWithCaches) {
    DrawingDocument d = SampleDocument(kWindow);
    // Layers 0 and 2 are marked as having caches; layer 1 keeps "--" and is skipped.
    d.doc.layers[0].stateMark = "ok";
    d.addLayer({});
    d.doc.layers[2].paths.push_back(MakePath({{5, 5}}, kWindow));
    d.doc.layers[2].stateMark = "ok";
    SaveOptions options = saveOptions();
    options.colouringFrame = [](const Calq&, int index) {
        return index == 0 ? RectValues{100, 50, 10, 20} : RectValues{30, 30, 0, 60};
    };
    const ReadResult r = ReadDocumentText(d.saveText(options).text, {});
    const St20 first = SplitSt20(r.doc.layers[0].s[kSettingsText]);
    const St20 second = SplitSt20(r.doc.layers[1].s[kSettingsText]);
    const St20 third = SplitSt20(r.doc.layers[2].s[kSettingsText]);
    EXPECT_EQ(first[kColouringFrame], "100!50!10!20");
    EXPECT_EQ(third[kColouringFrame], "30!30!0!60");
    // Union of {100,50,10,20} and {30,30,0,60}: left 0, top 20, right 110, bottom 90.
    EXPECT_EQ(first[kDrawingFrame], "110!70!0!20");
    EXPECT_EQ(third[kDrawingFrame], "110!70!0!20");
    // The skipped layer keeps its stored "0" values.
    EXPECT_EQ(second[kColouringFrame], "0");
    EXPECT_EQ(second[kDrawingFrame], "0");
}
