/*
 * Drives RenderRefresh over one-layer documents and reads back pixels. It covers the background
 * colour, the current layer's display style, own-colour lines scaled by the zoom, hidden layers
 * and paths, texts drawn while paths are hidden, hover highlighting, and a background image placed
 * by a width!height!x!y string. Colours held as int32 keep red in the low byte, so 0x0000FF reads
 * back as qRgb(255, 0, 0). WorkingStyle and RoleOf are checked for current, associated and other
 * layers.
 */
#include "render/refresh.h"

#include "render/bezier_draw.h"
#include "render/layer_pass.h"
#include "render/markers.h"
#include "render_fixtures.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace render;
using namespace render::testing;

namespace {

// Width of the vertical run of pixels of `colour` crossing column x around row y.
int runHeight(const QImage& image, int x, int y, QRgb colour) {
    // Grows the run up and down from row y while the pixels match; the result is 0 when row y
    // itself does not match, whatever its neighbours are.
    int top = y, bottom = y;
    while (top > 0 && image.pixel(x, top - 1) == colour) {
        --top;
    }
    while (bottom + 1 < image.height() && image.pixel(x, bottom + 1) == colour) {
        ++bottom;
    }
    return image.pixel(x, y) == colour ? bottom - top + 1 : 0;
}

drawing::DrawingDocument horizontalLine() {
    // The line runs from x 20 to x 180 at y 50, so pixel (100, 50) lies on it.
    drawing::DrawingDocument d = OneLayerDocument({StraightPath({{20, 50}, {180, 50}})});
    d.doc.layers[0].selColour = 0x0000FF; // red while current
    d.doc.layers[0].ownColour = 0xFF0000; // blue
    d.doc.layers[0].thickness = 3;
    d.doc.layers[0].s[drawing::kDisplayStyle] = "8421504\xA7"
                                                "255\xA7"
                                                "2\xA7"
                                                "1\xA7"
                                                "1";
    return d;
}

} // namespace

TEST(RenderRefresh, BackgroundAndCurrentLayerStyle) {
    drawing::DrawingDocument d = horizontalLine();
    DisplayState state;
    state.backgroundColour = 0x00FFFF; // yellow
    QImage image(200, 100, QImage::Format_RGB32);
    RenderRefresh(d, state, image);
    EXPECT_EQ(image.pixel(5, 5), qRgb(255, 255, 0));
    EXPECT_EQ(runHeight(image, 100, 50, qRgb(255, 0, 0)), 2); // the current layer's width of s7
}

TEST(RenderRefresh, OwnColourThicknessFollowsTheZoom) {
    drawing::DrawingDocument d = horizontalLine();
    d.settings[0][drawing::kOwnColourLines] = "1";
    d.view = {2, 100, 50};
    // The view becomes zoom 2 about (100, 50), and the screen points are recomputed so the drawing
    // follows the new view before rendering.
    drawing::RefreshScreenPoints(d.doc, d.view);
    QImage image(200, 100, QImage::Format_RGB32);
    RenderRefresh(d, DisplayState{}, image);
    EXPECT_EQ(runHeight(image, 100, 50, qRgb(0, 0, 255)), 6); // 3 x zoom 2
}

TEST(RenderRefresh, HiddenLayersAndHiddenPaths) {
    // Either a hidden layer or hidden paths leaves the whole 200 x 100 image white, markers
    // included, even with a marker mode set.
    for (const auto& [index, value] :
         {std::pair{drawing::kVisible, "0"}, std::pair{drawing::kPathsShown, "0"}}) {
        drawing::DrawingDocument d = horizontalLine();
        d.settings[0][index] = value;
        QImage image(200, 100, QImage::Format_RGB32);
        DisplayState state;
        state.markerMode = 3;
        RenderRefresh(d, state, image);
        EXPECT_EQ(CountPixels(image, qRgb(255, 255, 255)), 200 * 100) << index;
    }
}

TEST(RenderRefresh, TextsShownEvenWhenPathsAreHidden) {
    drawing::DrawingDocument d = horizontalLine();
    d.doc.layers[0].paths[0].text = "Lion";
    d.doc.layers[0].paths[0].style.fontSize = 12;
    d.settings[0][drawing::kPathsShown] = "0";
    d.settings[0][drawing::kTextsShown] = "1";
    QImage image(200, 100, QImage::Format_RGB32);
    RenderRefresh(d, DisplayState{}, image);
    EXPECT_GT(CountPixels(image, qRgb(0, 0, 0)), 20);
    // The path is read after rendering because RenderRefresh stores the text layout in it: a
    // length of 180 - 20 = 160 and a measured height.
    const drawing::Segm& path = d.doc.layers[0].paths[0];
    EXPECT_EQ(path.totalLength, 160); // laid out from the screen points
    EXPECT_GT(path.style.measuredHeight, 8);
}

