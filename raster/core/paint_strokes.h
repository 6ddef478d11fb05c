#pragma once
// The pixel work of the pencil, eraser and line: solid segments without
// antialiasing (a width of 0 or 1 draws single pixels), rubber lines that
// invert the pixels under them (drawing one twice removes it), the Shift
// constraint, and the restoring of pixels outside a selection.

#include "raster/core/pixel_mask.h"

#include <QImage>
#include <QPoint>

namespace raster {

// A dot of width w: the segment from (x, y) to (x + 1, y) with round ends.
void DrawDot(QImage& image, QPoint at, int width, QRgb colour);
void DrawLine(QImage& image, QPoint from, QPoint to, int width, QRgb colour);
// One step of a freehand stroke: the segment from the previous mouse position
// to the new one with round ends, then the dot at the new one, so that a quick
// mouse leaves a continuous trace instead of a row of separate dots.
void DrawStrokeStep(QImage& image, QPoint from, QPoint to, int width, QRgb colour);
// Inverts every pixel the line covers (each channel c becomes 255 - c).
void InvertLine(QImage& image, QPoint from, QPoint to, int width);

// The Shift constraint against a reference point: (ref.x, p.y) when
// |p.y - ref.y| >= |p.x - ref.x|, otherwise (p.x, ref.y).
QPoint ConstrainToAxis(QPoint p, QPoint reference);

// Every pixel whose mask pixel is not set takes the snapshot's pixel back.
void RestoreOutside(QImage& image, const QImage& snapshot, const PixelMask& mask);

} // namespace raster
