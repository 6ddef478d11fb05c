/*
 * Builds the colour, mask, outline and blank bitmaps of a layer with BuildLayerColouring and
 * checks them pixel by pixel. The fixture layer holds a closed square and an open U. A seed inside
 * the U reaches the outside zone, while a seed in the square stays inside it. Each click list is
 * replayed from an all-white start. The helpers turn drawing points into bitmap pixels through the
 * same ColouringGeometry the bitmaps were built with, so every check holds at any scale.
 */
#include "render/colouring.h"

#include "render_fixtures.h"

#include <gtest/gtest.h>

using namespace render;
using namespace render::testing;

namespace {

// COLORREF keeps red in the low byte, so these come out as qRgb(255, 0, 0) and qRgb(0, 0, 255) in
// the bitmaps.
constexpr std::int32_t kRedRef = 0x0000FF; // COLORREF red
constexpr std::int32_t kBlueRef = 0xFF0000;
const QRgb kWhite = qRgb(255, 255, 255);

// One layer: a closed square (10,10)-(50,50) and, beside it, an open U
// (70,10) down to (70,50), across to (110,50), up to (110,10), open at the top.
drawing::Calq fixtureLayer() {
    drawing::Calq layer;
    layer.paths = {Square(10, 10, 40), StraightPath({{70, 10}, {70, 50}, {110, 50}, {110, 10}})};
    return layer;
}

ColouringRequest request(double scale = 1) {
    ColouringRequest r;
    // The frame reads width, height, left, top; with the 25 margin the colour bitmap is (100 + 50)
    // x scale by (40 + 50) x scale pixels, 150 x 90 at scale 1.
    r.geometry.frame = {100, 40, 10, 10}; // the layer's points: 100 x 40 from (10, 10)
    r.geometry.margin = 25;
    r.geometry.scale = scale;
    return r;
}

// Pixel of a drawing point in the colour bitmap.
QRgb colourAt(const LayerColouring& c, double x, double y) {
    const auto p = c.geometry.pixelOf({x, y});
    // Alpha is masked off so the result compares with plain RGB values.
    return c.colour.pixel(p.x, p.y) & 0xFFFFFF;
}
int maskAt(const LayerColouring& c, double x, double y) {
    const auto p = c.geometry.pixelOf({x, y});
    // Reads one byte per pixel, which addresses pixel x only if the mask holds 8 bits per pixel.
    return c.mask.constScanLine(p.y)[p.x];
}

// A click inside the frame at a drawing point.
drawing::UnClic at(drawing::UnClic click, double x, double y) {
    // Clicks are stored relative to the frame's top-left corner, (10, 10) in request(), so the
    // drawing point is shifted by it before seedOf scales it.
    click.x = x - 10;
    click.y = y - 10;
    return click;
}

} // namespace

// A point maps to (x - left + margin) x zoom x scale, so (300, 200) gives 25 x 2 x 3 = 150 on both
// axes; outlineSize leaves out the scale: (100 + 50) x 2 = 300.
TEST(ColouringGeometry, SizesPixelsAndSeeds) {
    ColouringGeometry g;
    g.frame = {100, 50, 300, 200};
    g.margin = 25;
    g.zoom = 2;
    g.scale = 3;
    EXPECT_EQ(g.outlineSize(), QSize(300, 200));
    EXPECT_EQ(g.colourSize(), QSize(900, 600));
    EXPECT_EQ(g.pixelOf({300, 200}), (drawing::PointI{150, 150}));
    EXPECT_EQ(g.pixelOf({300.25, 200}), (drawing::PointI{152, 150})); // 151.5 rounds to even
    // Click coordinates are frame-relative: (10 + 25) x 6 = 210 and (4 + 25) x 6 = 174.
    EXPECT_EQ(g.seedOf(KindClick(3, 10, 4)), (drawing::PointI{210, 174}));
    // An outside click, and any click whose first parameter is -1, seeds at (2, 2) in the margin,
    // away from every outline.
    EXPECT_EQ(g.seedOf(OutsideClick(0)), (drawing::PointI{2, 2}));
    drawing::UnClic flagged = KindClick(3, 10, 4);
    flagged.params[0] = -1;
    EXPECT_EQ(g.seedOf(flagged), (drawing::PointI{2, 2}));
}

