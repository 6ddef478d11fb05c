#include "render/export_pipeline.h"

#include "common/image/halftone_stretch.h"
#include "common/image/large_image.h"
#include "common/rounding.h"
#include "render/bezier_draw.h"
#include "render/colouring.h"
#include "render/point_bounds.h"
#include "render/scaled_render.h"

#include <QPainter>

#include <climits>

namespace render {

using common::RoundHalfEven;

QRect ContentBox(const QImage& image) {
    const int w = image.width(), h = image.height();
    const auto rowHasInk = [&](int y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            if ((line[x] & 0xFFFFFF) != 0xFFFFFF) {
                return true;
            }
        }
        return false;
    };
    int top = 0;
    while (top < h && !rowHasInk(top)) {
        ++top;
    }
    if (top == h) {
        return image.rect();
    }
    int bottom = h - 1;
    while (bottom > top && !rowHasInk(bottom)) {
        --bottom;
    }
    int left = w, right = -1;
    for (int y = top; y <= bottom; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        int x = 0;
        while (x < left && (line[x] & 0xFFFFFF) == 0xFFFFFF) {
            ++x;
        }
        left = std::min(left, x);
        int r = w - 1;
        while (r > right && (line[r] & 0xFFFFFF) == 0xFFFFFF) {
            --r;
        }
        right = std::max(right, r);
    }
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

QSize ReducedSize(QSize size, int factor) {
    const double f = std::max(1, factor);
    return {RoundHalfEven(size.width() / f), RoundHalfEven(size.height() / f)};
}

QImage ReduceContent(const QImage& supersampled, QRect content, int factor) {
    const QSize size = ReducedSize(content.size(), factor);
    return common::StretchHalftone(supersampled, std::max(1, size.width()), std::max(1, size.height()),
                                   content);
}

drawing::RectValues DrawingExtent(const drawing::DrawingDocument& document) {
    PointBounds bounds;
    for (int i = 0; i < document.layerCount(); ++i) {
        const drawing::St20 settings =
            i < static_cast<int>(document.settings.size()) ? document.settings[i] : drawing::St20{};
        if (!LayerExcluded(document.doc.layers[i], settings)) {
            bounds.add(document.doc.layers[i]);
        }
    }
    return bounds.rounded();
}

drawing::RectValues ColouringFrameOf(const drawing::DrawingDocument& document) {
    PointBounds bounds;
    for (const drawing::Calq& layer : document.doc.layers) {
        bounds.add(layer);
    }
    return bounds.rounded();
}

std::function<drawing::RectValues(const drawing::Calq&, int)>
ColouringFrameHook(const drawing::DrawingDocument& document) {
    const drawing::RectValues frame = ColouringFrameOf(document);
    return [frame](const drawing::Calq&, int) { return frame; };
}

std::optional<RenderedDrawing> ExportRender(const drawing::DrawingDocument& document, int factor,
                                            const PatternSource* patterns) {
    factor = std::clamp(factor, 1, 6);
    // The layers, settings and clicks of a copy; model points are the zoom-1 positions.
    const drawing::FicCQS& doc = document.doc;
    std::vector<int> drawn;
    for (int i = 0; i < document.layerCount(); ++i) {
        if (i < static_cast<int>(document.settings.size()) &&
            !LayerExcluded(doc.layers[i], document.settings[i])) {
            drawn.push_back(i);
        }
    }
    if (drawn.empty()) {
        return std::nullopt;
    }
    RenderedDrawing out;
    out.margin = ColouringMargin(doc.layers);
    const int m = out.margin;
    const drawing::RectValues extent = DrawingExtent(document);
    const drawing::RectValues frame = ColouringFrameOf(document);
    QImage canvas = common::AllocateLargeImage(RoundHalfEven((extent.width + 2.0 * m) * factor),
                                               RoundHalfEven((extent.height + 2.0 * m) * factor),
                                               QImage::Format_RGB32);
    if (canvas.isNull()) {
        return std::nullopt;
    }
    canvas.fill(Qt::white);
    ScaledTarget target{
        &canvas, static_cast<double>(factor), {double(m - extent.left), double(m - extent.top)}};
    for (int i : drawn) {
        const drawing::CalqClics none;
        const drawing::CalqClics& clicks =
            i < static_cast<int>(document.clicks.size()) ? document.clicks[i] : none;
        RenderLayerScaled(doc.layers[i], document.settings[i], clicks, frame, m, target, patterns);
    }
    out.supersampled = canvas.size();
    out.content = ContentBox(canvas);
    out.image = ReduceContent(canvas, out.content, factor);
    return out;
}

QImage FramedImage(const QImage& rendered, int width, std::int32_t colour) {
    width = std::max(0, width);
    QImage out(rendered.width() + 2 * width, rendered.height() + 2 * width, QImage::Format_RGB32);
    if (out.isNull()) {
        return {};
    }
    out.fill(ToQColor(colour));
    QPainter painter(&out);
    painter.drawImage(width, width, rendered);
    return out;
}

QSize OutputSize(double percent, QSize rendered) {
    return {common::Truncate(percent * rendered.width() / 100),
            common::Truncate(percent * rendered.height() / 100)};
}

FitInArea FitPreview(QSize area, QSize picture) {
    FitInArea fit;
    if (picture.width() <= 0 || picture.height() <= 0) {
        return fit;
    }
    if (picture.height() > area.height() || picture.width() > area.width()) {
        const double ratio = std::min(static_cast<double>(area.height()) / picture.height(),
                                      static_cast<double>(area.width()) / picture.width());
        fit.scale = common::Truncate(ratio * 20) * 5 / 100.0;
    }
    fit.width = RoundHalfEven(picture.width() * fit.scale);
    fit.height = RoundHalfEven(picture.height() * fit.scale);
    fit.left = RoundHalfEven((area.width() - picture.width() * fit.scale) / 2);
    fit.top = RoundHalfEven((area.height() - picture.height() * fit.scale) / 2);
    return fit;
}

QImage PreviewImage(QSize area, const QImage& framed) {
    QImage out(area, QImage::Format_RGB32);
    if (out.isNull()) {
        return {};
    }
    out.fill(Qt::white);
    QPainter painter(&out);
    painter.fillRect(out.rect(), QBrush(Qt::gray, Qt::DiagCrossPattern));
    const FitInArea fit = FitPreview(area, framed.size());
    if (fit.width > 0 && fit.height > 0) {
        painter.drawImage(fit.left, fit.top,
                          fit.scale == 1 ? framed : common::StretchHalftone(framed, fit.width, fit.height));
    }
    return out;
}

} // namespace render
