#pragma once
// Drawing the curve of a path: the points from `from` to `to` (anchor,
// outgoing handle, next incoming handle, next anchor ...) as one chain of
// cubic Bézier segments with the painter's pen, like the PolyBezier primitive.

#include "drawing/model.h"

#include <QColor>
#include <QPainter>
#include <QPainterPath>

#include <optional>
#include <vector>

namespace render {

// A 0x00BBGGRR colour as a Qt colour.
inline QColor ToQColor(std::int32_t colour) {
    const auto c = static_cast<std::uint32_t>(colour);
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

// The chain through points[from .. to]; `to - from` is a multiple of 3.
QPainterPath BezierChain(const std::vector<drawing::PointI>& points, int from, int to);

// The opaque colour of a solid pen at most one pixel wide, whose curves are
// written straight into the picture; nothing for other pens.
std::optional<QRgb> ThinPenColour(const QPen& pen);

// The whole curve of a path (screen points 1 .. N-2); nothing for N < 6.
void DrawCurve(QPainter& painter, const std::vector<drawing::PointI>& points, int from, int to);

// A lone point: a disc of radius `radius` in `colour`.
void DrawLonePoint(QPainter& painter, drawing::PointI p, const QColor& colour, int radius = 2);

// The pen of outlines: solid with round caps and joins (as wide pens of
// the original canvas), so closed outlines stay closed at any width.
QPen OutlinePen(const QColor& colour, int width);

} // namespace render
