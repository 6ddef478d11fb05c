// Pictures of a few hundred bytes whose headers claim far more pixels than
// the budget: each is refused from its header, quickly and with the French
// message, before any buffer of that size is made.
#include "common/image/bitmap_load.h"
#include "common/image/bmp_file.h"
#include "common/image/jpeg_file.h"

#include <QBuffer>
#include <QImageWriter>

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

using namespace common;

namespace {

constexpr std::uint32_t kClaimed = 65000;

QImage smallPicture() {
    QImage image(16, 16, QImage::Format_RGB32);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            image.setPixel(x, y, qRgb(16 * x, 16 * y, 128));
        }
    }
    return image;
}

void putBig(std::string& bytes, size_t at, std::uint32_t value, int count) {
    for (int i = 0; i < count; ++i) {
        bytes[at + i] = static_cast<char>((value >> (8 * (count - 1 - i))) & 0xFF);
    }
}

void putLittle(std::string& bytes, size_t at, std::uint32_t value, int count) {
    for (int i = 0; i < count; ++i) {
        bytes[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
    }
}

// A real JPEG whose frame header (SOF0 baseline or SOF2 progressive) is made
// to claim kClaimed x kClaimed.
std::string jpegClaimingHugeSize(bool progressive) {
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "JPEG");
    writer.setProgressiveScanWrite(progressive);
    EXPECT_TRUE(writer.write(smallPicture()));
    std::string bytes = data.toStdString();
    const char frame = progressive ? '\xC2' : '\xC0';
    const size_t at = bytes.find(std::string("\xFF") + frame);
    EXPECT_NE(at, std::string::npos);
    // Marker (2), length (2), precision (1), then height and width.
    putBig(bytes, at + 5, kClaimed, 2);
    putBig(bytes, at + 7, kClaimed, 2);
    return bytes;
}

std::string psdClaimingHugeSize() {
    std::string bytes = "8BPS";
    bytes.append(22, '\0');
    putBig(bytes, 4, 1, 2);         // version
    putBig(bytes, 12, 3, 2);        // channels
    putBig(bytes, 14, kClaimed, 4); // height
    putBig(bytes, 18, kClaimed, 4); // width
    putBig(bytes, 22, 8, 2);        // bits per channel
    putBig(bytes, 24, 3, 2);        // RGB
    bytes.append(14, '\0');         // three empty sections and raw planes
    bytes.append(200, '\x7F');
    return bytes;
}

std::string bmpClaimingHugeSize() {
    std::string bytes = EncodeBmp24(smallPicture());
    putLittle(bytes, 18, kClaimed, 4);
    putLittle(bytes, 22, kClaimed, 4);
    return bytes;
}

std::string gifClaimingHugeSize() {
    std::string bytes = "GIF89a";
    bytes.append(7, '\0');
    putLittle(bytes, 6, kClaimed, 2); // logical screen
    putLittle(bytes, 8, kClaimed, 2);
    bytes[10] = '\x80'; // a global table of two colours
    bytes.append("\x00\x00\x00\xFF\xFF\xFF", 6);
    std::string descriptor(10, '\0');
    descriptor[0] = ',';
    putLittle(descriptor, 5, kClaimed, 2);
    putLittle(descriptor, 7, kClaimed, 2);
    bytes += descriptor;
    bytes.append("\x02\x02\x44\x01\x00;", 6); // a few codes of picture data
    return bytes;
}

struct HostileCase {
    const char* name; // its extension tells the format, as a file name does
    std::function<std::string()> make;
};

} // namespace

TEST(HostileHeaders, HugeClaimsAreRefusedWithTheMessage) {
    const HostileCase cases[] = {
        {"baseline.jpg", [] { return jpegClaimingHugeSize(false); }},
        {"progressive.jpg", [] { return jpegClaimingHugeSize(true); }},
        {"calque.psd", psdClaimingHugeSize},
        {"image.bmp", bmpClaimingHugeSize},
        {"anime.gif", gifClaimingHugeSize},
    };
    for (const HostileCase& c : cases) {
        const std::string bytes = c.make();
        EXPECT_LT(bytes.size(), 1000u) << c.name;
        const ImageLoad load = LoadImageBytes(bytes, c.name);
        EXPECT_TRUE(load.image.isNull()) << c.name;
        EXPECT_TRUE(load.tooLarge) << c.name << ": " << load.error;
        EXPECT_NE(load.error.find("trop grande"), std::string::npos) << c.name << ": " << load.error;
    }
}

TEST(HostileHeaders, JpegIsRefusedFromItsHeaderWhateverItsMode) {
    for (const bool progressive : {false, true}) {
        const ImageLoad load = DecodeJpeg(jpegClaimingHugeSize(progressive));
        EXPECT_TRUE(load.tooLarge) << progressive;
        EXPECT_EQ(load.error, PictureTooLargeText(kClaimed, kClaimed)) << progressive;
    }
}

TEST(HostileHeaders, SmallBudgetRefusesWhatTheDefaultReads) {
    PixelBudget small;
    small.mostPixels = 200;
    const std::string jpeg = *EncodeJpeg(smallPicture(), 90);
    EXPECT_FALSE(LoadImageBytes(jpeg, "a.jpg").image.isNull());
    EXPECT_TRUE(LoadImageBytes(jpeg, "a.jpg", small).tooLarge);
    const std::string bmp = EncodeBmp24(smallPicture());
    EXPECT_FALSE(LoadImageBytes(bmp, "a.bmp").image.isNull());
    EXPECT_TRUE(LoadImageBytes(bmp, "a.bmp", small).tooLarge);
}
