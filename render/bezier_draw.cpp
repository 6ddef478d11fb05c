#include "render/bezier_draw.h"

namespace render {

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
    if (to - from < 3) {
        return;
    }
    painter.drawPath(BezierChain(points, from, to));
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
        pen.setCapStyle(Qt::FlatCap);
    }
    return pen;
}

} // namespace render
