#pragma once
// The filters of the raster editor: negative, grey, brightness and contrast,
// and filling the selection with a colour ("Effacer"). Each works on the
// pixels of `area` when one is given and on every pixel otherwise.

#include "raster/core/pixel_mask.h"

#include <QImage>

namespace raster {

// Each channel c becomes 255 - c.
void ApplyNegative(QImage& image, const PixelMask* area);

// h = (130 R + 220 G + 70 B) div 420, l = Round(sqrt(h / 255) x 255), the
// pixel becomes (l, l, l).
int GreyLevel(QRgb colour);
void ApplyGrey(QImage& image, const PixelMask* area);

// The image recomputed from `snapshot` (same size): each channel c becomes
// clamp(c + L, 0, 255).
void ApplyBrightness(const QImage& snapshot, QImage& image, int level, const PixelMask* area);

// The image recomputed from `snapshot`: with m = Round((R + G + B) / 3) of the
// snapshot pixel, each channel moves by -C when m < 160 and by +C otherwise,
// clamped to 0..255.
void ApplyContrast(const QImage& snapshot, QImage& image, int level, const PixelMask* area);

// Every set pixel of `area` takes `colour`.
void FillSelection(QImage& image, const PixelMask& area, QRgb colour);

} // namespace raster
