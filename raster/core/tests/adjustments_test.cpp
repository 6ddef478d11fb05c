#include "raster/core/image_adjustments.h"
#include "raster/core/selection_commands.h"
#include "raster/core/tool_tags.h"

#include "document_fixture.h"
#include "test_images.h"

#include <gtest/gtest.h>

using namespace raster;
using namespace raster::testing;

namespace {

QImage Pixels(std::initializer_list<QRgb> colours) {
    QImage image(static_cast<int>(colours.size()), 1, QImage::Format_RGB32);
    int x = 0;
    for (QRgb c : colours) {
        image.setPixel(x++, 0, c);
    }
    return image;
}

std::vector<QRgb> PixelsOf(const QImage& image) {
    std::vector<QRgb> out;
    for (int x = 0; x < image.width(); ++x) {
        out.push_back(image.pixel(x, 0) | 0xff000000u);
    }
    return out;
}

struct FilterCase {
    const char* name;
    QRgb before;
    int level;
    QRgb brightness;
    QRgb contrast;
};

} // namespace

TEST(Adjustments, BrightnessAndContrastFromTheSnapshot) {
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
        ApplyContrast(snapshot, image, c.level, nullptr);
        EXPECT_EQ(PixelsOf(image)[0], c.contrast);
    }
}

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

TEST(Adjustments, OnlyTheAreaChanges) {
    QImage image = ImageFromRows({"..##", "..##"});
    const PixelMask area = MaskFromRows({"x..x", "...."});
    ApplyNegative(image, &area);
    EXPECT_EQ(RowsOfImage(image), (Rows{"#.#.", "..##"}));
    const QImage snapshot = image.copy();
    ApplyBrightness(snapshot, image, 255, &area);
    EXPECT_EQ(image.pixel(3, 0) | 0xff000000u, qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(2, 0) | 0xff000000u, qRgb(0, 0, 0));
    FillSelection(image, area, qRgb(255, 0, 0));
    EXPECT_EQ(RowsOfImage(image), (Rows{"r.#r", "..##"}));
}

class DocumentFilters : public DocumentFixture {};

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
    EXPECT_EQ(doc.image().pixel(0, 0) | 0xff000000u, qRgb(50, 50, 50));
    EXPECT_EQ(doc.image().pixel(1, 0) | 0xff000000u, qRgb(100, 100, 100));
    ASSERT_TRUE(session.apply(doc, 0));
    EXPECT_EQ(doc.image().pixel(0, 0) | 0xff000000u, qRgb(100, 100, 100));
    EXPECT_TRUE(doc.modified());
}

TEST_F(DocumentFilters, ImmediateFilterActsOnTheShownSelectionAndSavesAState) {
    RasterDocument& doc = open({"r.", ".."});
    ApplyImmediateFilter(doc, kToolGrey);
    EXPECT_EQ(doc.image().pixel(0, 0) | 0xff000000u, qRgb(141, 141, 141));
    EXPECT_TRUE(doc.modified());
    ASSERT_TRUE(doc.undo());
    EXPECT_EQ(RowsOfImage(doc.image()), (Rows{"r.", ".."}));
}
