/*
 * Checks the export from a drawing document to a cropped, reduced picture. ExportRender draws
 * supersampled at a factor, finds the non-white content box and reduces it by that factor, with
 * the colouring composed under the paths. The sizing helpers for reduced and percent output,
 * preview fitting and framing are checked against worked numbers. The budget tests show the factor
 * lowered until the supersampled picture fits.
 */
#include "render/export_pipeline.h"

#include "common/image/halftone_stretch.h"
#include "render_fixtures.h"

#include <gtest/gtest.h>

#include <random>

using namespace render;
using namespace render::testing;

TEST(ContentBox, NonWhiteBoundsOrTheWholePicture) {
    QImage image(50, 40, QImage::Format_RGB32);
    image.fill(Qt::white);
    EXPECT_EQ(ContentBox(image), QRect(0, 0, 50, 40));
    // A pixel one step from white already counts as content; the box corners are inclusive, giving
    // (7, 3) to (20, 30).
    image.setPixel(7, 30, qRgb(254, 255, 255));
    image.setPixel(20, 3, qRgb(0, 0, 0));
    EXPECT_EQ(ContentBox(image), QRect(QPoint(7, 3), QPoint(20, 30)));
}

TEST(ExportSizes, ReducedOutputAndFit) {
    // ReducedSize divides by the factor and rounds: 301 / 3 = 100.33 and 299 / 3 = 99.67 both give
    // 100.
    EXPECT_EQ(ReducedSize({301, 299}, 3), QSize(100, 100));
    EXPECT_EQ(ReducedSize({45, 15}, 6), QSize(8, 2)); // 7.5 rounds to even, 2.5 too
    // OutputSize takes a percentage and truncates: 101 x 50 % = 50.5 gives 50, 33 x 50 % = 16.5
    // gives 16, 3 x 225 % = 6.75 gives 6.
    EXPECT_EQ(OutputSize(50, {101, 33}), QSize(50, 16));
    EXPECT_EQ(OutputSize(225, {100, 3}), QSize(225, 6));
    // A picture that fits keeps scale 1 and is centred: left (400 - 200) / 2 = 100, top (300 -
    // 100) / 2 = 100.
    EXPECT_EQ(FitPreview({400, 300}, {200, 100}), (FitInArea{1, 100, 100, 200, 100}));
    // 1.5 times too large: trunc(0.667 x 20) x 5 = 65 %.
    const FitInArea fit = FitPreview({400, 300}, {600, 450});
    EXPECT_DOUBLE_EQ(fit.scale, 0.65);
    EXPECT_EQ(fit.width, 390);
    EXPECT_EQ(fit.left, 5);
    EXPECT_EQ(fit.top, 4); // (300 - 292.5) / 2 = 3.75
}

