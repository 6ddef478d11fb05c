#include "render/bezier_draw.h"

#include "common/rounding.h"

#include <QImage>

#include <cmath>
#include <cstdlib>

namespace render {

namespace {

// One-pixel solid lines straight into a 32-bit picture: Bresenham's line,
// each pixel checked against the picture's bounds.
void plotLine(QImage& image, int x0, int y0, int x1, int y1, QRgb colour) {
    const int w = image.width(), h = image.height();
    const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    auto* bits = reinterpret_cast<QRgb*>(image.bits());
    const qsizetype stride = image.bytesPerLine() / 4;
    int error = dx + dy;
    while (true) {
        if (x0 >= 0 && y0 >= 0 && x0 < w && y0 < h) {
            bits[y0 * stride + x0] = colour;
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

// The thin-line case of the window's refresh, where most curves are one pixel
// wide: the chain is flattened into short chords drawn directly, far faster
// than the painter's general path. Other pens go through the painter.
bool drawThinChain(QPainter& painter, const std::vector<drawing::PointI>& points, int from, int to) {
    const QPen& pen = painter.pen();
    if (pen.style() != Qt::SolidLine || pen.widthF() > 1 || pen.brush().style() != Qt::SolidPattern ||
        painter.testRenderHint(QPainter::Antialiasing) || painter.hasClipping() ||
        painter.worldTransform().type() != QTransform::TxNone || !painter.device() ||
        painter.device()->devType() != QInternal::Image) {
        return false;
    }
    auto* image = static_cast<QImage*>(painter.device());
    if (image->format() != QImage::Format_RGB32 && image->format() != QImage::Format_ARGB32) {
        return false;
    }
    const QRgb colour = pen.color().rgb() | 0xFF000000u;
    for (int i = from; i + 3 <= to; i += 3) {
        const drawing::PointI* p = &points[i];
        const double polygon = std::hypot(p[1].x - p[0].x, p[1].y - p[0].y) +
                               std::hypot(p[2].x - p[1].x, p[2].y - p[1].y) +
                               std::hypot(p[3].x - p[2].x, p[3].y - p[2].y);
        const int steps = std::clamp(static_cast<int>(std::ceil(polygon / 4)), 1, 512);
        int px = p[0].x, py = p[0].y;
        for (int k = 1; k <= steps; ++k) {
            const double t = static_cast<double>(k) / steps, u = 1 - t;
            const double a = u * u * u, b = 3 * t * u * u, c = 3 * t * t * u, d = t * t * t;
            const int qx = common::RoundHalfEven(a * p[0].x + b * p[1].x + c * p[2].x + d * p[3].x);
            const int qy = common::RoundHalfEven(a * p[0].y + b * p[1].y + c * p[2].y + d * p[3].y);
            plotLine(*image, px, py, qx, qy, colour);
            px = qx;
            py = qy;
        }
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
