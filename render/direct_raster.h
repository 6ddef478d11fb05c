#pragma once
// Direct access to the 32-bit picture a painter draws on, for the drawing
// loops that write their pixels themselves (one-pixel curves, marker
// stamps). Offered only when the painter would put exactly those opaque
// pixels there: a plain RGB32 or ARGB32 picture, no transform, clipping,
// antialiasing, opacity or composition other than source-over.

#include <QPainter>
#include <QRgb>

#include <optional>

namespace render {

struct DirectRaster {
    QRgb* bits = nullptr;
    qsizetype stride = 0; // in pixels
    int width = 0, height = 0;

    QRgb* row(int y) const { return bits + y * stride; }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    // Whether the box from (left, top) to (right, bottom), ends included,
    // lies wholly inside the picture, or wholly outside it.
    bool holds(int left, int top, int right, int bottom) const {
        return left >= 0 && top >= 0 && right < width && bottom < height;
    }
    bool misses(int left, int top, int right, int bottom) const {
        return right < 0 || bottom < 0 || left >= width || top >= height;
    }
};

std::optional<DirectRaster> DirectRasterOf(QPainter& painter);

} // namespace render
