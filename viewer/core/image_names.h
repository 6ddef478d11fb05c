#pragma once
// The names of saved images: the format's mask and extension, the proposed
// name, the filter applied to a typed name and the path the image goes to.

#include "common/image/image_save.h"

#include <QString>

#include <vector>

namespace viewer {

enum class SaveFormat { Bmp, Jpg, Gif };

// The file format written for each choice.
common::ImageFormat WrittenFormat(SaveFormat format);

// ".bmp", ".jpg", ".gif": the extension written, compared with letter case.
QString FormatExtension(SaveFormat format);
// ".BMP", ".JPG", ".GIF": the items of the format choice.
QString FormatChoiceText(SaveFormat format);

// Keeps only ASCII letters and digits, space, '-' and '.'.
QString FilterImageName(const QString& name);

// The name proposed for the image of the drawing `drawingFileName` among the
// files `existing` of the save folder that match the format's mask: the base
// is "image du tracé" for a drawing named "en attente" (in any letter case,
// its last four characters dropped) and "image <name>" otherwise, followed by
// a space and the smallest N >= 1 for which no existing file, its last four
// characters dropped, bears that name (without letter case). A number counts
// as taken also when a file bears the name as the save writes it (filtered),
// so that a saved image always moves the proposal on.
QString ProposedImageName(const QString& drawingFileName, const std::vector<QString>& existing);

// The file the image is written to: folder + "/" + name, whose extension
// (from its last '.', possibly none) is replaced by the format's unless it is
// already exactly that.
QString ImageSavePath(const QString& folder, const QString& name, SaveFormat format);

} // namespace viewer