// ColouringMargin takes the greatest layer thickness, never less than 25.
TEST(ColouringMargin, GreatestThicknessAtLeast25) {
    std::vector<drawing::Calq> layers(2);
    layers[0].thickness = 4;
    layers[1].thickness = 12;
    EXPECT_EQ(ColouringMargin(layers), 25);
    layers[1].thickness = 40;
    EXPECT_EQ(ColouringMargin(layers), 40);
}

TEST(ZoneColouring, ClickReplayOnClosedAndOpenOutlines) {
    const drawing::Calq layer = fixtureLayer();
    struct Case {
        const char* name;
        drawing::CalqClics clicks;
        QRgb squareInside, uInside, outside;
        int squareMask, outsideMask;
    };
    // Outside click with scope 2, which repaints every zone sharing the clicked zone's colour and
    // leaves zones of other colours alone.
    drawing::UnClic outsideAllWhite = OutsideClick(3, kBlueRef);
    outsideAllWhite.scope = 2;
    const QRgb red = qRgb(255, 0, 0) & 0xFFFFFF, blue = qRgb(0, 0, 255) & 0xFFFFFF, white = kWhite & 0xFFFFFF;
    // The first argument of OutsideClick and KindClick picks the kind of click: 0 makes a zone
    // transparent, 1 opaque white, 3 the given colour. Scope 1 reaches every opaque zone, and
    // scope 2 every zone of the clicked colour.
    const Case cases[] = {
        {"no click: every zone opaque white", {}, white, white, white, kMaskOpaque, kMaskOpaque},
        {"colour inside the closed square stays inside",
         {at(ColourClick(0, 0, kRedRef), 30, 30)},
         red,
         white,
         white,
         kMaskOpaque,
         kMaskOpaque},
        {"colour in the open U leaks to the outside",
         {at(ColourClick(0, 0, kRedRef), 90, 40)},
         white,
         red,
         red,
         kMaskOpaque,
         kMaskOpaque},
        {"transparency outside the frame seeds in the margin",
         {OutsideClick(0)},
         white,
         white,
         white,
         kMaskOpaque,
         kMaskTransparent},
        {"colour outside the frame paints the outside",
         {OutsideClick(3, kBlueRef)},
         white,
         blue,
         blue,
         kMaskOpaque,
         kMaskOpaque},
        {"a second colour click repaints the zone",
         {at(ColourClick(0, 0, kRedRef), 30, 30), at(ColourClick(0, 0, kBlueRef), 30, 30)},
         blue,
         white,
         white,
         kMaskOpaque,
         kMaskOpaque},
        {"opacity returns a coloured zone to white",
         {at(ColourClick(0, 0, kRedRef), 30, 30), at(KindClick(1, 0, 0), 30, 30)},
         white,
         white,
         white,
         kMaskOpaque,
         kMaskOpaque},
        {"opacity undoes a transparency",
         {OutsideClick(0), OutsideClick(1)},
         white,
         white,
         white,
         kMaskOpaque,
         kMaskOpaque},
        {"colour on a transparent zone makes it opaque",
         {OutsideClick(0), OutsideClick(3, kBlueRef)},
         white,
         blue,
         blue,
         kMaskOpaque,
         kMaskOpaque},
        {"same colour scope: every white zone",
         {at(ColourClick(0, 0, kRedRef, 2), 30, 30)},
         red,
         red,
         red,
         kMaskOpaque,
         kMaskOpaque},
        {"same colour scope leaves other colours alone",
         {at(ColourClick(0, 0, kRedRef), 30, 30), outsideAllWhite},
         red,
         blue,
         blue,
         kMaskOpaque,
         kMaskOpaque},
        {"all opaque zones scope skips transparent ones",
         {OutsideClick(0), at(ColourClick(0, 0, kRedRef, 1), 30, 30)},
         red,
         white,
         white,
         kMaskOpaque,
         kMaskTransparent},
        {"transparency with scope 2 clears every click before it",
         {at(ColourClick(0, 0, kRedRef), 30, 30), OutsideClick(0), at(KindClick(0, 0, 0, 2), 30, 30)},
         white,
         white,
         white,
         kMaskOpaque,
         kMaskOpaque},
        {"opacity scope 2 whitens every pixel of the clicked colour",
         {at(ColourClick(0, 0, kRedRef), 30, 30), OutsideClick(3, kRedRef),
          at(KindClick(1, 0, 0, 2), 30, 30)},
         white,
         white,
         white,
         kMaskOpaque,
         kMaskOpaque},
    };
    // Each case runs at scale 1 and 3; the probes are inside the square (30, 30), inside the U
    // (90, 40), the margin point (0, 0) at 15 x scale pixels, and (10, 30) on the square's left
    // side.
    for (const Case& c : cases) {
        for (double k : {1.0, 3.0}) {
            const LayerColouring colouring = BuildLayerColouring(layer, c.clicks, request(k));
            ASSERT_TRUE(colouring.valid()) << c.name;
            EXPECT_EQ(colourAt(colouring, 30, 30), c.squareInside) << c.name << " k=" << k;
            EXPECT_EQ(colourAt(colouring, 90, 40), c.uInside) << c.name << " k=" << k;
            EXPECT_EQ(colourAt(colouring, 0, 0), c.outside) << c.name << " k=" << k;
            EXPECT_EQ(maskAt(colouring, 30, 30), c.squareMask) << c.name << " k=" << k;
            EXPECT_EQ(maskAt(colouring, 0, 0), c.outsideMask) << c.name << " k=" << k;
            // Outline pixels stay black and keep their own mask value, whatever clicks reach the
            // zones on either side.
            EXPECT_EQ(colourAt(colouring, 10, 30), 0u) << "outline stays black: " << c.name;
            EXPECT_EQ(maskAt(colouring, 10, 30), kMaskOutline) << c.name;
        }
    }
}

