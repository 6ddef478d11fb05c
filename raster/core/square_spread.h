#pragma once
// Dilation and erosion of a byte mask by a square, in one go: the result of
// `passes` dilation (or erosion) passes of the selection changes over a box,
// worked out with running maxima (minima) along rows and then along columns,
// so that the cost no longer grows with the number of passes.

#include "raster/core/pixel_mask.h"

#include <QRect>

namespace raster {

// Inside `box` every byte becomes the OR of the bytes of the box within
// `passes` pixels in both directions (a square of side 2 x passes + 1); pixels
// outside the box are neither read nor changed. Equals `passes` calls of
// DilationPass(mask, box).
void SquareDilation(PixelMask& mask, QRect box, int passes);

// Inside `box` every byte becomes the AND of the bytes within `passes` pixels,
// a square reaching past the box giving 0. Equals `passes` calls of
// ErosionPass(mask, box).
void SquareErosion(PixelMask& mask, QRect box, int passes);

} // namespace raster
