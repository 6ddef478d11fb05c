#pragma once
// Decoding a picture file straight to its gallery thumbnail: the reader
// scales while it decodes (JPEG by the DCT), so a large photograph never
// needs its full-size bitmap.

#include <QImage>

#include <filesystem>

namespace raster {

// The file's thumbnail at the gallery's thumbnail size for its picture
// (ThumbnailRect), opaque RGB32 with transparent parts on white; null when
// the file cannot be read or holds more pixels than the budget allows.
// Formats the Qt plugins lack are decoded whole, then scaled. Safe to call
// from any thread.
QImage DecodeThumbnail(const std::filesystem::path& path);

} // namespace raster
