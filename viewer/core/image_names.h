#pragma once
// The viewer's save formats: their extensions and choice texts, and the
// path an image of a format is written to.

#include "common/image/image_save.h"

#include <QString>

namespace viewer {

enum class SaveFormat { Bmp, Jpg, Gif };

// The file format written for each choice.
common::ImageFormat WrittenFormat(SaveFormat format);

// ".bmp", ".jpg", ".gif": the extension written, compared with letter case.
QString FormatExtension(SaveFormat format);
// ".BMP", ".JPG", ".GIF": the items of the format choice.
QString FormatChoiceText(SaveFormat format);

// The file the image is written to (common::ImageSavePath with the
// format's extension).
QString ImageSavePath(const QString& folder, const QString& name, SaveFormat format);

} // namespace viewer
