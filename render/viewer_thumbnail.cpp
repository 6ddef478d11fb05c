/*
 * Makes a preview for a file manager: the drawing's canvas size picks the render factor,
 * ViewerRender draws under the pixel budget, and FitPreview decides whether the result is reduced
 * with the halftone stretch. A refusal from ViewerRender is passed on unchanged.
 */
#include "render/viewer_thumbnail.h"

#include "common/image/halftone_stretch.h"

#include <algorithm>

namespace render {
namespace {

// The viewer's default blur, used when the drawing is no larger than the preview.
constexpr int kSmallDrawingFactor = 3;

} // namespace

QSize FitPreview(QSize picture, int edge) {
    const int longest = std::max(picture.width(), picture.height());
    // The `longest <= 0` test returns an empty or degenerate size as it is, so the division below
    // never divides by zero.
    if (longest <= edge || longest <= 0) {
        return picture;
    }
    const auto side = [&](int length) {
        // Each side is scaled by edge/longest and rounded to the nearest pixel in 64-bit
        // arithmetic: 3000 x 1500 with edge 1024 gives 1024 x 512. A side that would round to 0
        // (5000 x 1, edge 1024) is kept at 1.
        return std::max(1, static_cast<int>((static_cast<long long>(length) * edge + longest / 2) / longest));
    };
    return {side(picture.width()), side(picture.height())};
}

RenderOutcome ViewerPreview(const ViewerDrawing& drawing, int edge, const common::PixelBudget& budget) {
    const QSize canvas = ViewerDrawingSize(drawing);
    // A canvas longer than the edge will be reduced anyway, so it is drawn at factor 1.
    // ViewerRender may still lower a factor above 1 to fit the budget.
    const int factor = std::max(canvas.width(), canvas.height()) > edge ? 1 : kSmallDrawingFactor;
    RenderOutcome outcome = ViewerRender(drawing, factor, nullptr, budget);
    if (!outcome) {
        return outcome;
    }
    QImage& image = outcome->image;
    const QSize fitted = FitPreview(image.size(), edge);
    // FitPreview never enlarges, so an image already within the edge is returned as rendered.
    if (fitted != image.size()) {
        image = common::StretchHalftone(image, fitted.width(), fitted.height());
    }
    return outcome;
}

} // namespace render
