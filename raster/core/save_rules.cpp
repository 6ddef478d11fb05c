/*
 * Maps file names to the three offered save formats (BMP, JPEG, GIF). It builds their extensions,
 * file-dialog filter entries and save-as paths, and sizes the picture to be written.
 */
#include "raster/core/save_rules.h"

#include "common/image/halftone_stretch.h"
#include "common/image/image_formats.h"
#include "common/image/pixel_budget.h"

#include <algorithm>
#include <cctype>

namespace raster {
// Nothing for an unknown extension, or for a known format that is not one of the three offered.
std::optional<SaveFormat> SaveFormatOf(const std::filesystem::path& path) {
    const common::PictureFormat* format = common::FindPictureFormat(path.extension().string());
    if (format == nullptr) {
        return std::nullopt;
    }
    for (SaveFormat choice : {SaveFormat::Bmp, SaveFormat::Jpeg, SaveFormat::Gif}) {
        // Compared by extension: ".jpeg" is read and written as JPEG but is
        // not the panel's ".jpg".
        if (format->extension == SaveExtension(choice).substr(1)) {
            return choice;
        }
    }
    return std::nullopt;
}

std::optional<common::ImageFormat> SaveInPlaceFormat(const std::filesystem::path& path) {
    const auto format = SaveFormatOf(path);
    if (!format) {
        return std::nullopt;
    }
    return ImageFormatOf(*format);
}

std::string SaveExtension(SaveFormat format) {
    return common::SavedExtension(ImageFormatOf(format));
}

std::string SaveFilterEntry(SaveFormat format) {
    // The format's filter text and pattern, joined by "|".
    const common::PictureFormat* row = common::FindPictureFormat(SaveExtension(format));
    return common::FilterText(*row) + "|" + common::FilterPattern(*row);
}

// Bmp, and any value not listed, gives BMP.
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
    // Only the last dot counts: "a.b.bmp" gives "a.b", a name without a dot is kept whole, and
    // ".bmp" gives "", which SaveAsPath rejects.
    const size_t dot = name.rfind('.');
    return std::string(dot == std::string_view::npos ? name : name.substr(0, dot));
}

std::optional<std::filesystem::path> SaveAsPath(const std::filesystem::path& folder, std::string_view name,
                                                SaveFormat format) {
    // The extension is replaced, not appended: "lion.jpg" saved as BMP becomes folder/lion.bmp.
    // Empty names, "." and "..", path separators and NUL characters give nothing.
    const std::string base = NameWithoutExtension(name);
    if (base.empty() || base == "." || base == ".." || base.find_first_of("/\\") != std::string::npos ||
        base.find('\0') != std::string::npos) {
        return std::nullopt;
    }
    return folder / (base + SaveExtension(format));
}

// A null image when the output size exceeds the pixel budget. The same size is only converted to
// RGB32; any other size is stretched nearest-neighbour.
QImage OutputPicture(const QImage& display, QSize output) {
    if (!common::PixelBudget{}.fits(output.width(), output.height())) {
        return {};
    }
    if (output == display.size()) {
        return display.convertToFormat(QImage::Format_RGB32);
    }
    return common::StretchNearest(display, output.width(), output.height());
}

} // namespace raster
