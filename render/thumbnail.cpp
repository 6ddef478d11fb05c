/*
 * Draws a drawing's thumbnail. The bounds of every layer's points give the extent, and
 * FitThumbnail turns that extent into a scale and two offsets. Each path's model points are mapped
 * through them, rounded half to even, and traced with a non-antialiased 1-pixel black pen on the
 * first layer's background. DrawingThumbnailFromText reads the text raw first, and gives nothing
 * when either reading or drawing fails.
 */
#include "render/thumbnail.h"

#include "common/rounding.h"
#include "drawing/vtg_reader.h"
#include "render/bezier_draw.h"
#include "render/point_bounds.h"

#include <QPainter>

namespace render {

ThumbnailFit FitThumbnail(int edge, const drawing::RectValues& extent) {
    ThumbnailFit fit;
    const double room = edge - 2.0 * kThumbnailMargin;
    double ratio; // height / width
    // A zero height counts as very wide and a zero width as very tall, so neither case divides by
    // zero. When both are zero the first test wins and the scale falls back to 1.
    if (extent.height == 0) {
        ratio = 0.001;
    } else if (extent.width == 0) {
        ratio = 1000;
    } else {
        ratio = static_cast<double>(extent.height) / extent.width;
    }
    if (ratio <= 1) {
        // Wide: the width fills the room, centred vertically.
        fit.scale = extent.width > 0 ? room / extent.width : 1;
        fit.offsetX = kThumbnailMargin;
        // Example: edge 100 and an extent of 200 x 100 give a room of 90 and a scale of 0.45. The
        // drawing is then 45 high, so offsetY = 5 + 22.5 + 1 = 28.5.
        fit.offsetY = kThumbnailMargin + (room - extent.height * fit.scale) / 2 + 1;
    } else {
        fit.scale = extent.height > 0 ? room / extent.height : 1;
        fit.offsetY = kThumbnailMargin;
        fit.offsetX = kThumbnailMargin + (room - extent.width * fit.scale) / 2 + 1;
    }
    return fit;
}

namespace {

drawing::RectValues extentOf(const drawing::FicCQS& doc) {
    PointBounds bounds;
    for (const drawing::Calq& layer : doc.layers) {
        bounds.add(layer);
    }
    return bounds.rounded();
}

} // namespace

QImage DrawingThumbnail(const drawing::FicCQS& doc, int edge) {
    if (doc.layers.empty() || edge <= 0) {
        return {};
    }
    QImage out(edge, edge, QImage::Format_RGB32);
    out.fill(ToQColor(doc.layers.front().background));
    const drawing::RectValues extent = extentOf(doc);
    const ThumbnailFit fit = FitThumbnail(edge, extent);
    QPainter painter(&out);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(OutlinePen(Qt::black, 1));
    painter.setBrush(Qt::NoBrush);
    for (const drawing::Calq& layer : doc.layers) {
        for (const drawing::Segm& path : layer.paths) {
            std::vector<drawing::PointI> pts;
            pts.reserve(path.modelPoints.size());
            for (const drawing::PointF& p : path.modelPoints) {
                pts.push_back({common::RoundHalfEven((p.x - extent.left) * fit.scale + fit.offsetX),
                               common::RoundHalfEven((p.y - extent.top) * fit.scale + fit.offsetY)});
            }
            // A path of 3 points shows as a dot at its middle point. From 6 points on, DrawCurve
            // gets the points from index 1 to size - 2, so the first and last points are left out.
            // Any other count draws nothing.
            if (pts.size() == 3) {
                painter.drawPoint(pts[1].x, pts[1].y);
            } else if (pts.size() >= 6) {
                DrawCurve(painter, pts, 1, static_cast<int>(pts.size()) - 2);
            }
        }
    }
    return out;
}

std::optional<QImage> DrawingThumbnailFromText(std::string_view text, int edge) {
    drawing::ReadOptions options;
    options.raw = true;
    const drawing::ReadResult read = drawing::ReadDocumentText(text, options);
    if (!read.complete || read.doc.layers.empty()) {
        return std::nullopt;
    }
    QImage image = DrawingThumbnail(read.doc, edge);
    // Since read.doc has layers here, a null picture can only come from edge <= 0.
    if (image.isNull()) {
        return std::nullopt;
    }
    return image;
}

} // namespace render
