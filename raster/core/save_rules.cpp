#include "raster/core/save_rules.h"

#include "common/image/halftone_stretch.h"

#include <algorithm>
#include <cctype>

namespace raster {
namespace {

constexpr qint64 kMostOutputPixels = 100'000'000;

} // namespace

std::optional<common::ImageFormat> SaveInPlaceFormat(const std::filesystem::path& path) {
    std::string ext = path.extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    if (ext == ".bmp") {
        return common::ImageFormat::Bmp;
    }
    if (ext == ".jpg") {
        return common::ImageFormat::Jpeg;
    }
    if (ext == ".gif") {
        return common::ImageFormat::Gif;
    }
    return std::nullopt;
}

std::string SaveExtension(SaveFormat format) {
    switch (format) {
    case SaveFormat::Jpeg:
        return ".jpg";
    case SaveFormat::Gif:
        return ".gif";
    case SaveFormat::Bmp:
        break;
    }
    return ".bmp";
}

std::string SaveFilterEntry(SaveFormat format) {
    switch (format) {
    case SaveFormat::Jpeg:
        return "Fichiers JPG|*.jpg";
    case SaveFormat::Gif:
        return "Fichiers GIF|*.gif";
    case SaveFormat::Bmp:
        break;
    }
    return "Fichiers BMP|*.bmp";
}

common::ImageFormat ImageFormatOf(SaveFormat format) {
    switch (format) {
    case SaveFormat::Jpeg:
        return common::ImageFormat::Jpeg;
    case SaveFormat::Gif:
        return common::ImageFormat::Gif;
    case SaveFormat::Bmp:
        break;
    }
    return common::ImageFormat::Bmp;
}

std::string NameWithoutExtension(std::string_view name) {
    const size_t dot = name.rfind('.');
    return std::string(dot == std::string_view::npos ? name : name.substr(0, dot));
}

std::optional<std::filesystem::path> SaveAsPath(const std::filesystem::path& folder, std::string_view name,
                                                SaveFormat format) {
    const std::string base = NameWithoutExtension(name);
    if (base.empty() || base == "." || base == ".." || base.find_first_of("/\\") != std::string::npos ||
        base.find('\0') != std::string::npos) {
        return std::nullopt;
    }
    return folder / (base + SaveExtension(format));
}

QImage OutputPicture(const QImage& display, QSize output) {
    if (output.width() < 1 || output.height() < 1 ||
        qint64(output.width()) * output.height() > kMostOutputPixels) {
        return {};
    }
    if (output == display.size()) {
        return display.convertToFormat(QImage::Format_RGB32);
    }
    return common::StretchNearest(display, output.width(), output.height());
}

} // namespace raster
