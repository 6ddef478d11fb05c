#pragma once
// The names of saved images: the filter applied to a typed name, the name
// proposed for a drawing's image and the path the image goes to.

#include <QString>

#include <vector>

namespace common {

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
// (from its last '.', possibly none) is replaced by `extension` (".jpg")
// unless it is already exactly that.
QString ImageSavePath(const QString& folder, const QString& name, const QString& extension);

} // namespace common
