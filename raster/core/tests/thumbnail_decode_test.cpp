/*
 * Checks DecodeThumbnail against the gallery layout. Pictures saved in four formats come back at
 * the layout's thumbnail size in RGB32, and transparent parts come out white. Damaged, empty,
 * absent or too large files give a null image.
 */
#include "raster/core/gallery_layout.h"
#include "raster/core/thumbnail_decode.h"

#include "test_images.h"

#include <gtest/gtest.h>

#include <QPainter>

#include <cstdint>
#include <fstream>

using namespace raster;
using namespace raster::testing;

namespace {

QSize thumbnailSizeOf(QSize picture) {
    // The expected size comes from the same layout function the gallery uses, with the rectangle's
    // position dropped.
    return ThumbnailRect(0, 1, picture.width(), picture.height()).size();
}

void writeBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
}

// The 54-byte header of a 24-bit BMP claiming this size, without its pixels.
std::string bmpHeader(std::uint32_t width, std::uint32_t height) {
    std::string out = "BM";
    // Appends v lowest byte first over the given number of bytes, the little-endian order that BMP
    // fields use.
    const auto put = [&out](std::uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) {
            out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
        }
    };
    put(54, 4); // file size: the header alone
    put(0, 4);
    put(54, 4); // pixels offset
    put(40, 4); // info header
    put(width, 4);
    put(height, 4);
    // One colour plane, 24 bits per pixel.
    put(1, 2);
    put(24, 2);
    put(0, 4); // no compression
    put(0, 4);
    // Pixels per metre, across and down.
    put(2835, 4);
    put(2835, 4);
    put(0, 4);
    put(0, 4);
    return out;
}

} // namespace

TEST(ThumbnailDecode, DecodedAtTheGallerysThumbnailSize) {
    TempFolder folder;
    struct Case {
        const char* name;
        QSize size;
    };
    // Wide and tall, larger and smaller than a cell, through three readers.
    const Case cases[] = {{"photo.jpg", {2000, 1000}},
                          {"blason.png", {100, 400}},
                          {"lion.bmp", {40, 30}},
                          {"carre.tif", {300, 300}}};
    for (const Case& c : cases) {
        const auto path = folder.path() / c.name;
        ASSERT_TRUE(MarkedPicture(c.size).save(QString::fromStdString(path.string()))) << c.name;
        const QImage thumbnail = DecodeThumbnail(path);
        EXPECT_EQ(thumbnail.size(), thumbnailSizeOf(c.size)) << c.name;
        EXPECT_EQ(thumbnail.format(), QImage::Format_RGB32) << c.name;
    }
    EXPECT_EQ(thumbnailSizeOf({2000, 1000}), QSize(140, 70)); // not the picture's own size
}

TEST(ThumbnailDecode, TransparentPartsLieOnWhite) {
    TempFolder folder;
    QImage picture(280, 100, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    // Only the right half is opaque red; the left half stays fully transparent.
    QPainter(&picture).fillRect(140, 0, 140, 100, Qt::red);
    const auto path = folder.path() / "ecu.png";
    ASSERT_TRUE(picture.save(QString::fromStdString(path.string())));
    const QImage thumbnail = DecodeThumbnail(path);
    // Halving 280 x 100 to 140 wide keeps the ratio and gives 50 high.
    ASSERT_EQ(thumbnail.size(), QSize(140, 50));
    // At half size, column 5 lies in the transparent half and column 134 in the red one.
    EXPECT_EQ(thumbnail.pixel(5, 25), qRgb(255, 255, 255));
    EXPECT_EQ(thumbnail.pixel(134, 25), qRgb(255, 0, 0));
}

TEST(ThumbnailDecode, UnreadableFilesGiveNothing) {
    TempFolder folder;
    // A JPEG start marker followed by bytes that form no valid stream.
    writeBytes(folder.path() / "abime.jpg", "\xFF\xD8\xFF garbage");
    writeBytes(folder.path() / "vide.bmp", "");
    // 20000 x 20000 pixels claimed: past the budget, refused before decoding.
    writeBytes(folder.path() / "geant.bmp", bmpHeader(20000, 20000));
    // absent.png is never written, so a missing file is checked as well.
    for (const char* name : {"abime.jpg", "vide.bmp", "geant.bmp", "absent.png"}) {
        EXPECT_TRUE(DecodeThumbnail(folder.path() / name).isNull()) << name;
    }
}
