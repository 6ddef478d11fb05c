#pragma once
// Changes of a whole selection mask: invert, grow, shrink and fringe, and the
// pixels that outline a selection on screen with their animation phase.

#include "raster/core/pixel_mask.h"

#include <QPoint>
#include <QRect>

#include <vector>

namespace raster {

// Exchanges set and clear pixels; an empty mask stays empty. Returns true
// when the mask changed.
bool InvertSelection(PixelMask& mask);

// The bounding box of the set pixels widened by `margin` on every side and
// clipped to the mask; an empty rectangle when no pixel is set.
QRect WorkingBox(const PixelMask& mask, int margin);

// One pass over `box`: every pixel next to a set pixel in the eight
// directions becomes set (dilation); erosion does the same for clear pixels
// and then clears the first and last rows and columns of the box.
void DilationPass(PixelMask& mask, QRect box);
void ErosionPass(PixelMask& mask, QRect box);

enum class SelectionChange { Grow = 195, Shrink = 196, Fringe = 197 };

// Grow: N + 1 dilation passes; shrink: N + 1 erosion passes; fringe: with
// f = N div 2, the pixels set after f + 1 dilation passes and clear after
// N - f + 1 erosion passes. All passes work in the box of the set pixels
// widened by N + 1. Returns false (mask unchanged) when no pixel is set, when
// N is negative or when the fringe's f exceeds the width - 1 or height - 1.
bool ChangeSelection(PixelMask& mask, SelectionChange change, int n);

// The number list's text read as N: clamped to 0..50; empty or unreadable
// text gives 10.
int SelectionPixelsFromText(const std::string& text);

// The outlined pixels: every set pixel on the image border or with a clear
// left, right, upper or lower neighbour, row by row.
std::vector<QPoint> OutlinePoints(const PixelMask& mask);

// The animation of the outline (period 8): on the first timer event only the
// points whose phase is below 4 are inverted, on every later event all are.
constexpr int kOutlinePeriod = 8;
constexpr int kOutlineIntervalMs = 250;
int OutlinePhase(QPoint point, int tick);
bool OutlineInvertsOnTick(QPoint point, int tick);

} // namespace raster
