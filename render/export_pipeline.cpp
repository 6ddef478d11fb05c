/*
 * Turns a drawing document into the export picture. ExportRender picks the layers that are not
 * excluded and sizes a supersampled canvas from the drawing extent plus the colouring margin. It
 * renders each chosen layer scaled onto that canvas, then ReduceCanvas crops to the non-white
 * content and shrinks it by the factor. FramedImage, OutputSize, FitPreview and PreviewImage then
 * frame that reduced picture, size the output and fit it into the preview area. DrawingExtent
 * counts only the drawn layers, while ColouringFrameOf takes every layer's points.
 */
#include "render/export_pipeline.h"

#include "common/image/content_box.h"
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
    // NonWhiteBox yields nothing for an all-white picture, and the whole rect then stands in, so
    // the caller still has a box to crop.
    return common::NonWhiteBox(image).value_or(image.rect());
}

QSize ReducedSize(QSize size, int factor) {
    // A factor of 0 or below counts as 1, so there is no division by zero; with factor 3 a 301 x
    // 100 box gives round(100.33) = 100 by round(33.33) = 33.
    const double f = std::max(1, factor);
    return {RoundHalfEven(size.width() / f), RoundHalfEven(size.height() / f)};
}

QImage ReduceContent(const QImage& supersampled, QRect content, int factor) {
    const QSize size = ReducedSize(content.size(), factor);
    // The plain copy also needs an RGB32 source and a content box lying wholly inside it; any
    // other case goes through the stretch even at factor 1.
    if (size == content.size() && supersampled.format() == QImage::Format_RGB32 &&
        supersampled.rect().contains(content) && !content.isEmpty()) {
        // Every target pixel covers exactly one source pixel: the stretch
        // would give the content back as it is.
        return supersampled.copy(content);
    }
    // Each side is kept at least 1, so a 1-pixel box at factor 4, which rounds to 0, still yields
    // a one-pixel image.
    return common::StretchHalftone(supersampled, std::max(1, size.width()), std::max(1, size.height()),
                                   content);
}

drawing::RectValues DrawingExtent(const drawing::DrawingDocument& document) {
    PointBounds bounds;
    for (int i = 0; i < document.layerCount(); ++i) {
        // Layers past the end of the settings list are judged with default settings rather than
        // skipped.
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
    // Excluded layers count here too, so this frame can be larger than the extent.
    for (const drawing::Calq& layer : document.doc.layers) {
        bounds.add(layer);
    }
    return bounds.rounded();
}

std::function<drawing::RectValues(const drawing::Calq&, int)>
ColouringFrameHook(const drawing::DrawingDocument& document) {
    const drawing::RectValues frame = ColouringFrameOf(document);
    // The frame is captured by value and the layer and index arguments are ignored, so every call
    // returns the frame as it was when the hook was made.
    return [frame](const drawing::Calq&, int) { return frame; };
}

void ReduceCanvas(const QImage& canvas, int factor, RenderedDrawing& out) {
    out.factor = factor;
    out.supersampled = canvas.size();
    // The content box is in supersampled pixels; the stored image is that box divided by the
    // factor.
    out.content = ContentBox(canvas);
    out.image = ReduceContent(canvas, out.content, factor);
}

RenderOutcome ExportRender(const drawing::DrawingDocument& document, int factor,
                           const PatternSource* patterns, const common::PixelBudget& budget) {
    // The layers, settings and clicks of a copy; model points are the zoom-1 positions.
    const drawing::FicCQS& doc = document.doc;
    std::vector<int> drawn;
    bool coloured = false;
    for (int i = 0; i < document.layerCount(); ++i) {
        // Only layers with a settings row are drawn, since the render loop indexes settings
        // directly; a drawn layer with a non-empty click list makes the drawing coloured.
        if (i < static_cast<int>(document.settings.size()) &&
            !LayerExcluded(doc.layers[i], document.settings[i])) {
            drawn.push_back(i);
            coloured =
                coloured || (i < static_cast<int>(document.clicks.size()) && !document.clicks[i].empty());
        }
    }
    if (drawn.empty()) {
        return {};
    }
    // The status starts as TooLarge so that the null-canvas return reports it; it becomes Rendered
    // only after the reduction.
    RenderOutcome outcome{RenderStatus::TooLarge, {}};
    RenderedDrawing& out = outcome.drawing;
    out.margin = ColouringMargin(doc.layers);
    const std::int64_t m = out.margin;
    const drawing::RectValues extent = DrawingExtent(document);
    const drawing::RectValues frame = ColouringFrameOf(document);
    // The budget is checked against the extent plus the margin on each side: an extent of 400 x
    // 300 with margin 10 gives 420 x 320, and the colouring frame adds a second size only when a
    // layer is coloured.
    std::vector<BaseSize> bitmaps{{extent.width + 2 * m, extent.height + 2 * m}};
    if (coloured) {
        bitmaps.push_back({frame.width + 2 * m, frame.height + 2 * m});
    }
    QImage canvas = FittingCanvas(bitmaps, factor, budget);
    if (canvas.isNull()) {
        return outcome;
    }
    // The offset puts the extent's top-left corner at (m, m) in base pixels, and the factor scales
    // everything from there.
    ScaledTarget target{
        &canvas, static_cast<double>(factor), {double(m - extent.left), double(m - extent.top)}};
    for (int i : drawn) {
        const drawing::CalqClics none;
        const drawing::CalqClics& clicks =
            i < static_cast<int>(document.clicks.size()) ? document.clicks[i] : none;
        RenderLayerScaled(doc.layers[i], document.settings[i], clicks, frame, out.margin, target, patterns);
    }
    ReduceCanvas(canvas, factor, out);
    outcome.status = RenderStatus::Rendered;
    return outcome;
}

QImage FramedImage(const QImage& rendered, int width, std::int32_t colour) {
    // Negative widths count as 0, which gives an unframed RGB32 copy.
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
    // Truncation, not rounding: 150 % of 101 is 151.5, kept as 151.
    return {common::Truncate(percent * rendered.width() / 100),
            common::Truncate(percent * rendered.height() / 100)};
}

FitInArea FitPreview(QSize area, QSize picture) {
    FitInArea fit;
    if (picture.width() <= 0 || picture.height() <= 0) {
        return fit;
    }
    // Only a picture larger than the area in either direction is scaled down; a smaller one stays
    // at scale 1 and is never enlarged.
    if (picture.height() > area.height() || picture.width() > area.width()) {
        const double ratio = std::min(static_cast<double>(area.height()) / picture.height(),
                                      static_cast<double>(area.width()) / picture.width());
        // The ratio is cut down to a multiple of 5 %: 0.37 gives trunc(7.4) = 7, times 5 = 35, so
        // the scale is 0.35.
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
    // The white fill comes first because the cross-hatch brush paints only its grey lines over it.
    out.fill(Qt::white);
    QPainter painter(&out);
    painter.fillRect(out.rect(), QBrush(Qt::gray, Qt::DiagCrossPattern));
    const FitInArea fit = FitPreview(area, framed.size());
    // A ratio under 5 % truncates to scale 0 and a zero-size fit, so only the hatching is shown.
    if (fit.width > 0 && fit.height > 0) {
        painter.drawImage(fit.left, fit.top,
                          fit.scale == 1 ? framed : common::StretchHalftone(framed, fit.width, fit.height));
    }
    return out;
}

} // namespace render
