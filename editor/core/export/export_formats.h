#pragma once
// The formats the image export offers: the choice texts, the file filter,
// the extension written and whether the JPEG quality applies. Beyond the
// three picture formats, PNG (lossless, the pixels of the BMP) and SVG (the
// vector drawing).

#include "common/image/image_save.h"

#include <optional>
#include <span>
#include <string_view>

namespace editor {

enum class ExportFormat { Bmp, Jpg, Gif, Png, Svg };

struct ExportFormatRow {
    ExportFormat format;
    std::string_view choice;                    // ".BMP": the item of the format list
    std::string_view filter;                    // "Fichiers BMP"
    std::string_view pattern;                   // "*.bmp"
    std::string_view extension;                 // ".bmp": the extension written, compared with letter case
    bool quality;                               // the JPEG quality controls are enabled
    std::optional<common::ImageFormat> picture; // the picture format written; nothing for SVG
};

// Every format in the order of the list; BMP first (the default).
std::span<const ExportFormatRow> ExportFormats();
const ExportFormatRow& ExportFormatOf(ExportFormat format);

// The JPEG quality track bar.
inline constexpr int kJpegQualityMin = 10;
inline constexpr int kJpegQualityMax = 100;
inline constexpr int kJpegQualityDefault = 85;

} // namespace editor
