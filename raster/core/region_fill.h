#pragma once
// The region of the paint pot and the magic wand: the pixels whose colour
// lies within a tolerance T of a start pixel's colour, either 4-connected to
// the start pixel or anywhere in the image. The growth is an iterative span
// fill on a byte plane: it never recurses and never fails on a region of any
// size, and its marks live in a mask, apart from the image's colours.

#include "raster/core/pixel_mask.h"

#include <QImage>
#include <QPoint>

namespace raster {

struct FillOptions {
    int tolerance = 0;       // T, 0..255 (clamped)
    bool wholeImage = false; // every matching pixel, connected or not
};

// True when each channel of `colour` lies within T of the start colour's.
bool MatchesWithin(QRgb colour, QRgb start, int tolerance);

// Paint mode: the pixels the paint pot paints. With `limit` (a selection is
// shown) only selected pixels belong to the region; at T = 0 the region also
// grows through selected pixels only, while at T > 0 it grows through every
// matching pixel and is then cut to the selection. Empty when the start lies
// outside the image.
PixelMask PaintRegion(const QImage& image, QPoint start, const FillOptions& options,
                      const PixelMask* limit = nullptr);

// Paints the region with `colour`; returns the number of pixels painted.
std::int64_t PaintMasked(QImage& image, const PixelMask& region, QRgb colour);

// The paint pot: the region of paint mode painted in `colour`.
std::int64_t PaintPotFill(QImage& image, QPoint start, const FillOptions& options, QRgb colour,
                          const PixelMask* limit = nullptr);

// Selection mode (the magic wand): the region is added to `selection`.
void SelectRegion(const QImage& image, QPoint start, const FillOptions& options, PixelMask& selection);

} // namespace raster