TEST(FramedImage, FrameOnEverySide) {
    QImage r(10, 5, QImage::Format_RGB32);
    r.fill(Qt::black);
    // A 4-pixel frame on each side gives 10 + 8 by 5 + 8; 0x0000FF is a COLORREF, red in the
    // image.
    const QImage f = FramedImage(r, 4, 0x0000FF);
    EXPECT_EQ(f.size(), QSize(18, 13));
    EXPECT_EQ(f.pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(f.pixel(4, 4), qRgb(0, 0, 0));
    // The 10 x 5 picture starts at (4, 4), so (14, 9) is the first column and row past it, inside
    // the frame.
    EXPECT_EQ(f.pixel(14, 9), qRgb(255, 0, 0));
    const QImage preview = PreviewImage({100, 60}, f);
    EXPECT_EQ(preview.size(), QSize(100, 60));
    EXPECT_EQ(preview.pixel(41, 24), qRgb(255, 0, 0)); // F centred: round(23.5) = 24
}

TEST(ExportRender, CropsToContentAndReducesByTheFactor) {
    drawing::DrawingDocument d = OneLayerDocument({Square(100, 100, 60)});
    const auto one = ExportRender(d, 1);
    ASSERT_TRUE(one);
    // The supersampled picture is the 60-pixel square plus the 25 margin on each side, times the
    // factor.
    EXPECT_EQ(one->margin, 25);
    EXPECT_EQ(one->supersampled, QSize(110, 110));
    // With f = 1 the content box is the output at 100 %: the outline 3 pixels wide.
    EXPECT_EQ(one->image.size(), one->content.size());
    // Around 63 wide: the 60-pixel square with its outline.
    EXPECT_NEAR(one->image.width(), 63, 1);
    const auto three = ExportRender(d, 3);
    ASSERT_TRUE(three);
    EXPECT_EQ(three->supersampled, QSize(330, 330));
    EXPECT_EQ(three->image.size(), ReducedSize(three->content.size(), 3));
    EXPECT_NEAR(three->image.width(), 61, 1);
    // Smoothed edges: a slanting line shows grey values between black and white.
    d.doc.layers[0].paths.push_back(StraightPath({{100, 100}, {160, 160}}));
    const QImage slanted = ExportRender(d, 3)->image;
    bool grey = false;
    for (int x = 0; x < slanted.width(); ++x) {
        const int v = qRed(slanted.pixel(x, slanted.height() / 2));
        grey = grey || (v > 20 && v < 235);
    }
    EXPECT_TRUE(grey);
}

TEST(ExportRender, ColouringIsComposedUnderThePaths) {
    drawing::DrawingDocument d = OneLayerDocument({Square(100, 100, 60)});
    // (30, 30) relative to the frame lands at (130, 130), the square's centre, so the middle of
    // the reduced picture must come out red.
    drawing::UnClic click = ColourClick(30, 30, 0x0000FF); // frame top-left is (100, 100)
    d.clicks[0] = {click};
    const auto out = ExportRender(d, 3);
    ASSERT_TRUE(out);
    const QImage& r = out->image;
    EXPECT_EQ(r.pixel(r.width() / 2, r.height() / 2), qRgb(255, 0, 0));
}

TEST(ExportRender, ExcludedLayersAndNothingToDraw) {
    drawing::DrawingDocument d = OneLayerDocument({Square(100, 100, 60)});
    // With its only layer hidden, ExportRender returns an empty result.
    d.settings[0][drawing::kVisible] = "0";
    EXPECT_FALSE(ExportRender(d, 3));
    d.settings[0][drawing::kVisible] = "1";
    d.settings[0][drawing::kTextsShown] = "1"; // texts shown, all blank
    d.doc.layers[0].paths[0].text = "   ";
    EXPECT_FALSE(ExportRender(d, 3));
    d.doc.layers[0].paths.clear();
    d.settings[0][drawing::kTextsShown] = "0";
    EXPECT_FALSE(ExportRender(d, 3));
}

TEST(ColouringFrameHook, RecordsTheDrawingFrameInTheSave) {
    drawing::DrawingDocument d = OneLayerDocument({Square(100, 100, 60)});
    d.doc.layers[0].stateMark = "0";
    // The frame reads width, height, left, top: the 60-pixel square at (100, 100).
    EXPECT_EQ(ColouringFrameOf(d), (drawing::RectValues{60, 60, 100, 100}));
    drawing::SaveOptions options;
    options.colouringFrame = ColouringFrameHook(d);
    const drawing::SaveText saved = d.saveText(options);
    ASSERT_EQ(saved.status, drawing::SaveStatus::Ok);
    // The saved text must hold the frame's four values twice in a row, around a separator byte.
    EXPECT_NE(saved.text.find("60!60!100!100\xA3"
                              "60!60!100!100"),
              std::string::npos);
}

TEST(ExportRender, LargestFactorWithinTheBudget) {
    drawing::DrawingDocument d = OneLayerDocument({Square(100, 100, 60)});
    d.clicks[0] = {ColourClick(30, 30, 0x0000FF)};
    common::PixelBudget budget;
    budget.mostPixels = 50'000; // 220 x 220 at factor 2, 330 x 330 at 3
    const auto out = ExportRender(d, 3, nullptr, budget);
    ASSERT_TRUE(out);
    // The factor drops from 3 to 2, the largest whose supersampled picture fits, and the picture
    // equals the one factor 2 gives directly.
    EXPECT_EQ(out->factor, 2);
    EXPECT_EQ(out->supersampled, QSize(220, 220));
    EXPECT_EQ(out->image, ExportRender(d, 2)->image);
    EXPECT_EQ(ExportRender(d, 3)->factor, 3);
    // One pixel short of 110 x 110, so even factor 1 is refused with TooLarge.
    budget.mostPixels = 12'099; // 110 x 110 at factor 1
    const auto refused = ExportRender(d, 3, nullptr, budget);
    EXPECT_EQ(refused.status, RenderStatus::TooLarge);
    d.settings[0][drawing::kVisible] = "0";
    // Under the same budget, a document with nothing visible reports NothingToDraw rather than
    // TooLarge.
    EXPECT_EQ(ExportRender(d, 3, nullptr, budget).status, RenderStatus::NothingToDraw);
}

TEST(ReduceContent, AtFactorOneTheContentAsTheHalftoneStretchGivesIt) {
    std::mt19937 random(11);
    for (const QSize size : {QSize(1, 1), QSize(7, 3), QSize(64, 33), QSize(301, 5)}) {
        QImage image(size, QImage::Format_RGB32);
        for (int y = 0; y < size.height(); ++y) {
            for (int x = 0; x < size.width(); ++x) {
                image.setPixel(x, y, qRgb(random() & 255, random() & 255, random() & 255));
            }
        }
        const int w = size.width(), h = size.height();
        for (const QRect content : {image.rect(), QRect(0, 0, 1, 1), QRect(w - 1, h - 1, 1, 1),
                                    QRect(w / 2, 0, w - w / 2, h), QRect(0, h / 2, w, h - h / 2)}) {
            // At factor 1 ReduceContent equals the halftone stretch of the content rectangle to
            // its own size: whole pictures, single corner pixels, half pictures, and a 1 x 1
            // picture.
            EXPECT_EQ(ReduceContent(image, content, 1),
                      common::StretchHalftone(image, content.width(), content.height(), content))
                << w << "x" << h;
        }
    }
}
