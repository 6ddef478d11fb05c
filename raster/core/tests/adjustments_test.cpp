/*
 * Checks the brightness, contrast, grey and negative filters on single pixels with known results,
 * and against reference formulas on seeded random pictures. Some of the pictures are large enough
 * to be split into row blocks. A pixel mask, when given, limits each filter to its pixels.
 * Brightness and contrast always read a separate snapshot and write into the target image. The
 * later tests run the filters through a RasterDocument and check the selection used and the
 * history states saved.
 */
#include "raster/core/image_adjustments.h"
#include "raster/core/selection_commands.h"
#include "raster/core/tool_tags.h"

#include "document_fixture.h"
#include "test_images.h"

#include "common/rounding.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

using namespace raster;
using namespace raster::testing;

namespace {

// Builds a one-row RGB32 image with one pixel per colour, from left to right.
QImage Pixels(std::initializer_list<QRgb> colours) {
    QImage image(static_cast<int>(colours.size()), 1, QImage::Format_RGB32);
    int x = 0;
    for (QRgb c : colours) {
        image.setPixel(x++, 0, c);
    }
    return image;
}

// Reads the single row back with alpha forced to 0xff, so the results compare equal to qRgb
// values.
std::vector<QRgb> PixelsOf(const QImage& image) {
    std::vector<QRgb> out;
    for (int x = 0; x < image.width(); ++x) {
        out.push_back(image.pixel(x, 0) | 0xff000000u);
    }
    return out;
}

// One fixed case: the input pixel, the level, then the expected result of brightness and of
// contrast, each computed from the same input.
struct FilterCase {
    const char* name;
    QRgb before;
    int level;
    QRgb brightness;
    QRgb contrast;
};

} // namespace

TEST(Adjustments, BrightnessAndContrastFromTheSnapshot) {
    // Contrast takes m, the channel mean rounded half to even. Below 160 it subtracts the level,
    // otherwise it adds it. For example, (158,160,160) sums to 478, and 478 / 3 = 159.33 gives m =
    // 159, so level 10 darkens the pixel to (148,150,150). With level -100, (250,3,200) has m =
    // 151, which is dark, so 100 is added and clamped to (255,103,255).
    const FilterCase cases[] = {
        {"contrast +50 darkens a dark grey", qRgb(100, 100, 100), 50, qRgb(150, 150, 150), qRgb(50, 50, 50)},
        {"contrast +50 lightens a light grey", qRgb(200, 200, 200), 50, qRgb(250, 250, 250),
         qRgb(250, 250, 250)},
        {"m = 160 counts as light", qRgb(160, 160, 160), 10, qRgb(170, 170, 170), qRgb(170, 170, 170)},
        {"m = Round(479 / 3) = 160", qRgb(159, 160, 160), 10, qRgb(169, 170, 170), qRgb(169, 170, 170)},
        {"m = Round(478 / 3) = 159", qRgb(158, 160, 160), 10, qRgb(168, 170, 170), qRgb(148, 150, 150)},
        {"channels clamp at 255 and 0", qRgb(250, 3, 128), 200, qRgb(255, 203, 255), qRgb(50, 0, 0)},
        {"negative levels", qRgb(250, 3, 200), -100, qRgb(150, 0, 100), qRgb(255, 103, 255)},
    };
    for (const FilterCase& c : cases) {
        SCOPED_TRACE(c.name);
        const QImage snapshot = Pixels({c.before});
        QImage image = snapshot.copy();
        ApplyBrightness(snapshot, image, c.level, nullptr);
        EXPECT_EQ(PixelsOf(image)[0], c.brightness);
        // Contrast reads the snapshot again, so the brightened pixel already in image is replaced,
        // not adjusted a second time.
        ApplyContrast(snapshot, image, c.level, nullptr);
        EXPECT_EQ(PixelsOf(image)[0], c.contrast);
    }
}

// ApplyNegative runs on the image that ApplyGrey has already turned grey, so the first pixel
// becomes 255 - 141 = 114 in every channel.
TEST(Adjustments, GreyAndNegative) {
    EXPECT_EQ(GreyLevel(qRgb(255, 0, 0)), 141); // h = 78
    EXPECT_EQ(GreyLevel(qRgb(255, 255, 255)), 255);
    EXPECT_EQ(GreyLevel(qRgb(0, 0, 0)), 0);
    EXPECT_EQ(GreyLevel(qRgb(0, 0, 255)), 103); // h = 42, sqrt(42 / 255) x 255 = 103.49
    QImage image = Pixels({qRgb(255, 0, 0), qRgb(10, 20, 30)});
    ApplyGrey(image, nullptr);
    EXPECT_EQ(PixelsOf(image)[0], qRgb(141, 141, 141));
    ApplyNegative(image, nullptr);
    EXPECT_EQ(PixelsOf(image)[0], qRgb(114, 114, 114));
}

