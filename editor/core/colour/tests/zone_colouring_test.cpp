// The page's clicks replayed by the layer colouring: a plain colour, the
// outside made transparent, the checkerboard, and a removed click.
#include "editor/core/colour/colouring_clicks.h"

#include "drawing/clicks_text.h"
#include "render/colouring.h"

#include <gtest/gtest.h>

using namespace editor;

namespace {

// A closed square path (handles on their anchors) from (left, top).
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

struct Fixture {
    drawing::Calq layer;
    render::ColouringRequest request;
    Fixture() {
        layer.paths = {square(10, 10, 40)};
        request.geometry.frame = {40, 40, 10, 10};
        request.geometry.margin = 25;
    }
    render::LayerColouring build(const drawing::CalqClics& clicks) const {
        return render::BuildLayerColouring(layer, clicks, request);
    }
};

QRgb colourAt(const render::LayerColouring& c, double x, double y) {
    const drawing::PointI p = c.geometry.pixelOf({x, y});
    return c.colour.pixel(p.x, p.y) & 0xFFFFFF;
}
int maskAt(const render::LayerColouring& c, double x, double y) {
    const drawing::PointI p = c.geometry.pixelOf({x, y});
    return c.mask.constScanLine(p.y)[p.x];
}

TEST(ZoneColouring, PageClicksColourAZoneAndMakeTheOutsideTransparent) {
    const Fixture f;
    drawing::CalqClics clicks;
    // Offsets are from the frame's top-left (10, 10): the square's middle.
    clicks.push_back(MakeColouringClick(ColouringMode::Colour, {}, 255, {20, 20}, false));
    clicks.push_back(MakeColouringClick(ColouringMode::Transparent, {}, 0, {0, 0}, true));
    const render::LayerColouring c = f.build(clicks);
    ASSERT_TRUE(c.valid());
    EXPECT_EQ(colourAt(c, 30, 30), qRgb(255, 0, 0) & 0xFFFFFF);
    EXPECT_EQ(maskAt(c, 30, 30), render::kMaskOpaque);
    EXPECT_EQ(maskAt(c, 0, 0), render::kMaskTransparent);

    // Removing the colour click under the pointer gives the zone its white back.
    EXPECT_EQ(RemoveClicksNear(clicks, {21, 19}), 1);
    EXPECT_EQ(colourAt(f.build(clicks), 30, 30), 0xFFFFFFu);
}

TEST(ZoneColouring, CheckerboardPaintsItsCellsOnlyInTheZone) {
    const Fixture f;
    const Checkerboard board{255, 16711680, 4}; // red and blue cells of 4 drawing pixels
    const drawing::CalqClics clicks = {MakeCheckerboardClick({}, board, {20, 20}, false)};
    const render::LayerColouring c = f.build(clicks);
    ASSERT_TRUE(c.valid());
    const QRgb red = qRgb(255, 0, 0) & 0xFFFFFF;
    const QRgb blue = qRgb(0, 0, 255) & 0xFFFFFF;
    // Cells count from the bitmap's top-left; drawing point (x, y) is pixel
    // (x + 15, y + 15) here (margin 25, frame left/top 10).
    const QRgb a = colourAt(c, 25, 25); // pixel 40, 40: cell (10, 10)
    const QRgb b = colourAt(c, 29, 25); // pixel 44, 40: cell (11, 10)
    EXPECT_EQ(a, red);
    EXPECT_EQ(b, blue);
    EXPECT_EQ(colourAt(c, 29, 29), red);
    // Nothing leaks out of the square, and no marker word is left.
    EXPECT_EQ(colourAt(c, 5, 5), 0xFFFFFFu);
    for (int y = 0; y < c.colour.height(); ++y) {
        const auto* line = reinterpret_cast<const std::uint32_t*>(c.colour.constScanLine(y));
        for (int x = 0; x < c.colour.width(); ++x) {
            ASSERT_EQ(line[x] >> 24, 0xFFu) << x << "," << y;
        }
    }
    // A reader that knows no pattern sees a plain colour click in the first colour.
    drawing::UnClic plain = clicks[0];
    plain.name.clear();
    EXPECT_EQ(colourAt(f.build({plain}), 25, 25), red);
}

TEST(ZoneColouring, CheckerboardClickKeepsItsPatternThroughTheClicksText) {
    const drawing::CalqClics clicks = {MakeCheckerboardClick({}, {255, 16777215, 6}, {20.5, 20}, false)};
    const drawing::CalqClics back = drawing::ReadClicksText(drawing::WriteClicksText(clicks, ','));
    ASSERT_EQ(back.size(), 1u);
    EXPECT_TRUE(render::IsCheckerboardClick(back[0]));
    EXPECT_EQ(back[0].params[1], 6);
    EXPECT_EQ(render::CheckerboardSecondColour(back[0]), 16777215);
    EXPECT_EQ(back[0].colour, 255);
}

} // namespace
