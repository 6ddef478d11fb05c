/*
 * Checks the export rules without touching the disk: the format table's order and fields, the
 * names proposed for saved images, the size-field arithmetic, the zero and frame rules, and print
 * placement on landscape and portrait pages.
 */
#include "common/image/image_names.h"
#include "editor/core/export/export_formats.h"
#include "editor/core/export/export_sizes.h"
#include "editor/core/export/print_layout.h"

#include <gtest/gtest.h>

using namespace editor;

TEST(ExportFormats, ListOrderExtensionsAndQuality) {
    const auto formats = ExportFormats();
    ASSERT_EQ(formats.size(), 5u);
    const char* choices[] = {".BMP", ".JPG", ".GIF", ".PNG", ".SVG"};
    for (size_t i = 0; i < formats.size(); ++i) {
        EXPECT_EQ(formats[i].choice, choices[i]);
        // Only the JPG row offers a quality setting.
        EXPECT_EQ(formats[i].quality, formats[i].format == ExportFormat::Jpg);
    }
    EXPECT_EQ(ExportFormatOf(ExportFormat::Gif).filter, "Fichiers GIF");
    EXPECT_EQ(ExportFormatOf(ExportFormat::Png).picture, common::ImageFormat::Png);
    EXPECT_FALSE(ExportFormatOf(ExportFormat::Svg).picture.has_value());
}

TEST(ExportNames, PngNamedFileIsSavedWithTheChosenExtension) {
    // The first four characters of the JPG row's extension are passed as the chosen extension, and
    // the PNG-named file comes back ending in ".jpg".
    const QString jpg = QString::fromUtf8(ExportFormatOf(ExportFormat::Jpg).extension.data(), 4);
    EXPECT_EQ(common::ImageSavePath("/d", "ecu.png", jpg), "/d/ecu.jpg");
    EXPECT_EQ(common::ProposedImageName("En Attente.vtg", {"image du tracé 1.jpg"}), "image du tracé 2");
    // With "image lion 1" and "image lion 3" taken, the proposal is the first free number, 2, not
    // one past the highest.
    EXPECT_EQ(common::ProposedImageName("lion.vtg", {"image lion 1.bmp", "image lion 3.bmp"}),
              "image lion 2");
}

TEST(ExportSizes, TypedWidthHeightAndPercentage) {
    // Rendered at 400 x 200 and 100 %, a typed width of 200 halves both the height and the
    // percentage. A typed height of 50 then gives width 100 and 25 %.
    common::SizeFields f = common::SizesForPicture(400, 200, 100);
    f.sl = "200";
    ASSERT_TRUE(ExportSizesFromWidth(f));
    EXPECT_EQ(f.sh, "100");
    EXPECT_EQ(f.pc, "50.000");
    f.sh = "50";
    ASSERT_TRUE(ExportSizesFromHeight(f));
    EXPECT_EQ(f.sl, "100");
    EXPECT_EQ(f.pc, "25.000");
    // A percentage that is not a number: back to 100 % and the rendered sizes.
    f.pc = "1.2.3";
    EXPECT_EQ(common::SizesFromPercentText(f), common::PercentEdit::InputError);
    EXPECT_EQ(f, (common::SizeFields{"400", "200", "400", "200", "100"}));
    // Choosing 50 % from the list halves the rendered 400 x 200 to 200 x 100.
    ASSERT_TRUE(common::SizesFromPercentChoice(f, 50));
    EXPECT_EQ(f.sl, "200");
    EXPECT_EQ(f.sh, "100");
}

TEST(ExportSizes, ZeroOrEmptySizeBecomesOne) {
    EXPECT_EQ(SizeTextOnChange("0"), "1");
    EXPECT_EQ(SizeTextOnChange(""), "1");
    EXPECT_EQ(SizeTextOnChange("10"), "10");
    EXPECT_EQ(FramedOutputSize({200, 100}, 10), (PixelSize{220, 120}));
    EXPECT_EQ(FramedOutputSize({200, 100}, -3), (PixelSize{200, 100}));
}

TEST(PrintLayout, Placements) {
    struct Case {
        const char* what;
        PrintLayoutRequest request;
        int pageWidth, pageHeight;
        common::PagePlacement place;
    };
    // The defaults apply here: ratio 3 and margins of 150. On a 4000 x 3000 page, the 300 x 200
    // picture becomes 900 x 600 at (450, 450).
    PrintLayoutRequest atMargins;
    atMargins.output = {300, 200};
    PrintLayoutRequest centred = atMargins;
    // Centred both ways on 4000 x 3000: (4000 - 900) / 2 = 1550 across and (3000 - 600) / 2 = 1200
    // down, with the 900 x 600 size unchanged.
    centred.centreAcross = centred.centreDown = true;
    // A tall picture (framed 120 x 420) on a landscape page: the page height limits it.
    PrintLayoutRequest tallFull;
    tallFull.output = {100, 400};
    tallFull.frameWidth = 10;
    tallFull.fullPage = true;
    // Same frame and full page, but the picture is turned wide and the page portrait, so the page
    // width less the margins limits it. In both full-page cases the expected 1699 equals
    // trunc((4000 - 601) / 2).
    PrintLayoutRequest wideFull = tallFull;
    wideFull.output = {400, 100};
    const Case cases[] = {
        {"margins times the ratio", atMargins, 4000, 3000, {450, 450, 900, 600}},
        {"centred both ways", centred, 4000, 3000, {1550, 1200, 900, 600}},
        // hp = 3000 - 900 = 2100 < trunc(3100 x 420 / 120) + 1: Wp = trunc(2100 x 120 / 420) + 1 = 601.
        {"full page limited by the height", tallFull, 4000, 3000, {1699, 450, 601, 2100}},
        // Wp = 3000 - 900 = 2100, Hp = trunc(2100 x 120 / 420) + 1 = 601.
        {"full page as wide as the page", wideFull, 3000, 4000, {450, 1699, 2100, 601}},
    };
    for (const Case& c : cases) {
        const auto place = PrintLayout(c.request, c.pageWidth, c.pageHeight);
        ASSERT_TRUE(place.has_value()) << c.what;
        EXPECT_EQ(*place, c.place) << c.what;
    }
    // An output width of 0 makes output x ratio zero, so no placement is returned.
    PrintLayoutRequest empty;
    empty.output = {0, 200};
    EXPECT_FALSE(PrintLayout(empty, 4000, 3000).has_value());
}
