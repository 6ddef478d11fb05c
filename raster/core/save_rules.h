#pragma once
// Saving a document: the format of "Enregistrer" from the file's extension,
// the path of "Enregistrer sous" from the folder, name and chosen format, and
// the picture written at the output size.

#include "common/image/image_save.h"

#include <QImage>
#include <QSize>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace raster {

inline constexpr int kSaveInPlaceJpegQuality = 100;

// The save panel's formats, in the order of its choice: ".bmp", ".jpg", ".gif".
enum class SaveFormat { Bmp = 0, Jpeg = 1, Gif = 2 };

// The save panel's format of a path's extension (".bmp", ".jpg", ".gif" in
// any letter case); nothing for any other extension or none ("Sans titre 1").
std::optional<SaveFormat> SaveFormatOf(const std::filesystem::path& path);

// The format "Enregistrer" writes a document's file in: its save panel
// format; nothing when it has none (the command saves as instead).
std::optional<common::ImageFormat> SaveInPlaceFormat(const std::filesystem::path& path);

std::string SaveExtension(SaveFormat format);   // ".bmp"
std::string SaveFilterEntry(SaveFormat format); // "Fichiers BMP|*.bmp"
common::ImageFormat ImageFormatOf(SaveFormat format);

// The name field without its extension (the text from its last full stop).
std::string NameWithoutExtension(std::string_view name);

// The file the panel writes: folder / (name without extension + extension).
// Nothing when the name is empty or names something else than a plain file
// of that folder ("/", "\", ".", "..").
std::optional<std::filesystem::path> SaveAsPath(const std::filesystem::path& folder, std::string_view name,
                                                SaveFormat format);

// The picture to write: a copy of the display picture when the output size
// is the picture's own, otherwise the picture stretched to it by the nearest
// pixel. Null when the size is empty or too large to make.
QImage OutputPicture(const QImage& display, QSize output);

} // namespace raster