// The mask covers only columns 0 and 3 of the top row. Every step must leave the other six pixels
// as they were.
TEST(Adjustments, OnlyTheAreaChanges) {
    QImage image = ImageFromRows({"..##", "..##"});
    const PixelMask area = MaskFromRows({"x..x", "...."});
    ApplyNegative(image, &area);
    EXPECT_EQ(RowsOfImage(image), (Rows{"#.#.", "..##"}));
    // The snapshot is taken after the negative, so brightness works on the negated pixels. Level
    // 255 then saturates (3,0) to white, while the unmasked (2,0) stays black.
    const QImage snapshot = image.copy();
    ApplyBrightness(snapshot, image, 255, &area);
    EXPECT_EQ(image.pixel(3, 0) | 0xff000000u, qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(2, 0) | 0xff000000u, qRgb(0, 0, 0));
    FillSelection(image, area, qRgb(255, 0, 0));
    EXPECT_EQ(RowsOfImage(image), (Rows{"r.#r", "..##"}));
}

namespace {

// Uniform random channels from the seeded generator, so each run tests the same pictures.
QImage RandomPicture(int width, int height, std::mt19937& random) {
    QImage image(width, height, QImage::Format_RGB32);
    std::uniform_int_distribution<int> channel(0, 255);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            image.setPixel(x, y, qRgb(channel(random), channel(random), channel(random)));
        }
    }
    return image;
}

// The formulas pixel by pixel, as the filters define them.
QRgb BrightnessByFormula(QRgb c, int level) {
    const auto channel = [level](int v) { return std::clamp(v + level, 0, 255); };
    return qRgb(channel(qRed(c)), channel(qGreen(c)), channel(qBlue(c)));
}

// Mirrors the contrast rule: the mean of the three channels is rounded half to even, and pixels
// with m below 160 get the level negated.
QRgb ContrastByFormula(QRgb c, int level) {
    const int m = common::RoundHalfEven((qRed(c) + qGreen(c) + qBlue(c)) / 3.0);
    const int d = m < 160 ? -level : level;
    const auto channel = [d](int v) { return std::clamp(v + d, 0, 255); };
    return qRgb(channel(qRed(c)), channel(qGreen(c)), channel(qBlue(c)));
}

} // namespace

// The filters read one random picture and write into a copy of a second one. A pixel outside the
// area must therefore keep its old value from the target, which differs from the snapshot. Every
// size is crossed with every kind of area and every level.
TEST(Adjustments, BrightnessAndContrastEqualTheFormulasOnRandomPictures) {
    std::mt19937 random(604);
    struct Size {
        int width, height;
    };
    const Size sizes[] = {{1, 1}, {3, 2}, {4, 1}, {7, 5}, {33, 9}, {64, 4}};
    // The area: none, empty, every pixel, a random scatter, one pixel in a corner.
    enum class Area { None, Empty, Full, Scatter, Corner };
    for (const Size size : sizes) {
        const QImage snapshot = RandomPicture(size.width, size.height, random);
        const QImage before = RandomPicture(size.width, size.height, random);
        for (const Area kind : {Area::None, Area::Empty, Area::Full, Area::Scatter, Area::Corner}) {
            PixelMask area(size.width, size.height);
            // pick is drawn only for Scatter, because of the short-circuit. The other kinds of
            // area therefore use no random numbers and leave the generator's sequence unchanged.
            std::bernoulli_distribution pick(0.4);
            for (int y = 0; y < size.height; ++y) {
                for (int x = 0; x < size.width; ++x) {
                    const bool corner = x == size.width - 1 && y == size.height - 1;
                    area.set(x, y,
                             kind == Area::Full || (kind == Area::Scatter && pick(random)) ||
                                 (kind == Area::Corner && corner));
                }
            }
            // None passes no mask, which must change every pixel. Empty passes a mask with no
            // pixel set, which must change none.
            const PixelMask* used = kind == Area::None ? nullptr : &area;
            // The levels include 0, ±1 and values past ±255, where every channel must clamp the
            // same way as in the formulas.
            for (const int level : {-300, -255, -200, -37, -1, 0, 1, 19, 160, 200, 255, 300}) {
                SCOPED_TRACE(::testing::Message() << size.width << " x " << size.height << " area "
                                                  << int(kind) << " level " << level);
                QImage brighter = before.copy();
                QImage contrasted = before.copy();
                ApplyBrightness(snapshot, brighter, level, used);
                ApplyContrast(snapshot, contrasted, level, used);
                for (int y = 0; y < size.height; ++y) {
                    for (int x = 0; x < size.width; ++x) {
                        const bool changes = used == nullptr || area.isSet(x, y);
                        const QRgb source = snapshot.pixel(x, y);
                        const QRgb old = before.pixel(x, y);
                        ASSERT_EQ(brighter.pixel(x, y), changes ? BrightnessByFormula(source, level) : old)
                            << x << "," << y;
                        ASSERT_EQ(contrasted.pixel(x, y), changes ? ContrastByFormula(source, level) : old)
                            << x << "," << y;
                    }
                }
            }
        }
    }
}

