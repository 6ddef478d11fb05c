/*
 * Holds the export formats as one constant table in list order; ExportFormatOf finds a format's
 * row by a linear scan.
 */
#include "editor/core/export/export_formats.h"

namespace editor {

namespace {

using common::ImageFormat;

constexpr ExportFormatRow kFormats[] = {
    {ExportFormat::Bmp, ".BMP", "Fichiers BMP", "*.bmp", ".bmp", false, ImageFormat::Bmp},
    {ExportFormat::Jpg, ".JPG", "Fichiers JPG", "*.jpg", ".jpg", true, ImageFormat::Jpeg},
    {ExportFormat::Gif, ".GIF", "Fichiers GIF", "*.gif", ".gif", false, ImageFormat::Gif},
    {ExportFormat::Png, ".PNG", "Fichiers PNG", "*.png", ".png", false, ImageFormat::Png},
    {ExportFormat::Svg, ".SVG", "Fichiers SVG", "*.svg", ".svg", false, std::nullopt},
};

} // namespace

std::span<const ExportFormatRow> ExportFormats() {
    return kFormats;
}

const ExportFormatRow& ExportFormatOf(ExportFormat format) {
    for (const ExportFormatRow& row : kFormats) {
        if (row.format == format) {
            return row;
        }
    }
    // A format with no row falls back to the first row, BMP, so the call always returns a
    // reference into the table.
    return kFormats[0];
}

} // namespace editor
