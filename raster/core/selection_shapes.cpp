/*
 * Paints rectangles, ellipses and polygons into a selection mask, setting or clearing the pixels
 * they cover. Rectangles are written directly, with their box clipped to the mask. Ellipses and
 * polygons are drawn with Qt's painter, without antialiasing, onto a temporary grey picture. Each
 * non-zero pixel of that picture is then copied into the mask, and every other pixel keeps its
 * value.
 */
#include "raster/core/selection_shapes.h"

#include <QImage>
#include <QPainter>
#include <QPolygon>

#include <algorithm>

namespace raster {
namespace {

// Draws with `draw` on a grey picture of the mask's size and copies the drawn
// pixels into the mask.
template <typename Draw> void paintThrough(PixelMask& mask, bool on, Draw draw) {
    if (mask.width() == 0 || mask.height() == 0) {
        return;
    }
    QImage canvas(mask.width(), mask.height(), QImage::Format_Grayscale8);
    // The canvas starts black, so only the pixels the drawing touches are non-zero and change the
    // mask.
    canvas.fill(0);
    {
        // The painter lives in this block so that it ends, and the drawing is finished, before the
        // canvas is read.
        QPainter painter(&canvas);
        painter.setRenderHint(QPainter::Antialiasing, false);
        draw(painter);
    }
    const std::uint8_t value = on ? PixelMask::kSet : 0;
    for (int y = 0; y < mask.height(); ++y) {
        const uchar* drawn = canvas.constScanLine(y);
        std::uint8_t* row = mask.row(y);
        for (int x = 0; x < mask.width(); ++x) {
            if (drawn[x] != 0) {
                row[x] = value;
            }
        }
    }
}

} // namespace

EdgeBox NormalisedBox(QPoint a, QPoint b) {
    return {std::min(a.x(), b.x()), std::min(a.y(), b.y()), std::max(a.x(), b.x()), std::max(a.y(), b.y())};
}

void PaintRectangle(PixelMask& mask, const EdgeBox& box, bool on) {
    const int left = std::max(0, box.left);
    const int top = std::max(0, box.top);
    // Right and bottom are exclusive and are clamped to the mask's size: left 2 and right 5 paint
    // columns 2, 3 and 4, and a box wholly outside gives an empty range.
    const int right = std::min(mask.width(), box.right);
    const int bottom = std::min(mask.height(), box.bottom);
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            mask.set(x, y, on);
        }
    }
}

void PaintEllipse(PixelMask& mask, const EdgeBox& box, bool on) {
    paintThrough(mask, on, [&box](QPainter& painter) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::white);
        painter.drawEllipse(QRectF(box.left, box.top, box.right - box.left, box.bottom - box.top));
    });
}

void PaintPolygon(PixelMask& mask, const std::vector<QPoint>& vertices, bool on) {
    if (vertices.size() < 2) {
        return;
    }
    paintThrough(mask, on, [&vertices](QPainter& painter) {
        QPolygon polygon;
        for (const QPoint& v : vertices) {
            polygon << v;
        }
        // A zero-width pen also draws the outline, so the edge pixels join the fill.
        painter.setPen(QPen(Qt::white, 0));
        painter.setBrush(Qt::white);
        painter.drawPolygon(polygon, Qt::OddEvenFill);
    });
}

} // namespace raster
