#pragma once
// Loading a picture file of any format the programs list (BMP, JPG, GIF,
// PCX, PSD, TGA, TIF, WMF, PNG ...) as a 24-bit bitmap: an RGB32 picture
// whose transparent parts, if any, lie on white.

#include <QImage>

#include <filesystem>
#include <optional>
#include <string>

namespace common {

struct ImageLoad {
    QImage image;      // RGB32; null on failure
    std::string error; // why the file could not be read (French), empty on success
};

// Reads the file: JPEG through libjpeg-turbo, other formats through the Qt
// image plugins and, for what they lack (PCX, PSD, WMF ...), GraphicsMagick.
// EMF pictures are refused with a message: no library here reads them.
ImageLoad LoadImageFile(const std::filesystem::path& path);

// The picture as an opaque RGB32 bitmap, its transparent parts laid on white;
// null for a null picture.
QImage ToBitmap24(const QImage& image);

// The picture, or nothing when the file is missing or cannot be read.
std::optional<QImage> LoadAsBitmap24(const std::filesystem::path& path);

// The same from bytes already in memory (downloads); `nameHint` gives the
// extension when the content does not tell.
ImageLoad LoadImageBytes(const std::string& bytes, const std::string& nameHint = {});

} // namespace common
