/*
 * Encodes a QImage as PNG bytes held in memory, using libpng. EncodePng first converts the picture
 * to RGB32 and creates the libpng write and info structures. It points libpng's output at a
 * std::string through appendBytes, then hands the work to writePng, which packs each scanline into
 * one reused row of 3 bytes per pixel. EncodePng destroys the structures whether or not the write
 * succeeded, and it returns the string only when writePng reached its end.
 */
#include "common/image/png_file.h"

#include <png.h>
#include <zlib.h>

#include <csetjmp>
#include <vector>

namespace common {

namespace {

// libpng's write callback: the io pointer set in EncodePng is the string that collects the file,
// so each chunk libpng emits is appended in order.
void appendBytes(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<std::string*>(png_get_io_ptr(png));
    out->append(reinterpret_cast<const char*>(data), length);
}

void flushNothing(png_structp) {}

// Runs the whole write; libpng reports its errors by a long jump back here,
// so nothing with a destructor lives in this frame.
bool writePng(png_structp png, png_infop info, const QImage& rgb, std::vector<png_byte>& row) {
    if (setjmp(png_jmpbuf(png))) {
        return false;
    }
    png_set_IHDR(png, info, static_cast<png_uint_32>(rgb.width()), static_cast<png_uint_32>(rgb.height()), 8,
                 PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    if (rgb.dotsPerMeterX() > 0 && rgb.dotsPerMeterY() > 0) {
        png_set_pHYs(png, info, static_cast<png_uint_32>(rgb.dotsPerMeterX()),
                     static_cast<png_uint_32>(rgb.dotsPerMeterY()), PNG_RESOLUTION_METER);
    }
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_compression_strategy(png, Z_RLE);
    png_write_info(png, info);
    for (int y = 0; y < rgb.height(); ++y) {
        // RGB32 scanlines hold one 32-bit QRgb per pixel; only red, green and blue are copied, so
        // the alpha byte is dropped and the row fills width x 3 bytes, matching the 8-bit RGB
        // header.
        const auto* pixels = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        png_byte* out = row.data();
        for (int x = 0; x < rgb.width(); ++x) {
            *out++ = static_cast<png_byte>(qRed(pixels[x]));
            *out++ = static_cast<png_byte>(qGreen(pixels[x]));
            *out++ = static_cast<png_byte>(qBlue(pixels[x]));
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, info);
    return true;
}

} // namespace

std::optional<std::string> EncodePng(const QImage& image) {
    if (image.isNull()) {
        return std::nullopt;
    }
    const QImage rgb =
        image.format() == QImage::Format_RGB32 ? image : image.convertToFormat(QImage::Format_RGB32);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) {
        return std::nullopt;
    }
    png_infop info = png_create_info_struct(png);
    std::string bytes;
    // The row buffer is made here, outside writePng, because nothing with a destructor may live in
    // the frame that setjmp returns into.
    std::vector<png_byte> row(static_cast<size_t>(rgb.width()) * 3);
    bool written = false;
    if (info) {
        png_set_write_fn(png, &bytes, appendBytes, flushNothing);
        written = writePng(png, info, rgb, row);
    }
    // This runs on every path once png exists, and passes info only when it was created. On
    // failure, bytes may hold a partial file, so it is discarded below.
    png_destroy_write_struct(&png, info ? &info : nullptr);
    if (!written) {
        return std::nullopt;
    }
    return bytes;
}

} // namespace common
