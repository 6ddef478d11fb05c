#pragma once
// Reducing a picture to at most 256 colours for GIF files. A picture with 256
// colours or fewer keeps them exactly; a richer one gets a median-cut palette
// of its own colours and is mapped with Floyd-Steinberg error diffusion, so
// that smooth gradients do not turn into bands.

#include <QImage>

#include <cstdint>
#include <vector>

namespace common {

struct IndexedPicture {
    int width = 0;
    int height = 0;
    std::vector<QRgb> palette;         // 1 to 256 colours, opaque
    std::vector<std::uint8_t> indices; // width x height, row by row
};

IndexedPicture ReduceToPalette(const QImage& image);

// Median cut over the picture's colours: at most `count` representative colours.
std::vector<QRgb> MedianCutPalette(const QImage& rgb32, int count);

} // namespace common
