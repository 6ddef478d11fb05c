// The colouring mode's pictures over the window: click offsets from screen
// points, the pictures laid where the layers are, other layers hidden.
#include "editor/core/colour/colouring_scene.h"

#include <gtest/gtest.h>

using namespace editor;

namespace {

drawing::Segm square(double left, double top, double side) {
    drawing::Segm path;
    const double xs[] = {left, left + side, left + side, left, left};
    const double ys[] = {top, top, top + side, top + side, top};
    for (int a = 0; a < 5; ++a) {
        for (int h = 0; h < 3; ++h) {
            path.modelPoints.push_back({xs[a], ys[a]});
        }
    }
    path.m = 4;
    path.closed = 1;
    return path;
}

// Two layers: a square (100,100)-(140,140) and one (200,100)-(240,140);
// the window shows them at zoom 2 about (150, 150).
drawing::DrawingDocument twoSquares() {
    drawing::DrawingDocument d = drawing::NewWindowDocument({}, "Calque", {2, 150, 150});
    d.addLayer({});
    d.doc.layers[0].paths = {square(100, 100, 40)};
    d.doc.layers[1].paths = {square(200, 100, 40)};
    drawing::RefreshScreenPoints(d.doc, d.view);
    return d;
}

TEST(ColouringScene, OffsetsFromScreenPoints) {
    drawing::DrawingDocument d = twoSquares();
    ColouringScene scene;
    scene.enter(d);
    ASSERT_TRUE(scene.active());
    EXPECT_EQ(scene.layers(), (std::vector<int>{0, 1}));
    // Frame of the drawing: (100, 100) 140 x 40. Screen (x, y) is drawing
    // ((x - 150) / 2 + 150, (y - 150) / 2 + 150).
    const auto inside = scene.clickOffset(d, {110, 110}); // drawing (130, 130)
    ASSERT_TRUE(inside);
    EXPECT_DOUBLE_EQ(inside->x, 30);
    EXPECT_DOUBLE_EQ(inside->y, 30);
    EXPECT_FALSE(scene.clickOffset(d, {40, 110}));  // drawing (95, 130): left of the frame
    EXPECT_FALSE(scene.clickOffset(d, {110, 200})); // drawing (130, 175): below it
}

TEST(ColouringScene, ComposedWhereTheLayersAreAndOthersHidden) {
    drawing::DrawingDocument d = twoSquares();
    d.setCurrentLayer(0);
    ColouringScene scene;
    scene.enter(d);
    // Colour the inside of each square.
    d.clicks[0] = {MakeColouringClick(ColouringMode::Colour, {}, 255, {20, 20}, false)};
    // The upper layer's outside is made transparent, so the lower one shows through.
    d.clicks[1] = {MakeColouringClick(ColouringMode::Colour, {}, 16711680, {120, 20}, false),
                   MakeColouringClick(ColouringMode::Transparent, {}, 0, {}, true)};
    scene.rebuildAll(d);
    QImage picture(400, 300, QImage::Format_RGB32);
    const auto at = [&](double x, double y) {
        const drawing::PointI p = d.view.toScreen({x, y});
        return picture.pixel(p.x, p.y);
    };
    picture.fill(Qt::black);
    scene.compose(d, {}, picture);
    EXPECT_EQ(at(120, 120), qRgb(255, 0, 0));
    EXPECT_EQ(at(220, 120), qRgb(0, 0, 255));
    ColouringOptions hide;
    hide.hideOthers = true;
    picture.fill(Qt::black);
    scene.compose(d, hide, picture);
    EXPECT_EQ(at(120, 120), qRgb(255, 0, 0));
    // Without the second layer, its square shows the first layer's opaque white.
    EXPECT_EQ(at(220, 120), qRgb(255, 255, 255));
}

} // namespace
