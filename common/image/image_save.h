#pragma once
// Saving a picture as BMP (24-bit), JPEG or GIF, through a temporary file
// and a rename so that a failed write never leaves half a file.

#include <QImage>

#include <filesystem>
#include <string>
#include <string_view>

namespace common {

enum class ImageFormat { Bmp, Jpeg, Gif, Png };

// "bmp", "jpg"/"jpeg", "gif", "png" in any letter case; false for anything else.
bool ImageFormatFromName(std::string_view name, ImageFormat& format);

// The file's bytes in `format`; empty on failure. `quality` serves JPEG only.
std::string EncodeImage(const QImage& image, ImageFormat format, int quality);

// Writes the file; false (with a French reason in `error`) on failure.
bool SaveImage(const std::filesystem::path& path, const QImage& image, ImageFormat format, int quality,
               std::string* error = nullptr);

} // namespace common
