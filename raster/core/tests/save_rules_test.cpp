/*
 * Checks which image format a path is saved in without asking and how a save-as path is built from
 * a folder, a name and a format. It also checks nearest-pixel scaling of the output picture, and
 * reading the available version out of a CRLF-separated list of name/version lines.
 */
#include "raster/core/save_rules.h"
#include "raster/core/start_up_texts.h"

#include <gtest/gtest.h>

using namespace raster;
using common::ImageFormat;

// Only .bmp, .jpg and .gif, in any letter case, give a format. Paths with .tif, .jpeg, .png or no
// extension give none.
TEST(SaveInPlace, FormatFromTheExtensionInAnyCase) {
    EXPECT_EQ(SaveInPlaceFormat("/a/lion.bmp"), ImageFormat::Bmp);
    EXPECT_EQ(SaveInPlaceFormat("/a/LION.JPG"), ImageFormat::Jpeg);
    EXPECT_EQ(SaveInPlaceFormat("/a/lion.Gif"), ImageFormat::Gif);
    EXPECT_EQ(SaveInPlaceFormat("Sans titre 1"), std::nullopt);
    EXPECT_EQ(SaveInPlaceFormat("/a/lion.tif"), std::nullopt);
    EXPECT_EQ(SaveInPlaceFormat("/a/lion.jpeg"), std::nullopt);
    EXPECT_EQ(SaveInPlaceFormat("/a/lion.png"), std::nullopt); // opened, saved as a panel format only
    EXPECT_EQ(SaveFormatOf("/a/LION.JPG"), SaveFormat::Jpeg);
    EXPECT_EQ(SaveFormatOf("/a/lion.gif"), SaveFormat::Gif);
    EXPECT_EQ(SaveFormatOf("/a/lion.png"), std::nullopt);
    EXPECT_EQ(SaveFormatOf("Sans titre 1"), std::nullopt);
}

// Only the last extension of the name is replaced, so "a.b.c" becomes "a.b.bmp". Empty names and
// names that are or contain ".." are refused.
TEST(SaveAs, PathFromFolderNameAndFormat) {
    EXPECT_EQ(SaveAsPath("/img", "lion", SaveFormat::Jpeg), std::filesystem::path("/img/lion.jpg"));
    EXPECT_EQ(SaveAsPath("/img", "lion.bmp", SaveFormat::Gif), std::filesystem::path("/img/lion.gif"));
    EXPECT_EQ(SaveAsPath("/img", "a.b.c", SaveFormat::Bmp), std::filesystem::path("/img/a.b.bmp"));
    EXPECT_EQ(SaveAsPath("/img", "", SaveFormat::Bmp), std::nullopt);
    EXPECT_EQ(SaveAsPath("/img", "../etc/x", SaveFormat::Bmp), std::nullopt);
    EXPECT_EQ(SaveAsPath("/img", "..", SaveFormat::Bmp), std::nullopt);
    EXPECT_EQ(SaveExtension(SaveFormat::Bmp), ".bmp");
    EXPECT_EQ(SaveFilterEntry(SaveFormat::Gif), "Fichiers GIF|*.gif");
}

// At half size, output pixel x takes source pixel 2x, so pixel 1 is source pixel 2, with a red
// value of 120, not a blend. A zero width gives a null image.
TEST(SaveAs, OutputPictureCopiesOrStretchesByNearestPixel) {
    QImage display(4, 2, QImage::Format_RGB32);
    for (int x = 0; x < 4; ++x) {
        display.setPixel(x, 0, qRgb(x * 60, 0, 0));
        display.setPixel(x, 1, qRgb(0, x * 60, 0));
    }
    EXPECT_EQ(OutputPicture(display, {4, 2}), display);
    const QImage half = OutputPicture(display, {2, 1});
    ASSERT_EQ(half.size(), QSize(2, 1));
    EXPECT_EQ(half.pixel(0, 0), qRgb(0, 0, 0));
    EXPECT_EQ(half.pixel(1, 0), qRgb(120, 0, 0)); // no smoothing
    EXPECT_TRUE(OutputPicture(display, {0, 2}).isNull());
}

// The first line naming the program exactly wins, and a later line for the same name is ignored.
// Everything after the first slash is kept, including "/beta". A longer name, or a line without a
// slash, yields "".
TEST(StartUp, AvailableVersionFromTheVersionList) {
    EXPECT_EQ(AvailableVersion("tramel/6.1.0.0\r\npincello/2.3.1.0\r\npincello/9\r\n"), "2.3.1.0");
    EXPECT_EQ(AvailableVersion("pincellox/1\r\npincello\r\n"), "");
    EXPECT_EQ(AvailableVersion(""), "");
    EXPECT_EQ(AvailableVersion("pincello/1.0/beta"), "1.0/beta");
}
