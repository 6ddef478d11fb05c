#pragma once
// Writing the exported image: the framed picture F stretched to the output
// size with its frame, in the chosen format; the SVG form of the drawing.

#include "drawing/drawing_document.h"
#include "editor/core/export/export_formats.h"
#include "editor/core/export/export_sizes.h"

#include <QImage>

#include <filesystem>
#include <optional>
#include <string>

namespace editor {

// The bitmap written: F filled by the halftone stretch into the output size
// plus the frame on every side.
QImage ExportPicture(const QImage& framed, PixelSize output, int frameWidth);

// The drawing as SVG over its extent and margin (as the export renders it),
// shown at `scale` times that size; nothing when no layer is drawn.
std::optional<std::string> ExportSvg(const drawing::DrawingDocument& document, double scale);

// Writes `picture` in a picture format, or `svg` for SVG; false with a French
// reason in `error` on failure.
bool WriteExportFile(const std::filesystem::path& path, ExportFormat format, int quality,
                     const QImage& picture, const std::string& svg, std::string* error = nullptr);

} // namespace editor