TEST(Adjustments, LargePicturesWorkedInRowBlocksEqualTheFormulas) {
    // Large enough for the rows to be shared between threads.
    std::mt19937 random(605);
    const QImage snapshot = RandomPicture(1203, 1801, random);
    PixelMask area(snapshot.width(), snapshot.height());
    // A pixel on every other row from row 3 and in every third column, shifted right by y % 5, so
    // the pattern varies from row to row. The bound x + 5 < width keeps x + y % 5, which is at
    // most x + 4, inside the picture.
    for (int y = 3; y < snapshot.height(); y += 2) {
        for (int x = 0; x + 5 < snapshot.width(); x += 3) {
            area.set(x + y % 5, y);
        }
    }
    // Each run targets a copy of the snapshot itself, so pixels outside the mask must stay equal
    // to the source.
    const PixelMask* const areas[] = {nullptr, &area};
    for (const PixelMask* used : areas) {
        QImage brighter = snapshot.copy();
        QImage contrasted = snapshot.copy();
        ApplyBrightness(snapshot, brighter, 77, used);
        ApplyContrast(snapshot, contrasted, -45, used);
        for (int y = 0; y < snapshot.height(); ++y) {
            for (int x = 0; x < snapshot.width(); ++x) {
                const QRgb source = snapshot.pixel(x, y);
                const bool changes = used == nullptr || area.isSet(x, y);
                ASSERT_EQ(brighter.pixel(x, y), changes ? BrightnessByFormula(source, 77) : source)
                    << x << "," << y;
                ASSERT_EQ(contrasted.pixel(x, y), changes ? ContrastByFormula(source, -45) : source)
                    << x << "," << y;
            }
        }
    }
}

// Runs the filters through a RasterDocument whose history states are written into the fixture's
// temporary folder.
class DocumentFilters : public DocumentFixture {};

// With no selection shown, erasing returns false, leaves the document unmodified and adds no
// state: top stays at the single state saved at opening. Once the selection is shown, the whole
// erase is undone and redone by a single step.
TEST_F(DocumentFilters, EraseFillsTheShownSelectionWithTheBackColourAsOneHistoryStep) {
    RasterDocument& doc = open({"####", "####"});
    EXPECT_FALSE(EraseSelection(doc, qRgb(255, 0, 0)));
    EXPECT_FALSE(doc.modified());
    EXPECT_EQ(doc.history().top(), 1); // nothing erased, no step
    doc.selection() = MaskFromRows({".xx.", "...."});
    doc.setSelectionShown(true);
    EXPECT_TRUE(EraseSelection(doc, qRgb(255, 0, 0)));
    EXPECT_EQ(RowsOfImage(doc.image()), (Rows{"#rr#", "####"}));
    EXPECT_TRUE(doc.modified());
    ASSERT_TRUE(doc.undo());
    EXPECT_EQ(RowsOfImage(doc.image()), (Rows{"####", "####"}));
    ASSERT_TRUE(doc.redo());
    EXPECT_EQ(RowsOfImage(doc.image()), (Rows{"#rr#", "####"}));
}

TEST_F(DocumentFilters, AdjustmentWorksFromItsSnapshotAndArea) {
    RasterDocument& doc = open({"aa", "aa"}); // (100, 100, 100)
    doc.selection() = MaskFromRows({"x.", ".."});
    doc.setSelectionShown(true);
    AdjustmentSession session;
    session.begin(doc, kToolContrast);
    doc.setSelectionShown(false); // the area stays the one taken at the start
    ASSERT_TRUE(session.apply(doc, 30));
    ASSERT_TRUE(session.apply(doc, 50)); // from the snapshot, not from the value 30 gave
    // The pixel (100,100,100) has m = 100, which is below 160, so level 50 subtracts 50 to give
    // (50,50,50). Level 0 then restores the snapshot exactly, yet the document stays modified.
    EXPECT_EQ(doc.image().pixel(0, 0) | 0xff000000u, qRgb(50, 50, 50));
    EXPECT_EQ(doc.image().pixel(1, 0) | 0xff000000u, qRgb(100, 100, 100));
    ASSERT_TRUE(session.apply(doc, 0));
    EXPECT_EQ(doc.image().pixel(0, 0) | 0xff000000u, qRgb(100, 100, 100));
    EXPECT_TRUE(doc.modified());
}

// No selection is shown here, and the grey still reaches pixel (0,0). One undo brings back the
// opened rows.
TEST_F(DocumentFilters, ImmediateFilterActsOnTheShownSelectionAndSavesAState) {
    RasterDocument& doc = open({"r.", ".."});
    ApplyImmediateFilter(doc, kToolGrey);
    EXPECT_EQ(doc.image().pixel(0, 0) | 0xff000000u, qRgb(141, 141, 141));
    EXPECT_TRUE(doc.modified());
    ASSERT_TRUE(doc.undo());
    EXPECT_EQ(RowsOfImage(doc.image()), (Rows{"r.", ".."}));
}
