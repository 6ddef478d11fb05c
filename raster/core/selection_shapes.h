#pragma once
// Shapes painted into a selection mask: set (adding to the selection) or
// clear (taking away from it).

#include "raster/core/pixel_mask.h"

#include <QPoint>

#include <vector>

namespace raster {

// The rectangle with corners `a` and `b` in any order, as left, top, right,
// bottom (right and bottom the larger coordinates).
struct EdgeBox {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};
EdgeBox NormalisedBox(QPoint a, QPoint b);

// The pixels from left, top up to but not including right, bottom.
void PaintRectangle(PixelMask& mask, const EdgeBox& box, bool on);
// The filled ellipse inscribed in that rectangle.
void PaintEllipse(PixelMask& mask, const EdgeBox& box, bool on);
// The filled polygon through the vertices, its edges included.
void PaintPolygon(PixelMask& mask, const std::vector<QPoint>& vertices, bool on);

} // namespace raster
