#include "render/bezier_draw.h"

#include "render/direct_raster.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace render {

namespace {

// Bresenham's line from (x0, y0) to (x1, y1), ends included, in one colour.
// `Checked`: each pixel is tested against the picture's bounds; without it
// the caller knows the whole line lies inside.
template <bool Checked> void plotLine(const DirectRaster& r, int x0, int y0, int x1, int y1, QRgb colour) {
    const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    int error = dx + dy;
    while (true) {
        if (!Checked || r.contains(x0, y0)) {
            r.row(y0)[x0] = colour;
        }
        if (x0 == x1 && y0 == y1) {
            break;
        }
        const int e2 = 2 * error;
        if (e2 >= dy) {
            error += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            error += dx;
            y0 += sy;
        }
    }
}

// std::nearbyint under the default rounding mode, without the library call:
// once 1.5 * 2^52 is added no fraction bit is left, so the sum is rounded to
// a whole number, ties to even. Exact for |v| < 2^51; curve points lie within
// their control points, which are ints.
inline int roundToInt(double v) {
    constexpr double shift = 6755399441055744.0;
    return static_cast<int>((v + shift) - shift);
}

double controlPolygonLength(const drawing::PointI* p) {
    return std::hypot(p[1].x - p[0].x, p[1].y - p[0].y) + std::hypot(p[2].x - p[1].x, p[2].y - p[1].y) +
           std::hypot(p[3].x - p[2].x, p[3].y - p[2].y);
}

// A segment is flattened into one chord per 4 pixels of its control polygon
// (1 to 512 chords). The square roots of the squared lengths agree with
// std::hypot to a few units in the last place, which settles the count
// unless the length lies next to a multiple of 4; there hypot decides.
int chordCount(const drawing::PointI* p) {
    const auto length = [](drawing::PointI a, drawing::PointI b) {
        const double dx = double(b.x) - a.x, dy = double(b.y) - a.y;
        return std::sqrt(dx * dx + dy * dy);
    };
    const double quarter = (length(p[0], p[1]) + length(p[1], p[2]) + length(p[2], p[3])) / 4;
    double count = std::ceil(quarter * (1 - 1e-12));
    if (count != std::ceil(quarter * (1 + 1e-12))) {
        count = std::ceil(controlPolygonLength(p) / 4);
    }
    return static_cast<int>(std::clamp(count, 1.0, 512.0));
}

// One segment p[0] .. p[3] as chords between the rounded curve points at
// t = k / chords. The curve lies within the box of its control points, so a
// segment whose box misses the picture draws nothing, and one whose box lies
// inside needs no pixel checks.
void drawThinSegment(const DirectRaster& raster, const drawing::PointI* p, QRgb colour) {
    const int left = std::min({p[0].x, p[1].x, p[2].x, p[3].x});
    const int right = std::max({p[0].x, p[1].x, p[2].x, p[3].x});
    const int top = std::min({p[0].y, p[1].y, p[2].y, p[3].y});
    const int bottom = std::max({p[0].y, p[1].y, p[2].y, p[3].y});
    if (raster.misses(left, top, right, bottom)) {
        return;
    }
    const bool inside = raster.holds(left, top, right, bottom);
    const int steps = chordCount(p);
    int px = p[0].x, py = p[0].y;
    for (int k = 1; k <= steps; ++k) {
        const double t = static_cast<double>(k) / steps, u = 1 - t;
        const double a = u * u * u, b = 3 * t * u * u, c = 3 * t * t * u, d = t * t * t;
        const int qx = roundToInt(a * p[0].x + b * p[1].x + c * p[2].x + d * p[3].x);
        const int qy = roundToInt(a * p[0].y + b * p[1].y + c * p[2].y + d * p[3].y);
        if (inside) {
            plotLine<false>(raster, px, py, qx, qy, colour);
        } else if (!raster.misses(std::min(px, qx), std::min(py, qy), std::max(px, qx), std::max(py, qy))) {
            plotLine<true>(raster, px, py, qx, qy, colour);
        }
        px = qx;
        py = qy;
    }
}

// The thin-line case of the window's refresh, where most curves are one pixel
// wide: the chain is flattened into short chords drawn directly, far faster
// than the painter's general path. Other pens go through the painter.
bool drawThinChain(QPainter& painter, const std::vector<drawing::PointI>& points, int from, int to) {
    const QPen& pen = painter.pen();
    if (pen.style() != Qt::SolidLine || pen.widthF() > 1 || pen.brush().style() != Qt::SolidPattern) {
        return false;
    }
    const std::optional<DirectRaster> raster = DirectRasterOf(painter);
    if (!raster) {
        return false;
    }
    const QRgb colour = pen.color().rgb() | 0xFF000000u;
    for (int i = from; i + 3 <= to; i += 3) {
        drawThinSegment(*raster, &points[i], colour);
    }
    return true;
}

} // namespace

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
    QPen pen(colour, std::max(1, width), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    if (width <= 1) {
        // One-pixel lines go through the painter's fast thin-line path.
        pen.setCapStyle(Qt::FlatCap);
        pen.setCosmetic(true);
    }
    return pen;
}

} // namespace render
