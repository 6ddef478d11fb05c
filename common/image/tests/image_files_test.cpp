/*
 * Round-trip tests for the image writers and readers. The BMP, JPEG, GIF and PNG encoders are
 * checked through Qt's decoder. LoadAsBitmap24 is checked on every listed format, including PCX
 * and TGA written through Magick++ and a hand-built PSD. SaveImage is checked with its format
 * names. drawingLike gives few-colour pictures that must come back exactly, while photoLike gives
 * a gradient that lossy and palette formats are measured on with meanError.
 */
#include "common/image/bitmap_load.h"
#include "common/image/bmp_file.h"
#include "common/image/gif_file.h"
#include "common/image/image_save.h"
#include "common/image/jpeg_file.h"
#include "common/image/png_file.h"
#include "common/testing/temp_folder.h"

#include <QBuffer>
#include <QImageReader>

#include <Magick++.h>

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <random>
#include <vector>

using namespace common;
namespace fs = std::filesystem;

namespace {

void writeBytes(const fs::path& path, const std::string& bytes) {
    // The stream is a temporary, so the file is closed at the end of this statement, before any
    // test reads it.
    std::ofstream(path, std::ios::binary) << bytes;
}

QImage decode(const std::string& bytes) {
    // The conversion lets decoded pictures compare equal to the RGB32 test pictures, whatever
    // format the decoder chose.
    return QImage::fromData(reinterpret_cast<const uchar*>(bytes.data()), int(bytes.size()))
        .convertToFormat(QImage::Format_RGB32);
}

// Few colours in blocks, like a coloured drawing.
QImage drawingLike() {
    QImage image(37, 23, QImage::Format_RGB32);
    const QRgb colours[] = {qRgb(255, 255, 255), qRgb(0, 0, 0), qRgb(200, 16, 46), qRgb(0, 85, 164),
                            qRgb(252, 209, 22)};
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // The colour index steps every 5 columns and every 4 rows, making diagonal bands of
            // blocks in only five colours, which a GIF palette holds exactly.
            image.setPixel(x, y, colours[(x / 5 + y / 4) % 5]);
        }
    }
    return image;
}

// A smooth two-way gradient: far more than 256 colours.
QImage photoLike() {
    QImage image(256, 128, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            image.setPixel(x, y, qRgb(x, 2 * y, (x + 2 * y) / 3));
        }
    }
    return image;
}

// A Photoshop file of one RGB picture, uncompressed planes (no library here writes them).
std::string rawPsd(const QImage& image) {
    std::string out = "8BPS";
    // Appends v big-endian in `bytes` bytes, most significant first, as the PSD header fields are
    // read.
    const auto put = [&out](std::uint32_t v, int bytes) {
        for (int i = bytes - 1; i >= 0; --i) {
            out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
        }
    };
    put(1, 2);           // version
    out.append(6, '\0'); // reserved
    put(3, 2);           // channels
    put(image.height(), 4);
    put(image.width(), 4);
    put(8, 2); // bits per channel
    put(3, 2); // RGB
    put(0, 4); // colour mode data
    put(0, 4); // image resources
    put(0, 4); // layers and masks
    put(0, 2); // raw planes
    // Raw planes follow one after another, red, green and then blue, each top to bottom, which is
    // the layout the PSD reader copies directly.
    for (int channel = 0; channel < 3; ++channel) {
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QRgb p = image.pixel(x, y);
                out.push_back(static_cast<char>(channel == 0   ? qRed(p)
                                                : channel == 1 ? qGreen(p)
                                                               : qBlue(p)));
            }
        }
    }
    return out;
}

double meanError(const QImage& a, const QImage& b) {
    double sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            sum +=
                std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    }
    // Mean absolute difference per component, from 0 to 255; b is read at a's coordinates, so it
    // must be at least as large as a.
    return sum / (3.0 * a.width() * a.height());
}

} // namespace

TEST(Bmp24, HeaderAndPaddedBottomUpRows) {
    QImage image(3, 2, QImage::Format_RGB32);
    image.setPixel(0, 0, qRgb(1, 2, 3));
    image.setPixel(2, 1, qRgb(250, 251, 252));
    const std::string bytes = EncodeBmp24(image);
    // One row is 3 pixels x 3 bytes = 9 bytes, padded to 12, a multiple of 4; it follows the 54
    // header bytes.
    ASSERT_EQ(bytes.size(), 54u + 2 * 12); // 3 pixels x 3 bytes padded to 12
    EXPECT_EQ(bytes.substr(0, 2), "BM");
    EXPECT_EQ(bytes[28], 24); // bits per pixel
    // The bottom row comes first: pixel (2, 1) at bytes 54 + 6 .. 8, blue first.
    EXPECT_EQ(static_cast<unsigned char>(bytes[60]), 252);
    EXPECT_EQ(static_cast<unsigned char>(bytes[62]), 250);
    EXPECT_EQ(decode(bytes), image.convertToFormat(QImage::Format_RGB32));
}

