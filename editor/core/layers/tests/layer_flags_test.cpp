/*
 * Tests the per-layer flag and style setters: the texts and traces boxes, visibility, own-colour
 * lines, trace thickness and colour, and the background colour written to every layer. Each setter
 * returns a LayerResult whose operation code the tests check. The tables cover the rule that texts
 * and traces are never both hidden, and the clamping of thickness.
 */
#include "editor/core/layers/layer_flags.h"
#include "layer_fixtures.h"

using namespace editor;
using namespace editor::testing;

namespace {

enum class Box { Texts, Traces };

// One row: the box changed, its new state, both boxes before, and both boxes expected after.
struct ShownCase {
    Box box;
    bool shown;
    bool textsBefore;
    bool tracesBefore;
    bool textsAfter;
    bool tracesAfter;
};

class TextsAndTraces : public ::testing::TestWithParam<ShownCase> {};

TEST_P(TextsAndTraces, AreNeverBothHidden) {
    const ShownCase& c = GetParam();
    drawing::DrawingDocument d = Layers(1);
    Set(d, 0, drawing::kTextsShown, c.textsBefore ? "1" : "0");
    Set(d, 0, drawing::kPathsShown, c.tracesBefore ? "1" : "0");
    const LayerResult r = c.box == Box::Texts ? SetTextsShown(d, 0, c.shown) : SetPathsShown(d, 0, c.shown);
    EXPECT_EQ(r.operation, c.box == Box::Texts ? 76 : 77);
    const LayerBoxes boxes = BoxesOf(d, 0);
    EXPECT_EQ(boxes.textsShown, c.textsAfter);
    EXPECT_EQ(boxes.pathsShown, c.tracesAfter);
    ExpectConsistent(d);
}

// Hiding one box while the other is already hidden turns the other back on, as in the first and
// fourth rows; otherwise only the changed box moves.
INSTANTIATE_TEST_SUITE_P(
    Table, TextsAndTraces,
    ::testing::Values(ShownCase{Box::Texts, false, true, false, false, true}, // traces shown again
                      ShownCase{Box::Texts, false, true, true, false, true},
                      ShownCase{Box::Texts, true, false, true, true, true},
                      ShownCase{Box::Traces, false, false, true, true, false}, // texts shown again
                      ShownCase{Box::Traces, false, true, true, true, false},
                      ShownCase{Box::Traces, true, true, false, true, true}));

TEST(LayerFlags, AHiddenLayerRegistersNoStepForWhatItShows) {
    drawing::DrawingDocument d = Layers(2);
    // Hiding layer 1 first makes each of the following setters on it report operation 0.
    EXPECT_EQ(SetLayerVisible(d, 1, false).operation, 69);
    EXPECT_EQ(d.settings[1][drawing::kVisible], "0");
    EXPECT_EQ(SetOwnColourLines(d, 1, true).operation, 0);
    EXPECT_EQ(SetTextsShown(d, 1, true).operation, 0);
    EXPECT_EQ(SetTraceThickness(d, 1, 4).operation, 0);
    EXPECT_EQ(SetTraceColour(d, 1, 255).operation, 0);
    // Yet each change is made.
    EXPECT_EQ(d.settings[1][drawing::kOwnColourLines], "1");
    EXPECT_EQ(d.doc.layers[1].thickness, 4);
    EXPECT_EQ(d.doc.layers[1].ownColour, 255);
    // A visible layer registers them.
    EXPECT_EQ(SetOwnColourLines(d, 0, true).operation, 78);
    EXPECT_EQ(SetTraceThickness(d, 0, 4).operation, 34);
    EXPECT_EQ(SetTraceColour(d, 0, 255).operation, 75);
    ExpectConsistent(d);
}

class Thickness : public ::testing::TestWithParam<std::pair<int, int>> {};

TEST_P(Thickness, StaysWithinOneTo999) {
    drawing::DrawingDocument d = Layers(1);
    SetTraceThickness(d, 0, GetParam().first);
    EXPECT_EQ(d.doc.layers[0].thickness, GetParam().second);
}

// Thickness is clamped to 1..999: 0 and -5 become 1 and 1000 becomes 999, while values inside the
// range stay as given.
INSTANTIATE_TEST_SUITE_P(Table, Thickness,
                         ::testing::Values(std::pair{0, 1}, std::pair{-5, 1}, std::pair{1, 1},
                                           std::pair{37, 37}, std::pair{999, 999}, std::pair{1000, 999}));

TEST(LayerFlags, BackgroundColourGoesToEveryLayer) {
    drawing::DrawingDocument d = Layers(3);
    // The background colour takes no layer argument and is written to each layer record.
    EXPECT_EQ(SetBackgroundColour(d, 16711680).operation, 33);
    for (const drawing::Calq& layer : d.doc.layers) {
        EXPECT_EQ(layer.background, 16711680);
    }
}

TEST(LayerFlags, ALayerOutsideTheDrawingChangesNothing) {
    drawing::DrawingDocument d = Layers(1);
    EXPECT_FALSE(SetLayerVisible(d, 1, false).changed);
    EXPECT_FALSE(SetTextsShown(d, -1, false).changed);
    // BoxesOf on an index past the last layer reads as not visible instead of failing.
    EXPECT_EQ(BoxesOf(d, 3).visible, false);
}

} // namespace
