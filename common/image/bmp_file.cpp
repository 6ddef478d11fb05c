/*
 * Writes a picture as an uncompressed 24-bit BMP: put16 and put32 append the 14-byte file header
 * and the 40-byte info header in little-endian order, then the pixel rows are copied bottom-up
 * into zeroed, padded space.
 */
#include "common/image/bmp_file.h"

#include <cstdint>

namespace common {
namespace {

void put16(std::string& out, std::uint16_t v) {
    out.push_back(static_cast<char>(v & 0xFF));
    out.push_back(static_cast<char>(v >> 8));
}

void put32(std::string& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) {
        out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    }
}

} // namespace

std::string EncodeBmp24(const QImage& image) {
    if (image.isNull()) {
        return {};
    }
    const QImage rgb =
        image.format() == QImage::Format_RGB32 ? image : image.convertToFormat(QImage::Format_RGB32);
    const std::uint32_t width = static_cast<std::uint32_t>(rgb.width());
    const std::uint32_t height = static_cast<std::uint32_t>(rgb.height());
    // Rows are padded to 4 bytes: a width of 5 gives 15 bytes, rounded up to 16.
    const std::uint32_t rowBytes = (width * 3 + 3) & ~3u;
    const std::uint32_t dataBytes = rowBytes * height;
    constexpr std::uint32_t kHeaders = 14 + 40;
    constexpr std::uint32_t kPixelsPerMetre = 3780; // 96 dpi
    std::string out;
    out.reserve(kHeaders + dataBytes);
    out += "BM";
    put32(out, kHeaders + dataBytes);
    // Two reserved 16-bit fields, both zero.
    put32(out, 0);
    // Offset of the pixel data from the start of the file.
    put32(out, kHeaders);
    put32(out, 40);
    put32(out, width);
    put32(out, height);
    // One plane and 24 bits a pixel.
    put16(out, 1);
    put16(out, 24);
    put32(out, 0); // no compression
    put32(out, dataBytes);
    put32(out, kPixelsPerMetre);
    put32(out, kPixelsPerMetre);
    // Colours used and colours important are both zero because there is no palette.
    put32(out, 0);
    put32(out, 0);
    const size_t start = out.size();
    // The resize writes zeros, so the padding at the end of each row is already zero.
    out.resize(start + dataBytes, '\0');
    for (std::uint32_t y = 0; y < height; ++y) {
        const auto* line =
            reinterpret_cast<const std::uint32_t*>(rgb.constScanLine(static_cast<int>(height - 1 - y)));
        char* dest = out.data() + start + static_cast<size_t>(y) * rowBytes;
        for (std::uint32_t x = 0; x < width; ++x) {
            const std::uint32_t p = line[x];
            // An RGB32 pixel is 0xffRRGGBB, so its low byte is blue; blue, green and red are
            // written in that order and the alpha byte is dropped.
            dest[3 * x] = static_cast<char>(p & 0xFF);
            dest[3 * x + 1] = static_cast<char>((p >> 8) & 0xFF);
            dest[3 * x + 2] = static_cast<char>((p >> 16) & 0xFF);
        }
    }
    return out;
}

} // namespace common