TEST(RenderRefresh, HoverHighlightsSegmentOrPath) {
    drawing::DrawingDocument d = OneLayerDocument({StraightPath({{20, 50}, {100, 50}, {180, 50}})});
    d.doc.layers[0].selColour = 0; // black
    DisplayState state;
    state.markerMode = 3;
    state.hoverPath = 0;
    // Pixel x 60 lies on the first segment and x 140 on the second; with hoverSegment 2, only the
    // second turns lime.
    state.hoverSegment = 2;
    state.hoverWholePath = false;
    QImage image(200, 100, QImage::Format_RGB32);
    RenderRefresh(d, state, image);
    EXPECT_EQ(image.pixel(60, 50), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(140, 50), qRgb(0, 255, 0));
    state.hoverWholePath = true;
    RenderRefresh(d, state, image);
    EXPECT_EQ(image.pixel(60, 50), qRgb(0, 255, 0));
    d.doc.layers[0].selColour = kLime;
    RenderRefresh(d, state, image);
    EXPECT_EQ(image.pixel(60, 50), qRgb(255, 0, 0)); // red when the line itself is lime
}

TEST(RenderRefresh, BackgroundImagePlacementAndVanishedFile) {
    // The string reads width!height!x!y, and all zeros gives no placement. At zoom 2 about (100,
    // 50): x = (10 - 100) x 2 + 100 = -80, y = (20 - 50) x 2 + 50 = -10, size 200 x 100.
    EXPECT_EQ(BackgroundPlacement("0!0!0!0", {1, 0, 0}), std::nullopt);
    EXPECT_EQ(BackgroundPlacement("100!50!10!20", {2, 100, 50}), (ImagePlacement{-80, -10, 200, 100}));
    drawing::DrawingDocument d = horizontalLine();
    d.doc.layers[0].s[drawing::kBackgroundImage] = "/nonexistent/fond.bmp";
    d.doc.layers[0].s[drawing::kImagePlacement] = "100!50!0!0";
    DisplayState state;
    state.showBackgroundImage = true;
    QImage image(200, 100, QImage::Format_RGB32);
    RenderRefresh(d, state, image); // no image, no error
    EXPECT_EQ(image.pixel(5, 5), qRgb(255, 255, 255));
}

TEST(RenderRefresh, BackgroundImageIsStretchedToItsPlacement) {
    const QString file = QDir::tempPath() + "/render_refresh_background.bmp";
    QImage picture(10, 10, QImage::Format_RGB32);
    picture.fill(qRgb(0, 128, 0));
    ASSERT_TRUE(picture.save(file, "BMP"));
    drawing::DrawingDocument d = horizontalLine();
    d.doc.layers[0].s[drawing::kBackgroundImage] = file.toStdString();
    // The 10 x 10 picture is stretched to 30 x 20 at (10, 10), so it covers columns 10..39 and
    // rows 10..29; column 40 is already background.
    d.doc.layers[0].s[drawing::kImagePlacement] = "30!20!10!10";
    DisplayState state;
    state.showBackgroundImage = true;
    QImage image(200, 100, QImage::Format_RGB32);
    RenderRefresh(d, state, image);
    EXPECT_EQ(image.pixel(10, 10), qRgb(0, 128, 0));
    EXPECT_EQ(image.pixel(39, 29), qRgb(0, 128, 0));
    EXPECT_EQ(image.pixel(40, 29), qRgb(255, 255, 255));
    // EXPECT failures do not return early, so the file is removed whenever it was saved.
    QFile::remove(file);
}

TEST(WorkingStyle, CurrentAssociatedAndOtherLayers) {
    drawing::DrawingDocument d = horizontalLine();
    d.addLayer({});
    d.addLayer({});
    d.setCurrentLayer(0);
    DisplayState state;
    state.associatedLayers = {0, 1};
    // The three roles give different styles: the current layer is drawn 2 wide, while associated
    // and other layers are drawn 1 wide, each in a different colour.
    EXPECT_EQ(WorkingStyle(d, 0, state), (LineStyle{0x0000FF, 2}));
    EXPECT_EQ(WorkingStyle(d, 1, state), (LineStyle{255, 1}));
    EXPECT_EQ(WorkingStyle(d, 2, state), (LineStyle{8421504, 1}));
    state.associatedLayers = {1}; // a list of one counts for nothing
    EXPECT_EQ(RoleOf(d, 1, state), LayerRole::Other);
}
