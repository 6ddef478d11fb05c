/*
 * Builds fixed-seed drawings and a test picture for the benchmarks, so the same arguments always
 * give the same content. DenseDrawing fills layer 0 with paths stored as handle, anchor, handle
 * triples, plus random clicks. DenseWindowDrawing shifts a 2,000-path DenseDrawing into a window
 * of the given size at zoom 0.65. IrregularZone draws strokes on a white picture and probes its
 * diagonal for a seed inside a large zone.
 */
#include "dense_drawing.h"

#include "common/image/flood_fill.h"

#include <QPainter>

#include <cmath>
#include <random>

namespace bench {

// Needs paths of at least 1, since the frame corners below are set on the first path.
drawing::DrawingDocument DenseDrawing(int paths, int anchors, int clicks, int width, int height) {
    using namespace drawing;
    const ViewTransform view{1, 960, 540};
    DrawingDocument d = NewWindowDocument({}, "Calque", view);
    d.doc.layers[0].stateMark = "0";
    std::mt19937 random(42);
    std::uniform_real_distribution<double> unit(0, 1);
    for (int p = 0; p < paths; ++p) {
        Segm path;
        const double cx = 960 - width / 2.0 + unit(random) * width;
        const double cy = 540 - height / 2.0 + unit(random) * height;
        const double radius = 20 + unit(random) * 120;
        const bool closed = p % 2 == 0;
        for (int a = 0; a < anchors; ++a) {
            // Closed paths divide the turn by anchors - 1, so the last anchor lands on the first
            // at 2π; open ones divide by anchors + 2 and stop short. With 10 anchors, closed steps
            // are 40° and open ones 30°, ending at 270°.
            const double angle = 2 * M_PI * a / (closed ? anchors - 1 : anchors + 2);
            const double r = radius * (0.8 + 0.4 * unit(random));
            const double x = std::clamp(cx + r * std::cos(angle), 960 - width / 2.0, 960 + width / 2.0);
            const double y = std::clamp(cy + r * std::sin(angle), 540 - height / 2.0, 540 + height / 2.0);
            // The handles lie along the tangent, 0.3 r on each side of the anchor.
            const double hx = -std::sin(angle) * r * 0.3, hy = std::cos(angle) * r * 0.3;
            path.modelPoints.push_back({x - hx, y - hy});
            path.modelPoints.push_back({x, y});
            path.modelPoints.push_back({x + hx, y + hy});
        }
        // Copying the first triple over the last makes the closing anchor and its handles match
        // exactly, which the random radius and the clamping would otherwise prevent.
        if (closed) {
            const auto n = path.modelPoints.size();
            path.modelPoints[n - 3] = path.modelPoints[0];
            path.modelPoints[n - 2] = path.modelPoints[1];
            path.modelPoints[n - 1] = path.modelPoints[2];
        }
        // 10 anchors give 30 points, m = 9 and totalLength 450; the lengths are fixed at 50, not
        // measured.
        path.m = anchors - 1;
        path.closed = closed ? 1 : 0;
        path.segmentLengths.assign(path.m, 50);
        path.totalLength = 50 * path.m;
        path.name = "Tr " + std::to_string(p + 1);
        RefreshScreenPoints(path, view);
        d.doc.layers[0].paths.push_back(std::move(path));
    }
    // The frame's corners span the whole drawing area.
    d.doc.layers[0].paths.front().modelPoints[0] = {960 - width / 2.0, 540 - height / 2.0};
    d.doc.layers[0].paths.front().modelPoints[2] = {960 + width / 2.0, 540 + height / 2.0};
    for (int c = 0; c < clicks; ++c) {
        UnClic click;
        // Every seventh click has kind 0 and the rest kind 3. Positions run from 0 to width and
        // height, and colours take 24 random bits.
        click.kind = c % 7 == 6 ? 0 : 3;
        click.x = unit(random) * width;
        click.y = unit(random) * height;
        click.colour = static_cast<std::int32_t>(random() & 0xFFFFFF);
        d.clicks[0].push_back(click);
    }
    d.setCurrentLayer(0);
    return d;
}

drawing::DrawingDocument DenseWindowDrawing(int width, int height) {
    drawing::DrawingDocument d = DenseDrawing(2000, 10, 0, 1800, 1000);
    // Subtracting dx, dy moves model (960, 540) to the window centre; for 1200 x 800, dx = 360 and
    // dy = 140.
    const double dx = 960 - width / 2.0, dy = 540 - height / 2.0;
    for (drawing::Segm& path : d.doc.layers[0].paths) {
        for (drawing::PointF& p : path.modelPoints) {
            p = {p.x - dx, p.y - dy};
        }
    }
    d.view = {0.65, width / 2.0, height / 2.0};
    // Both the points and the view changed, so the screen points are recomputed.
    drawing::RefreshScreenPoints(d.doc, d.view);
    return d;
}

QImage IrregularZone(int size, int* seedX, int* seedY) {
    QImage image(size, size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(QPen(Qt::black, 3));
    std::mt19937 random(7);
    std::uniform_int_distribution<int> position(0, size - 1), length(-size / 20, size / 20);
    for (int i = 0; i < 2500; ++i) {
        const int x = position(random), y = position(random);
        painter.drawLine(x, y, x + length(random), y + length(random));
    }
    painter.end();
    // The seed: the first point of the diagonal whose zone covers most of the picture.
    for (int i = 1; i < size; i += 37) {
        // Each probe fills a copy, so the returned picture stays black and white.
        QImage probe = image.copy();
        // The probes sit at 1, 38, 75 and so on along the diagonal. The area is compared in 64
        // bits so size * size cannot overflow int. If no probe passes, the seeds keep the caller's
        // values.
        if (common::FloodFillSurface(probe, i, i, qRgb(255, 0, 0)) > std::int64_t(size) * size / 2) {
            *seedX = *seedY = i;
            break;
        }
    }
    return image;
}

} // namespace bench