TEST(Jpeg, QualityChangesTheSizeAndTheDecoderReadsItBack) {
    const QImage image = photoLike();
    const auto low = EncodeJpeg(image, 10);
    const auto high = EncodeJpeg(image, 100);
    ASSERT_TRUE(low && high);
    EXPECT_LT(low->size(), high->size());
    const QImage back = DecodeJpeg(*high).image;
    ASSERT_EQ(back.size(), image.size());
    EXPECT_LT(meanError(back, image), 2.0);
    EXPECT_EQ(EncodeJpeg(image, 5)->size(), low->size()); // clamped to 10
}

TEST(Jpeg, DecoderRefusesGarbageWithoutCrashing) {
    EXPECT_TRUE(DecodeJpeg("").image.isNull());
    // A JPEG start followed by junk is refused with an error but is not counted as too large.
    const ImageLoad garbage = DecodeJpeg(std::string("\xFF\xD8\xFF\xE0garbage", 11));
    EXPECT_TRUE(garbage.image.isNull());
    EXPECT_FALSE(garbage.error.empty());
    EXPECT_FALSE(garbage.tooLarge);
}

TEST(Jpeg, TruncatedFileGivesItsFirstRowsAtFullSize) {
    const QImage image = photoLike();
    std::string truncated = *EncodeJpeg(image, 85);
    // Only the first third is kept, yet the decoder still returns the full 256 x 128 picture.
    truncated.resize(truncated.size() / 3);
    const ImageLoad load = DecodeJpeg(truncated);
    ASSERT_FALSE(load.image.isNull()) << load.error;
    ASSERT_EQ(load.image.size(), image.size());
    // The rows the file still holds are decoded; the missing ones are not the picture.
    const QRect top(0, 0, image.width(), 16);
    // The top rows must match as closely as a whole decode, while the lost bottom rows must differ
    // clearly.
    EXPECT_LT(meanError(load.image.copy(top), image.copy(top)), 2.0);
    const QRect bottom(0, image.height() - 16, image.width(), 16);
    EXPECT_GT(meanError(load.image.copy(bottom), image.copy(bottom)), 10.0);
}

TEST(Gif, FewColoursAreKeptExactly) {
    const QImage image = drawingLike();
    const auto bytes = EncodeGif(image);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(bytes->substr(0, 6), "GIF89a");
    EXPECT_EQ(decode(*bytes), image);
}

TEST(Gif, PhotoLikePictureIsDitheredNotBanded) {
    const QImage image = photoLike();
    const auto bytes = EncodeGif(image);
    ASSERT_TRUE(bytes);
    const QImage back = decode(*bytes);
    ASSERT_EQ(back.size(), image.size());
    EXPECT_LT(meanError(back, image), 4.0);
    // Banding shows as long runs of one colour along the gradient; dithering breaks them.
    int longestRun = 0;
    for (int y = 0; y < back.height(); y += 16) {
        int run = 1;
        for (int x = 1; x < back.width(); ++x) {
            run = back.pixel(x, y) == back.pixel(x - 1, y) ? run + 1 : 1;
            longestRun = std::max(longestRun, run);
        }
    }
    // Red rises by one per column, so a banded palette would repeat one colour over many columns;
    // sampling every 16th row, dithering keeps runs shorter than 24.
    EXPECT_LT(longestRun, 24);
}

TEST(LoadAsBitmap24, ReadsEveryListedFormat) {
    TempFolder folder;
    const QImage image = drawingLike();
    writeBytes(folder / "a.bmp", EncodeBmp24(image));
    writeBytes(folder / "a.gif", *EncodeGif(image));
    image.save(QString::fromStdString((folder / "a.tif").string()), "TIFF");
    image.save(QString::fromStdString((folder / "a.png").string()), "PNG");
    // Magick++ is initialised before any Magick::Image is made.
    Magick::InitializeMagick(nullptr);
    writeBytes(folder / "a.PSD", rawPsd(image));
    for (const char* format : {"PCX", "TGA"}) { // formats Qt cannot write
        // RGBA8888 stores bytes as R, G, B, A in memory, matching the "RGBA" map with CharPixel;
        // matte(false) then writes the files without alpha.
        QImage rgba = image.convertToFormat(QImage::Format_RGBA8888);
        Magick::Image picture(image.width(), image.height(), "RGBA", Magick::CharPixel, rgba.constBits());
        picture.matte(false);
        picture.write((folder / (std::string("a.") + format)).string());
    }
    // Upper-case extensions are mixed in with lower-case ones, and every file must load.
    for (const char* name : {"a.bmp", "a.gif", "a.TGA", "a.tif", "a.png", "a.PCX", "a.PSD"}) {
        const auto loaded = LoadAsBitmap24(folder / name);
        ASSERT_TRUE(loaded) << name;
        EXPECT_EQ(loaded->format(), QImage::Format_RGB32) << name;
        // Every format in this list is expected back pixel for pixel; only the JPEG below is
        // compared by mean error.
        EXPECT_EQ(*loaded, image) << name;
    }
    writeBytes(folder / "a.jpg", *EncodeJpeg(photoLike(), 100));
    const auto jpeg = LoadAsBitmap24(folder / "a.jpg");
    ASSERT_TRUE(jpeg);
    EXPECT_LT(meanError(*jpeg, photoLike()), 2.0);
}

