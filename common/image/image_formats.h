#pragma once
// The picture formats the programs name, in one table: their extensions, the
// names their file filters show, which ones the loader lists for opening and
// which ones the saver writes. Every list of extensions, filter and format
// name of the programs is read from here.

#include "common/image/image_save.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace common {

struct PictureFormat {
    std::string_view extension;       // lower case, without the dot: "bmp"
    std::string_view label;           // as filters name it: "BMP"
    bool listed;                      // among the formats offered for opening ("Tous les formats")
    std::optional<ImageFormat> saved; // the format written for this extension, if any
};

// Every format, the listed ones first in the order their filters show them.
std::span<const PictureFormat> PictureFormats();

// The format of an extension (".JPG", "jpg", "jpeg" ...: with or without the
// dot, any letter case); nothing for an unknown one.
const PictureFormat* FindPictureFormat(std::string_view extension);

// True for the extension of a format listed for opening.
bool IsListedPictureExtension(std::string_view extension);

// "*.bmp": the filter pattern of one extension.
std::string FilterPattern(const PictureFormat& format);
// "Fichiers BMP": the filter text of one format.
std::string FilterText(const PictureFormat& format);
// "*.bmp;*.jpg;...": the patterns of every listed format, in order.
std::string ListedFilterPatterns();

// The extension written for a saved format, with its dot: ".bmp", ".jpg", ".gif", ".png".
std::string SavedExtension(ImageFormat format);

} // namespace common