TEST(ZoneColouring, SeedOutsideTheBitmapDoesNothing) {
    // x = 5000 seeds at (5000 - 10 + 25) pixels, far past the 150-pixel-wide bitmap, so no fill
    // takes place and no pixel turns red.
    drawing::UnClic far = at(ColourClick(0, 0, kRedRef), 5000, 30);
    const LayerColouring c = BuildLayerColouring(fixtureLayer(), {far}, request());
    EXPECT_EQ(CountPixels(c.colour, qRgb(255, 0, 0)), 0);
}

TEST(ZoneColouring, SizesAndPanelBitmaps) {
    ColouringRequest r = request(3);
    r.panelBitmaps = true;
    r.geometry.zoom = 2;
    r.brushColour = kBlueRef;
    const LayerColouring c = BuildLayerColouring(fixtureLayer(), {}, r);
    EXPECT_EQ(c.colour.size(), QSize(900, 540)); // (100 + 50) x 2 x 3, (40 + 50) x 2 x 3
    EXPECT_EQ(c.mask.size(), c.colour.size());
    // The outline and blank panel bitmaps leave out the scale: (100 + 50) x 2 by (40 + 50) x 2.
    EXPECT_EQ(c.outline.size(), QSize(300, 180));
    // The blank bitmap is filled with the brush colour, kBlueRef, seen as blue.
    EXPECT_EQ(c.blank.pixel(5, 5), qRgb(0, 0, 255));
    EXPECT_GT(CountPixels(c.outline, qRgb(0, 0, 0)), 0);
}

