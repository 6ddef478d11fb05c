#include "common/image/jpeg_file.h"

#include <algorithm>
#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <vector>

#include <jpeglib.h>

namespace common {
namespace {

// libjpeg reports fatal errors through error_exit; we jump back to the
// caller's set-up point instead of letting it end the process.
struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf jump;
};

void onError(j_common_ptr info) {
    auto* manager = reinterpret_cast<ErrorManager*>(info->err);
    std::longjmp(manager->jump, 1);
}

void onMessage(j_common_ptr, int) {} // warnings are not shown

constexpr std::int64_t kDecoderBytesPerPixel = 8;
constexpr const char* kDamagedJpeg = "fichier JPEG endommagé ou non pris en charge";

// The encoding part kept free of C++ objects with destructors, since a
// long jump may leave it.
bool encodeRows(const QImage& rgb, int quality, const std::uint8_t* rowsRgb, unsigned char** buffer,
                unsigned long* size) {
    jpeg_compress_struct info;
    ErrorManager errors;
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = onError;
    errors.base.emit_message = onMessage;
    if (setjmp(errors.jump)) {
        jpeg_destroy_compress(&info);
        return false;
    }
    jpeg_create_compress(&info);
    jpeg_mem_dest(&info, buffer, size);
    info.image_width = static_cast<JDIMENSION>(rgb.width());
    info.image_height = static_cast<JDIMENSION>(rgb.height());
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    const size_t stride = static_cast<size_t>(rgb.width()) * 3;
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(rowsRgb + stride * info.next_scanline);
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return true;
}

// A progressive file may split its picture into any number of scans, each
// costing a pass over the coefficients: more than this is refused as hostile.
constexpr int kMostScans = 500;

void onProgress(j_common_ptr info) {
    auto* decompress = reinterpret_cast<j_decompress_ptr>(info);
    if (info->is_decompressor && decompress->input_scan_number > kMostScans) {
        info->err->error_exit(info);
    }
}

enum class Decoded { Picture, Refused, TooLarge };

// Kept free of C++ objects with destructors, since a long jump may leave it.
Decoded decodeInto(const std::uint8_t* bytes, size_t size, const PixelBudget& budget, QImage* out,
                   std::vector<std::uint8_t>* line, JDIMENSION claimed[2]) {
    jpeg_decompress_struct info;
    ErrorManager errors;
    jpeg_progress_mgr progress{};
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = onError;
    errors.base.emit_message = onMessage;
    if (setjmp(errors.jump)) {
        jpeg_destroy_decompress(&info);
        return Decoded::Refused;
    }
    jpeg_create_decompress(&info);
    progress.progress_monitor = onProgress;
    info.progress = &progress;
    jpeg_mem_src(&info, bytes, static_cast<unsigned long>(size));
    if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK || info.jpeg_color_space == JCS_CMYK ||
        info.jpeg_color_space == JCS_YCCK) {
        jpeg_destroy_decompress(&info);
        return Decoded::Refused;
    }
    // The header's size is checked before jpeg_start_decompress, which makes
    // the whole-picture coefficient buffers of a progressive file.
    claimed[0] = info.image_width;
    claimed[1] = info.image_height;
    if (!budget.fits(info.image_width, info.image_height)) {
        jpeg_destroy_decompress(&info);
        return Decoded::TooLarge;
    }
    // The decoder's own buffers: a progressive picture within the budget needs
    // about two bytes per sample per component; anything beyond fails cleanly.
    info.mem->max_memory_to_use = static_cast<long>(std::min<std::int64_t>(
        budget.mostPixels * kDecoderBytesPerPixel, std::numeric_limits<long>::max() / 2));
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    if (info.output_width == 0 || info.output_height == 0 || info.output_components != 3 ||
        !budget.fits(info.output_width, info.output_height)) {
        jpeg_destroy_decompress(&info);
        return Decoded::Refused;
    }
    *out = QImage(static_cast<int>(info.output_width), static_cast<int>(info.output_height),
                  QImage::Format_RGB32);
    if (out->isNull()) {
        jpeg_destroy_decompress(&info);
        return Decoded::Refused;
    }
    line->resize(static_cast<size_t>(info.output_width) * 3);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = line->data();
        const int y = static_cast<int>(info.output_scanline);
        if (jpeg_read_scanlines(&info, &row, 1) != 1) {
            break;
        }
        auto* dest = reinterpret_cast<std::uint32_t*>(out->scanLine(y));
        for (JDIMENSION x = 0; x < info.output_width; ++x) {
            dest[x] = 0xFF000000u | (std::uint32_t((*line)[3 * x]) << 16) |
                      (std::uint32_t((*line)[3 * x + 1]) << 8) | std::uint32_t((*line)[3 * x + 2]);
        }
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return Decoded::Picture;
}

} // namespace

std::optional<std::string> EncodeJpeg(const QImage& image, int quality) {
    if (image.isNull()) {
        return std::nullopt;
    }
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    std::vector<std::uint8_t> rows(static_cast<size_t>(rgb.width()) * 3 * static_cast<size_t>(rgb.height()));
    for (int y = 0; y < rgb.height(); ++y) {
        std::copy_n(rgb.constScanLine(y), static_cast<size_t>(rgb.width()) * 3,
                    rows.data() + static_cast<size_t>(y) * rgb.width() * 3);
    }
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    const bool ok =
        encodeRows(rgb, std::clamp(quality, kJpegQualityMin, kJpegQualityMax), rows.data(), &buffer, &size);
    std::optional<std::string> out;
    if (ok && buffer) {
        out.emplace(reinterpret_cast<const char*>(buffer), size);
    }
    std::free(buffer);
    return out;
}

ImageLoad DecodeJpeg(std::string_view bytes, const PixelBudget& budget) {
    ImageLoad load;
    if (bytes.size() < 4) {
        load.error = kDamagedJpeg;
        return load;
    }
    std::vector<std::uint8_t> line;
    JDIMENSION claimed[2] = {0, 0};
    switch (decodeInto(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), budget, &load.image,
                       &line, claimed)) {
    case Decoded::Picture:
        break;
    case Decoded::TooLarge:
        load = TooLargeImage(claimed[0], claimed[1], budget);
        break;
    case Decoded::Refused:
        load.image = QImage();
        load.error = kDamagedJpeg;
        break;
    }
    return load;
}

} // namespace common
