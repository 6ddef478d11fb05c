/*
 * Encodes a picture as a single-frame GIF in memory: ReduceToPalette supplies indices and a
 * palette, the palette is padded to a power-of-two colour map, and giflib writes the file through
 * appendBytes into a string.
 */
#include "common/image/gif_file.h"

#include "common/image/palette_reduction.h"

#include <gif_lib.h>

namespace common {
namespace {

// giflib's output callback: UserData is the string handed to EGifOpen, and returning `count` tells
// giflib that every byte was written.
int appendBytes(GifFileType* gif, const GifByteType* bytes, int count) {
    static_cast<std::string*>(gif->UserData)
        ->append(reinterpret_cast<const char*>(bytes), static_cast<size_t>(count));
    return count;
}

} // namespace

std::optional<std::string> EncodeGif(const QImage& image) {
    // GIF stores widths and heights in 16 bits.
    if (image.isNull() || image.width() > 65535 || image.height() > 65535) {
        return std::nullopt;
    }
    IndexedPicture picture = ReduceToPalette(image);
    // A GIF colour table holds a power of two entries (2 at least).
    int tableSize = 2;
    // A palette of 5 colours gives a table of 8; an empty palette or one of a single colour still
    // gives 2.
    while (tableSize < static_cast<int>(picture.palette.size())) {
        tableSize *= 2;
    }
    ColorMapObject* map = GifMakeMapObject(tableSize, nullptr);
    if (!map) {
        return std::nullopt;
    }
    for (int i = 0; i < tableSize; ++i) {
        // Entries past the palette are filled with black.
        const QRgb c = i < static_cast<int>(picture.palette.size()) ? picture.palette[i] : 0;
        map->Colors[i] = GifColorType{static_cast<GifByteType>(qRed(c)), static_cast<GifByteType>(qGreen(c)),
                                      static_cast<GifByteType>(qBlue(c))};
    }
    std::string out;
    int error = 0;
    GifFileType* gif = EGifOpen(&out, appendBytes, &error);
    if (!gif) {
        GifFreeMapObject(map);
        return std::nullopt;
    }
    // true selects the GIF89a version.
    EGifSetGifVersion(gif, true);
    bool ok = EGifPutScreenDesc(gif, picture.width, picture.height, map->BitsPerPixel, 0, map) == GIF_OK &&
              EGifPutImageDesc(gif, 0, 0, picture.width, picture.height, false, nullptr) == GIF_OK;
    for (int y = 0; ok && y < picture.height; ++y) {
        ok = EGifPutLine(gif, picture.indices.data() + static_cast<size_t>(y) * picture.width,
                         picture.width) == GIF_OK;
    }
    // The file is closed even after a failed write so that giflib releases `gif`; a failure to
    // close also counts as failure.
    ok = EGifCloseFile(gif, &error) == GIF_OK && ok;
    GifFreeMapObject(map);
    if (!ok) {
        return std::nullopt;
    }
    return out;
}

} // namespace common