TEST(LoadAsBitmap24, TransparentPartsLieOnWhite) {
    TempFolder folder;
    QImage image(4, 1, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    image.setPixel(1, 0, qRgba(255, 0, 0, 255));
    image.save(QString::fromStdString((folder / "t.png").string()), "PNG");
    const auto loaded = LoadAsBitmap24(folder / "t.png");
    ASSERT_TRUE(loaded);
    // A fully transparent pixel comes back white, and an opaque one keeps its colour.
    EXPECT_EQ(loaded->pixel(0, 0), qRgb(255, 255, 255));
    EXPECT_EQ(loaded->pixel(1, 0), qRgb(255, 0, 0));
}

TEST(LoadAsBitmap24, MissingDamagedAndEmfFilesGiveNothing) {
    TempFolder folder;
    EXPECT_FALSE(LoadAsBitmap24(folder / "absent.bmp"));
    // An empty name leaves the path naming the folder itself, which must also give nothing.
    EXPECT_FALSE(LoadAsBitmap24(folder / ""));
    writeBytes(folder / "empty.bmp", "");
    EXPECT_FALSE(LoadAsBitmap24(folder / "empty.bmp"));
    writeBytes(folder / "bad.gif", "not a picture at all");
    EXPECT_FALSE(LoadAsBitmap24(folder / "bad.gif"));
    // 64 zero bytes named .emf give a null picture and an error that names EMF.
    writeBytes(folder / "dessin.emf", std::string(64, '\0'));
    const ImageLoad emf = LoadImageFile(folder / "dessin.emf");
    EXPECT_TRUE(emf.image.isNull());
    EXPECT_NE(emf.error.find("EMF"), std::string::npos);
}

TEST(SaveImage, WritesTheChosenFormat) {
    TempFolder folder;
    const QImage image = drawingLike();
    ImageFormat format{};
    // The format name matches whatever its case and accepts a leading dot; an unknown name such as
    // webp returns false.
    ASSERT_TRUE(ImageFormatFromName(".JPG", format));
    EXPECT_EQ(format, ImageFormat::Jpeg);
    EXPECT_FALSE(ImageFormatFromName("webp", format));
    // Only lossless formats are looped here, since each file must read back equal to the picture.
    for (const auto& [name, f] : {std::pair{"s.bmp", ImageFormat::Bmp}, std::pair{"s.gif", ImageFormat::Gif},
                                  std::pair{"s.png", ImageFormat::Png}}) {
        ASSERT_TRUE(SaveImage(folder / name, image, f, 85)) << name;
        EXPECT_EQ(*LoadAsBitmap24(folder / name), image) << name;
    }
    std::string error;
    // Saving into a folder that does not exist fails and fills error.
    EXPECT_FALSE(SaveImage(folder / "missing-folder" / "s.bmp", image, ImageFormat::Bmp, 85, &error));
    EXPECT_FALSE(error.empty());
}

TEST(EncodePng, PixelsAsWrittenAndAsTheGeneralWriterGivesThem) {
    std::mt19937 random(3);
    std::vector<QImage> images;
    // Single rows, single columns and odd widths (257 x 3 = 771 bytes per row) test the row buffer
    // at its edges.
    for (const QSize size : {QSize(1, 1), QSize(3, 5), QSize(17, 1), QSize(1, 9), QSize(257, 130)}) {
        QImage noise(size, QImage::Format_RGB32);
        for (int y = 0; y < size.height(); ++y) {
            for (int x = 0; x < size.width(); ++x) {
                noise.setPixel(x, y, qRgb(random() & 255, random() & 255, random() & 255));
            }
        }
        images.push_back(noise);
    }
    images.push_back(drawingLike());
    // ARGB32 makes EncodePng convert the picture first. With only X set to 0, Y stays positive, so
    // no resolution is written and the read-back X must be 0.
    QImage argb = drawingLike().convertToFormat(QImage::Format_ARGB32);
    argb.setDotsPerMeterX(0);
    images.push_back(argb);
    for (const QImage& image : images) {
        const auto bytes = EncodePng(image);
        ASSERT_TRUE(bytes.has_value());
        const QImage expected = image.convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(decode(*bytes), expected) << image.width() << "x" << image.height();
        // The general writer gives the same pixels.
        QByteArray general;
        QBuffer buffer(&general);
        buffer.open(QIODevice::WriteOnly);
        ASSERT_TRUE(image.save(&buffer, "PNG"));
        // Qt's own PNG writer must give the same pixels.
        EXPECT_EQ(decode(*bytes), decode(general.toStdString()));
        EXPECT_EQ(QImage::fromData(QByteArray::fromStdString(*bytes)).dotsPerMeterX(),
                  image.dotsPerMeterX() > 0 ? image.dotsPerMeterX() : 0);
    }
    // A null picture gives no bytes.
    EXPECT_FALSE(EncodePng(QImage()).has_value());
}
