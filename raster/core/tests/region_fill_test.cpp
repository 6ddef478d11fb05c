/*
 * Checks the paint pot and the magic wand. Both grow a region of pixels whose channels match the
 * start pixel within a tolerance T, either 4-connected to the start or anywhere in the image when
 * wholeImage is set. PaintPotFill recolours that region, limited by an optional selection mask,
 * and returns the number of pixels painted. SelectRegion adds the same region to a PixelMask. A
 * breadth-first reference is compared with SelectRegion on seeded random pictures.
 */
#include "raster/core/region_fill.h"

#include "test_images.h"

#include <gtest/gtest.h>

#include <queue>
#include <random>

using namespace raster;
using namespace raster::testing;

namespace {

// Each row string holds one character per pixel, read as a colour code by the test image helpers;
// 'x' marks a selected pixel.
struct FillCase {
    const char* name;
    Rows image;
    QPoint start;
    FillOptions options;
    Rows selection; // empty: no selection shown
    Rows expected;
};

} // namespace

// Selection rules differ by tolerance. At T = 0 growth passes only through selected pixels. At T
// above 0 it grows freely and is then cut to the selection. A start that lies outside the
// selection or outside the image paints nothing.
TEST(PaintPot, TableOfFills) {
    const FillCase cases[] = {
        {"T = 0 fills the 4-connected area of the start colour",
         {"..#..", "..#..", "###..", "....."},
         {0, 0},
         {0, false},
         {},
         {"FF#..", "FF#..", "###..", "....."}},
        {"T = 0 whole image fills every pixel of the start colour",
         {"..#..", "..#..", "###..", "....."},
         {0, 0},
         {0, true},
         {},
         {"FF#FF", "FF#FF", "###FF", "FFFFF"}},
        {"T = 10 takes channels within 10 and stops at 11",
         {"aab#c", "abb#a", "####a"},
         {0, 0},
         {10, false},
         {},
         {"FFF#c", "FFF#a", "####a"}},
        {"T = 10 whole image reaches unconnected matches",
         {"aab#c", "abb#a", "####a"},
         {0, 0},
         {10, true},
         {},
         {"FFF#c", "FFF#F", "####F"}},
        {"the marker colours of other programs are plain colours here",
         {"..g..", ".hgh.", "....."},
         {0, 0},
         {0, false},
         {},
         {"FFgFF", "FhghF", "FFFFF"}},
        {"T = 0 with a selection grows through selected pixels only",
         {".....", ".....", "....."},
         {0, 0},
         {0, false},
         {"xx.xx", "xx.xx", "xx.xx"},
         {"FF...", "FF...", "FF..."}},
        {"T > 0 with a selection grows everywhere and is cut to it",
         {".....", ".....", "....."},
         {0, 0},
         {5, false},
         {"xx.xx", "xx.xx", "xx.xx"},
         {"FF.FF", "FF.FF", "FF.FF"}},
        {"whole image with a selection stays inside it",
         {"..#..", "..#.."},
         {0, 0},
         {0, true},
         {"x...x", "....."},
         {"F.#.F", "..#.."}},
        {"a start outside the selection paints nothing at T = 0",
         {"...", "..."},
         {0, 0},
         {0, false},
         {"..x", "..x"},
         {"...", "..."}},
        {"a start outside the image paints nothing", {"...", "..."}, {5, 0}, {0, false}, {}, {"...", "..."}},
    };
    for (const FillCase& c : cases) {
        QImage image = ImageFromRows(c.image);
        const PixelMask selection = c.selection.empty() ? PixelMask() : MaskFromRows(c.selection);
        // A null pointer means no selection is shown, and the fill is then not limited to any
        // mask.
        PaintPotFill(image, c.start, c.options, ColourOfCode('F'),
                     c.selection.empty() ? nullptr : &selection);
        EXPECT_EQ(RowsOfImage(image), c.expected) << c.name;
    }
}

// The bound is per channel and inclusive: 110 is within 10 of 100, but 111 and 89 are not.
TEST(PaintPot, ToleranceBoundsPerChannel) {
    const QRgb start = qRgb(100, 100, 100);
    EXPECT_TRUE(MatchesWithin(qRgb(110, 95, 90), start, 10));
    EXPECT_FALSE(MatchesWithin(qRgb(111, 100, 100), start, 10));
    EXPECT_FALSE(MatchesWithin(qRgb(100, 100, 89), start, 10));
    // The range 240 to 260 is clipped to 240 to 255, so 255 still counts as within 10 of 250.
    EXPECT_TRUE(MatchesWithin(qRgb(255, 0, 0), qRgb(250, 5, 0), 10)); // bounds clipped to 0..255
    EXPECT_FALSE(MatchesWithin(qRgb(100, 100, 101), start, 0));
}

