/*
 * Turns chains of integer points into cubic Bézier curves on a QPainter, with a fast path for thin
 * lines. DrawCurve asks ThinPenColour whether the pen is a solid colour at most one pixel wide,
 * and DirectRasterOf whether the painter's image can be written directly. When both answer,
 * DrawThinChain writes the chain's pixels itself. Otherwise BezierChain builds a QPainterPath that
 * the painter strokes. OutlinePen and DrawLonePoint supply the pen and the dots drawn beside the
 * curves.
 */
#include "render/bezier_draw.h"

#include "render/direct_raster.h"
#include "render/thin_curves.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace render {

namespace {

// The thin-line case, where most curves are one pixel wide: the chain is
// flattened into short chords drawn directly, far faster than the painter's
// general path. Other pens go through the painter.
bool drawThinChain(QPainter& painter, const std::vector<drawing::PointI>& points, int from, int to) {
    const std::optional<QRgb> colour = ThinPenColour(painter.pen());
    if (!colour) {
        return false;
    }
    const std::optional<DirectRaster> raster = DirectRasterOf(painter);
    if (!raster) {
        return false;
    }
    // Each segment uses the three points after its start anchor, so a chain from 1 to 7 passes 2
    // segments.
    DrawThinChain(*raster, &points[from], (to - from) / 3, *colour);
    return true;
}

} // namespace

std::optional<QRgb> ThinPenColour(const QPen& pen) {
    if (pen.style() != Qt::SolidLine || pen.widthF() > 1 || pen.brush().style() != Qt::SolidPattern) {
        return std::nullopt;
    }
    // Alpha is forced to 255 so the pixels written directly are opaque whatever alpha the pen
    // colour has.
    return pen.color().rgb() | 0xFF000000u;
}

QPainterPath BezierChain(const std::vector<drawing::PointI>& points, int from, int to) {
    QPainterPath path;
    if (from < 0 || to >= static_cast<int>(points.size()) || to <= from) {
        return path;
    }
    path.moveTo(points[from].x, points[from].y);
    for (int i = from + 1; i + 2 <= to; i += 3) {
        const auto& a = points[i];
        const auto& b = points[i + 1];
        const auto& c = points[i + 2];
        path.cubicTo(a.x, a.y, b.x, b.y, c.x, c.y);
    }
    return path;
}

void DrawCurve(QPainter& painter, const std::vector<drawing::PointI>& points, int from, int to) {
    if (to - from < 3 || from < 0 || to >= static_cast<int>(points.size())) {
        return;
    }
    if (!drawThinChain(painter, points, from, to)) {
        painter.drawPath(BezierChain(points, from, to));
    }
}

void DrawLonePoint(QPainter& painter, drawing::PointI p, const QColor& colour, int radius) {
    painter.save();
    painter.setPen(colour);
    painter.setBrush(colour);
    painter.drawEllipse(QRect(p.x - radius, p.y - radius, 2 * radius, 2 * radius));
    painter.restore();
}

QPen OutlinePen(const QColor& colour, int width) {
    // A width of 0 or less still gets a one-pixel pen.
    QPen pen(colour, std::max(1, width), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    if (width <= 1) {
        // One-pixel lines go through the painter's fast thin-line path.
        pen.setCapStyle(Qt::FlatCap);
        pen.setCosmetic(true);
    }
    return pen;
}

} // namespace render