TEST(ZoneColouring, OutlinesAreThreePixelsWide) {
    const LayerColouring c = BuildLayerColouring(fixtureLayer(), {}, request());
    // The square's left side runs down x = 10 - 10 + 25 = 25 in the bitmap.
    int black = 0;
    // Row 60 is drawing y = 60 - 25 + 10 = 45, between the square's top and bottom, so columns 20
    // to 29 cross only its left side.
    for (int x = 20; x < 30; ++x) {
        black += (c.colour.pixel(x, 60) & 0xFFFFFF) == 0 ? 1 : 0;
    }
    EXPECT_EQ(black, 3);
}

TEST(ZoneColouring, ComposedPictureIsTransparentWhereTheMaskIs) {
    const LayerColouring c = BuildLayerColouring(
        fixtureLayer(), {OutsideClick(0), at(ColourClick(0, 0, kRedRef), 30, 30)}, request());
    const QImage picture = ColouringPicture(c);
    // ColouringPicture gives alpha 0 where the mask is transparent; (2, 2) is where the outside
    // transparency click seeds.
    EXPECT_EQ(qAlpha(picture.pixel(2, 2)), 0);
    const auto inside = c.geometry.pixelOf({30, 30});
    EXPECT_EQ(picture.pixel(inside.x, inside.y), qRgba(255, 0, 0, 255));
    QImage target(c.colour.size(), QImage::Format_RGB32);
    target.fill(qRgb(0, 255, 0));
    // ComposeColouring draws onto the target at offset (0, 0) and leaves it untouched under
    // transparent mask pixels.
    ComposeColouring(c, target, {0, 0});
    EXPECT_EQ(target.pixel(2, 2), qRgb(0, 255, 0)); // lower layers show through
    EXPECT_EQ(target.pixel(inside.x, inside.y), qRgb(255, 0, 0));
}

TEST(ZoneColouring, TransparentTextLeavesHolesInTheMask) {
    drawing::Calq layer;
    drawing::Segm line = StraightPath({{0, 60}, {300, 60}});
    line.text = "WWW";
    line.style.fontSize = 30;
    line.style.alignment = -1;
    line.style.transparent = 1;
    layer.paths = {line};
    ColouringRequest r;
    // A frame 300 wide and 0 high at (0, 60), lying on the text's line; the glyphs of the
    // transparent-styled text must mark mask pixels transparent, counted over the whole mask.
    r.geometry.frame = {300, 0, 0, 60};
    r.textsShown = true;
    const LayerColouring c = BuildLayerColouring(layer, {}, r);
    int holes = 0;
    for (int y = 0; y < c.mask.height(); ++y) {
        for (int x = 0; x < c.mask.width(); ++x) {
            holes += c.mask.constScanLine(y)[x] == kMaskTransparent ? 1 : 0;
        }
    }
    EXPECT_GT(holes, 50);
}

TEST(ZoneColouring, BitmapsBeyondThePixelBudgetAreNotMade) {
    ColouringRequest r = request(3); // 450 x 270 colour bitmaps
    // The budget is inclusive: exactly 450 x 270 pixels still builds, and one fewer makes valid()
    // false.
    r.budget.mostPixels = 450 * 270;
    EXPECT_TRUE(BuildLayerColouring(fixtureLayer(), {}, r).valid());
    r.budget.mostPixels = 450 * 270 - 1;
    EXPECT_FALSE(BuildLayerColouring(fixtureLayer(), {}, r).valid());
    // A frame whose sides would not even hold in an int is refused before any arithmetic on them.
    ColouringRequest huge = request();
    huge.geometry.frame = {2'000'000'000, 2'000'000'000, 0, 0};
    huge.geometry.scale = 6;
    // fits() can be asked before building and refuses this frame on its own.
    EXPECT_FALSE(huge.geometry.fits(huge.budget));
    EXPECT_FALSE(BuildLayerColouring(fixtureLayer(), {}, huge).valid());
}