TEST(PaintPot, LargeWindingRegionNeedsNoRecursion) {
    // A serpentine corridor one pixel wide through a 1001 x 1001 picture: a
    // recursive growth would nest half a million calls deep.
    const int n = 1001;
    QImage image(n, n, QImage::Format_RGB32);
    image.fill(Qt::white);
    for (int y = 1; y < n; y += 2) {
        for (int x = 0; x < n; ++x) {
            image.setPixel(x, y, qRgb(0, 0, 0));
        }
        image.setPixel((y / 2) % 2 == 0 ? n - 1 : 0, y, qRgb(255, 255, 255));
    }
    const std::int64_t painted = PaintPotFill(image, {0, 0}, {0, false}, qRgb(0, 0, 255));
    // The 501 even rows are all white and each of the 500 odd rows has one white gap, so 1001 *
    // 501 + 500 = 502001 pixels are painted.
    EXPECT_EQ(painted, std::int64_t(n) * ((n + 1) / 2) + (n - 1) / 2);
    // The gaps switch between the right end and the left end from one odd row to the next, so
    // reaching the bottom-right pixel means the whole corridor was followed.
    EXPECT_EQ(image.pixel(n - 1, n - 1), qRgb(0, 0, 255));
}

TEST(MagicWand, AddsTheRegionToTheSelection) {
    const QImage image = ImageFromRows({"..#..", "..#..", "###.."});
    PixelMask selection = MaskFromRows({"....x", ".....", "....."});
    SelectRegion(image, {0, 0}, {0, false}, selection);
    EXPECT_EQ(RowsOfMask(selection), (Rows{"xx..x", "xx...", "....."}));
    // From a '#' pixel with wholeImage set, every '#' pixel is added, and the earlier selection
    // bits are kept.
    SelectRegion(image, {2, 0}, {0, true}, selection);
    EXPECT_EQ(RowsOfMask(selection), (Rows{"xxx.x", "xxx..", "xxx.."}));
}

namespace {

// The wand as defined: the pixels matching the start within T, 4-connected
// to it (breadth first) or anywhere, added to the selection.
void SelectByReference(const QImage& image, QPoint start, const FillOptions& options, PixelMask& selection) {
    // The start colour is read once, and every pixel is compared with it rather than with its
    // neighbour.
    const QRgb colour = image.pixel(start);
    const auto matches = [&](int x, int y) {
        return MatchesWithin(image.pixel(x, y), colour, options.tolerance);
    };
    if (options.wholeImage) {
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (matches(x, y)) {
                    selection.set(x, y);
                }
            }
        }
        return;
    }
    // A pixel is marked as seen when it is queued, not when it is taken out, so it is queued at
    // most once.
    PixelMask seen(image.width(), image.height());
    std::queue<QPoint> todo;
    todo.push(start);
    seen.set(start.x(), start.y());
    while (!todo.empty()) {
        const QPoint p = todo.front();
        todo.pop();
        selection.set(p.x(), p.y());
        for (const QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
            const QPoint q = p + step;
            if (image.rect().contains(q) && !seen.isSet(q.x(), q.y()) && matches(q.x(), q.y())) {
                seen.set(q.x(), q.y());
                todo.push(q);
            }
        }
    }
}

} // namespace

TEST(MagicWand, EqualsTheDefinitionOnRandomPictures) {
    // The fixed seed makes each run draw the same pictures, starts and prior selections.
    std::mt19937 random(150);
    struct Size {
        int width, height;
    };
    const Size sizes[] = {{1, 1}, {2, 3}, {17, 1}, {1, 17}, {31, 29}, {70, 40}};
    for (const Size size : sizes) {
        // Patches of a few base colours with a grain of a few levels: regions
        // of every shape at every tolerance.
        QImage image(size.width, size.height, QImage::Format_RGB32);
        std::uniform_int_distribution<int> base(0, 2), grain(0, 6);
        const QRgb bases[] = {qRgb(250, 250, 250), qRgb(20, 200, 40), qRgb(255, 0, 128)};
        for (int y = 0; y < size.height; ++y) {
            for (int x = 0; x < size.width; ++x) {
                // Most pixels take the first base colour. Where the sum of patch indices and a
                // random draw is a multiple of 3, a random base is chosen instead. The grain then
                // moves each channel by -3 to +3.
                const QRgb b = bases[(x / 5 + y / 4 + base(random)) % 3 == 0 ? base(random) : 0];
                const auto channel = [&](int c) { return std::clamp(c + grain(random) - 3, 0, 255); };
                image.setPixel(x, y, qRgb(channel(qRed(b)), channel(qGreen(b)), channel(qBlue(b))));
            }
        }
        std::uniform_int_distribution<int> xs(0, size.width - 1), ys(0, size.height - 1);
        // A tolerance of 300 is wider than any channel range, so every pixel matches.
        for (const int tolerance : {0, 2, 4, 10, 300}) {
            for (const bool whole : {false, true}) {
                SCOPED_TRACE(::testing::Message() << size.width << " x " << size.height << " T " << tolerance
                                                  << " whole " << whole);
                PixelMask before(size.width, size.height);
                // A random prior selection of about one pixel in ten checks that the wand only
                // adds bits and never clears them.
                std::bernoulli_distribution pick(0.1);
                for (int y = 0; y < size.height; ++y) {
                    for (int x = 0; x < size.width; ++x) {
                        before.set(x, y, pick(random));
                    }
                }
                const QPoint start(xs(random), ys(random));
                PixelMask ours = before;
                PixelMask expected = before;
                SelectRegion(image, start, {tolerance, whole}, ours);
                SelectByReference(image, start, {tolerance, whole}, expected);
                ASSERT_EQ(RowsOfMask(ours), RowsOfMask(expected));
            }
        }
    }
}
