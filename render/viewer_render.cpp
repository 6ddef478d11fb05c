/*
 * Prepares a saved drawing for the viewer and renders it. ReadViewerDrawing reads the first line
 * raw, moves each layer's points by ViewerShift, and keeps the layers, their split settings and
 * their clicks in three vectors indexed alike. ViewerMargin and ViewerDrawingSize size the picture
 * from these, and ViewerRender draws the layers that are not excluded onto one canvas enlarged by
 * the factor, then reduces it.
 */
#include "render/viewer_render.h"

#include "common/image/large_image.h"
#include "common/rounding.h"
#include "drawing/clicks_text.h"
#include "drawing/layer_settings.h"
#include "drawing/vtg_reader.h"
#include "render/colouring.h"
#include "render/scaled_render.h"

#include <QPainter>

namespace render {

drawing::PointF ViewerShift(const drawing::St20& settings) {
    const drawing::RectValues p5 = drawing::ParseRectString(settings[drawing::kSavedFrame]);
    const drawing::RectValues p9 = drawing::ParseRectString(settings[drawing::kColouringFrame]);
    const drawing::RectValues p10 = drawing::ParseRectString(settings[drawing::kDrawingFrame]);
    // Example: a saved frame left of 100, a colouring frame left of 30 and a drawing frame left of
    // 10 give an x shift of -100 - (30 - 10) = -120.
    return {-static_cast<double>(p5.left) - (static_cast<double>(p9.left) - p10.left),
            -static_cast<double>(p5.top) - (static_cast<double>(p9.top) - p10.top)};
}

std::optional<ViewerDrawing> ReadViewerDrawing(std::string_view firstLine) {
    if (firstLine.empty()) {
        return std::nullopt;
    }
    // Raw reading keeps the stored points: the layer offset s1 is not applied.
    drawing::ReadOptions options;
    options.raw = true;
    drawing::ReadResult read = drawing::ReadDocumentText(firstLine, options);
    if (!read.complete) {
        return std::nullopt;
    }
    ViewerDrawing out;
    // The first character is skipped before looking for '#'. The trailer is everything after the
    // next '#', or "0" when there is none.
    const std::string_view body = firstLine.substr(1);
    const size_t hash = body.find('#');
    out.trailer = hash == std::string_view::npos ? "0" : std::string(body.substr(hash + 1));
    for (drawing::Calq& layer : read.doc.layers) {
        drawing::St20 settings = drawing::SplitSt20(layer.s[drawing::kSettingsText]);
        const std::string& s3 = layer.s[drawing::kClicksText];
        // A layer without clicks text gets empty clicks, so ViewerRender adds no bitmap size for
        // it.
        drawing::CalqClics clicks =
            drawing::HoldsClicksText(s3) ? drawing::ReadClicksText(s3) : drawing::CalqClics{};
        const drawing::PointF shift = ViewerShift(settings);
        for (drawing::Segm& path : layer.paths) {
            for (drawing::PointF& p : path.modelPoints) {
                p.x += shift.x;
                p.y += shift.y;
            }
        }
        // The three vectors are pushed together, so index i names the same layer in each;
        // ViewerRender relies on this.
        out.layers.push_back(std::move(layer));
        out.settings.push_back(std::move(settings));
        out.clicks.push_back(std::move(clicks));
    }
    return out;
}

int ViewerMargin(const ViewerDrawing& drawing) {
    int m = ColouringMargin(drawing.layers);
    int tallest = 0;
    for (const drawing::Calq& layer : drawing.layers) {
        for (const drawing::Segm& path : layer.paths) {
            tallest = std::max(tallest, path.style.measuredHeight);
        }
    }
    // Example: a colouring margin of 4 and a tallest measured height of 30 give max(4, 15) = 15.
    return std::max(m, common::Div(tallest, 2));
}

QSize ViewerDrawingSize(const ViewerDrawing& drawing) {
    if (drawing.settings.empty()) {
        return {0, 0};
    }
    drawing::RectValues size = drawing::ParseRectString(drawing.settings.front()[drawing::kDrawingFrame]);
    if (size.width <= 0 || size.height <= 0) {
        // A drawing saved without a colouring frame: its saved frame (settings 5)
        // gives the size, so the drawing is not cut away.
        size = drawing::ParseRectString(drawing.settings.front()[drawing::kSavedFrame]);
    }
    return {std::max(0, size.width), std::max(0, size.height)};
}

RenderOutcome ViewerRender(const ViewerDrawing& drawing, int factor, const PatternSource* patterns,
                           const common::PixelBudget& budget) {
    std::vector<size_t> drawn;
    for (size_t i = 0; i < drawing.layers.size(); ++i) {
        if (!LayerExcluded(drawing.layers[i], drawing.settings[i])) {
            drawn.push_back(i);
        }
    }
    if (drawn.empty()) {
        return {};
    }
    // The status starts as TooLarge, so a null canvas below is reported as too large. When every
    // layer is excluded, an empty outcome is returned instead.
    RenderOutcome outcome{RenderStatus::TooLarge, {}};
    RenderedDrawing& out = outcome.drawing;
    out.margin = ViewerMargin(drawing);
    const int m = out.margin;
    const QSize size = ViewerDrawingSize(drawing);
    // Each layer's colouring frame: settings 9 when it holds one, else the drawing size.
    std::vector<drawing::RectValues> frames(drawing.layers.size());
    // Sizes are widened to 64 bits before the margins are added. Example: 800 x 600 with m = 15
    // gives 830 x 630. Each drawn layer with clicks adds its own colouring frame plus the same
    // margins, and all these sizes go to FittingCanvas together with the factor and the budget.
    std::vector<BaseSize> bitmaps{{size.width() + 2LL * m, size.height() + 2LL * m}};
    for (size_t i : drawn) {
        const drawing::RectValues frame9 =
            drawing::ParseRectString(drawing.settings[i][drawing::kColouringFrame]);
        frames[i] = {frame9.width > 0 ? frame9.width : size.width(),
                     frame9.height > 0 ? frame9.height : size.height(), 0, 0};
        if (!drawing.clicks[i].empty()) {
            bitmaps.push_back({frames[i].width + 2LL * m, frames[i].height + 2LL * m});
        }
    }
    QImage canvas = FittingCanvas(bitmaps, factor, budget);
    if (canvas.isNull()) {
        return outcome;
    }
    // Layers are drawn in document order onto the one canvas, each with the factor and an offset
    // of (m, m).
    const ScaledTarget target{&canvas, static_cast<double>(factor), {double(m), double(m)}};
    for (size_t i : drawn) {
        // After the shift, each layer's colouring frame starts at the origin.
        RenderLayerScaled(drawing.layers[i], drawing.settings[i], drawing.clicks[i], frames[i], m, target,
                          patterns);
    }
    // The status becomes Rendered only after ReduceCanvas has brought the enlarged canvas down
    // into out.
    ReduceCanvas(canvas, factor, out);
    outcome.status = RenderStatus::Rendered;
    return outcome;
}

QImage DisplayImage(const QImage& rendered) {
    return FramedImage(rendered, kDisplayBorder, 16777215);
}

} // namespace render
