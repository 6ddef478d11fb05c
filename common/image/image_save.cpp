/*
 * Maps a format name to an ImageFormat through the shared format table and encodes a picture with
 * that format's encoder. Saving encodes fully first and only then hands the bytes to an atomic
 * write.
 */
#include "common/image/image_save.h"

#include "common/atomic_file.h"
#include "common/image/bmp_file.h"
#include "common/image/gif_file.h"
#include "common/image/image_formats.h"
#include "common/image/jpeg_file.h"
#include "common/image/png_file.h"

namespace common {

bool ImageFormatFromName(std::string_view name, ImageFormat& format) {
    const PictureFormat* found = FindPictureFormat(name);
    // A known extension with no saved format, such as "pcx", is refused the same way as an unknown
    // one.
    if (!found || !found->saved) {
        return false;
    }
    format = *found->saved;
    return true;
}

std::string EncodeImage(const QImage& image, ImageFormat format, int quality) {
    switch (format) {
    case ImageFormat::Bmp:
        return EncodeBmp24(image);
    case ImageFormat::Jpeg:
        return EncodeJpeg(image, quality).value_or(std::string{});
    case ImageFormat::Gif:
        return EncodeGif(image).value_or(std::string{});
    case ImageFormat::Png:
        return EncodePng(image).value_or(std::string{});
    }
    return {};
}

bool SaveImage(const std::filesystem::path& path, const QImage& image, ImageFormat format, int quality,
               std::string* error) {
    const std::string bytes = EncodeImage(image, format, quality);
    // Every encoder failure arrives here as an empty string, so nothing is written for it.
    if (bytes.empty()) {
        if (error) {
            *error = "l'image n'a pas pu être codée";
        }
        return false;
    }
    return WriteFileAtomically(path, bytes, error);
}

} // namespace common
