#include "editor/core/preferences/layer_preferences.h"

#include "drawing/layer_settings.h"

#include <gtest/gtest.h>

namespace editor {
namespace {

Preferences NewFilePreferences() {
    return StartPreferences("/base", "");
}

// A new file's values reach the first layer of a new drawing: the preview
// line's thickness 3 and colour, "V", the work area, and the display style
// of "G", "F" and the status bar's widths.
TEST(LayerPreferences, NewDrawingTakesTheNewFileValues) {
    const drawing::DrawingDocument d = drawing::NewWindowDocument(
        NewLayerPreferences(NewFilePreferences(), {2, 1, 4}), "Calque", drawing::ViewTransform{});
    const drawing::Calq& layer = d.doc.layers.front();
    EXPECT_EQ(layer.thickness, 3);
    EXPECT_EQ(layer.selColour, 5592405);
    EXPECT_EQ(layer.background, 16777215);
    EXPECT_EQ(layer.ownColour, 0);
    EXPECT_EQ(layer.s[drawing::kDisplayStyle], "12566463\xA7"
                                               "5570730\xA7"
                                               "2\xA7"
                                               "4\xA7"
                                               "1");
}

TEST(LayerPreferences, ChangedValuesAndWidthsBelowOne) {
    Preferences prefs = NewFilePreferences();
    prefs.previewIndex = 11; // the last item: 20
    prefs.currentColour = 1776411;
    prefs.workAreaColour = 123;
    prefs.previewColour = 255;
    prefs.otherColour = 40349;
    prefs.associatedColour = 33023;
    const drawing::LayerPreferences layer = NewLayerPreferences(prefs, {0, -3, 7});
    EXPECT_EQ(layer.previewThickness, 20);
    EXPECT_EQ(layer.selectedLineColour, 1776411);
    EXPECT_EQ(layer.backgroundColour, 123);
    EXPECT_EQ(layer.previewLineColour, 255);
    EXPECT_EQ(layer.style.otherLayersColour, 40349);
    EXPECT_EQ(layer.style.associatedLayersColour, 33023);
    EXPECT_EQ(layer.currentWidth, 1);
    EXPECT_EQ(layer.associatedWidth, 1);
    EXPECT_EQ(layer.otherWidth, 7);
}

// A drawing read without a display style takes the two preference colours.
TEST(LayerPreferences, ReadLayerWithoutDisplayStyleTakesThePreferenceColours) {
    Preferences prefs = NewFilePreferences();
    prefs.otherColour = 40349;
    prefs.associatedColour = 33023;
    drawing::DrawingDocument d;
    drawing::ReadResult read;
    read.doc.layers.emplace_back();
    read.doc.layers.back().s[drawing::kDisplayStyle] = "0";
    d.take(std::move(read), drawing::TakeMode::OwnDrawing, NewLayerPreferences(prefs, {}), {});
    EXPECT_EQ(d.doc.layers.front().s[drawing::kDisplayStyle], "40349\xA7"
                                                              "33023\xA7"
                                                              "1\xA7"
                                                              "1\xA7"
                                                              "1");
}

} // namespace
} // namespace editor
