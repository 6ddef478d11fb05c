/*
 * Paints strokes on an image with a round-capped solid pen and draws lines by inverting the pixels
 * under them. It can also lock a point to the horizontal or vertical through a reference, and put
 * back the pixels outside a mask from a snapshot. Every drawing call goes through paintLine with
 * antialiasing off.
 */
#include "raster/core/paint_strokes.h"

#include <QPainter>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace raster {
namespace {

QPen solidPen(int width, QColor colour) {
    // Widths of 0 or 1 give Qt's cosmetic pen, one pixel wide.
    QPen pen(colour, width <= 1 ? 0 : width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    return pen;
}

void paintLine(QImage& image, QPoint from, QPoint to, const QPen& pen, QPainter::CompositionMode mode) {
    QPainter painter(&image);
    // With antialiasing off, each painted pixel takes the exact colour, with no blended edge.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setCompositionMode(mode);
    painter.setPen(pen);
    painter.drawLine(from, to);
}

} // namespace

void DrawDot(QImage& image, QPoint at, int width, QRgb colour) {
    // A dot is a line to the next pixel on the right, drawn with the same pen as strokes.
    DrawLine(image, at, at + QPoint(1, 0), width, colour);
}

void DrawLine(QImage& image, QPoint from, QPoint to, int width, QRgb colour) {
    paintLine(image, from, to, solidPen(width, QColor::fromRgb(colour)),
              QPainter::CompositionMode_SourceOver);
}

void DrawStrokeStep(QImage& image, QPoint from, QPoint to, int width, QRgb colour) {
    DrawLine(image, from, to, width, colour);
    DrawDot(image, to, width, colour);
}

void InvertLine(QImage& image, QPoint from, QPoint to, int width) {
    // The line is drawn white on a black cover the size of its bounds, and
    // the colour bits of the covered pixels are inverted: the top byte of an
    // RGB32 pixel stays 0xFF.
    const int reach = std::max(width, 1) + 2;
    // The bounds reach the pen width plus two pixels past the segment so the round caps fit in the
    // cover; parts off the image are clipped away.
    const QRect bounds =
        QRect(from, to).normalized().adjusted(-reach, -reach, reach, reach).intersected(image.rect());
    if (bounds.isEmpty() || image.depth() != 32) {
        return;
    }
    QImage cover(bounds.size(), QImage::Format_RGB32);
    cover.fill(Qt::black);
    paintLine(cover, from - bounds.topLeft(), to - bounds.topLeft(), solidPen(width, Qt::white),
              QPainter::CompositionMode_SourceOver);
    for (int y = 0; y < bounds.height(); ++y) {
        const auto* marks = reinterpret_cast<const std::uint32_t*>(cover.constScanLine(y));
        auto* row = reinterpret_cast<std::uint32_t*>(image.scanLine(y + bounds.top())) + bounds.left();
        for (int x = 0; x < bounds.width(); ++x) {
            if (marks[x] & 0x00FFFFFFu) {
                // Inverting twice restores a pixel, so drawing the same line again erases it:
                // 0xFF102030 becomes 0xFFEFDFCF and back.
                row[x] ^= 0x00FFFFFFu;
            }
        }
    }
}

QPoint ConstrainToAxis(QPoint p, QPoint reference) {
    // A tie goes vertical. Example: p = (10, 7) from (0, 0) gives (10, 0).
    if (std::abs(p.y() - reference.y()) >= std::abs(p.x() - reference.x())) {
        return {reference.x(), p.y()};
    }
    return {p.x(), reference.y()};
}

void RestoreOutside(QImage& image, const QImage& snapshot, const PixelMask& mask) {
    if (snapshot.size() != image.size() || mask.size() != image.size() ||
        snapshot.format() != image.format() || image.depth() != 32) {
        return;
    }
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(image.scanLine(y));
        const auto* saved = reinterpret_cast<const std::uint32_t*>(snapshot.constScanLine(y));
        const std::uint8_t* marks = mask.row(y);
        for (int x = 0; x < image.width(); ++x) {
            // Pixels outside the mask take their snapshot value; pixels inside keep what was
            // drawn.
            if (!marks[x]) {
                row[x] = saved[x];
            }
        }
    }
}

} // namespace raster
