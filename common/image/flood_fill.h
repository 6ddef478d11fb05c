#pragma once
// Surface flood fill: paints the area connected (4-neighbours) to a seed that
// has exactly the seed's colour, bounded by any other colour. Iterative span
// filling on whole rows: no recursion, no per-pixel painter calls, a stack of
// spans whose size is bounded by the picture's rows and edges.

#include <QImage>

#include <cstddef>
#include <cstdint>

namespace common {

// A plane of pixels of one type, addressed by rows.
template <typename Pixel> struct PixelPlane {
    Pixel* first = nullptr;
    std::ptrdiff_t stride = 0; // in pixels
    int width = 0;
    int height = 0;
    Pixel* row(int y) const { return first + stride * y; }
};

// Fills the area of colour `surface` connected to (x, y) with `fill`. Nothing
// happens when the seed lies outside the plane, does not have the colour
// `surface`, or `fill` equals `surface`. Returns the number of pixels filled.
std::int64_t FloodFillSurface(const PixelPlane<std::uint32_t>& plane, int x, int y, std::uint32_t surface,
                              std::uint32_t fill);
std::int64_t FloodFillSurface(const PixelPlane<std::uint8_t>& plane, int x, int y, std::uint8_t surface,
                              std::uint8_t fill);

// The same on a 32-bit picture (RGB32 or ARGB32); the surface is the seed's
// own colour, as the surface fill of a canvas reads it.
std::int64_t FloodFillSurface(QImage& image, int x, int y, QRgb fill);

PixelPlane<std::uint32_t> PlaneOf(QImage& image);

} // namespace common
