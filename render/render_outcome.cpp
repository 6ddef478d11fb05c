/*
 * Gives the refusal messages of a rendering and picks its supersampling factor and canvas under a
 * pixel budget.
 */
#include "render/render_outcome.h"

#include "common/image/large_image.h"

#include <algorithm>

namespace render {

std::string RenderRefusalText(RenderStatus status, const common::PixelBudget& budget) {
    switch (status) {
    case RenderStatus::Rendered:
        return {};
    case RenderStatus::NothingToDraw:
        return "le dessin n'a aucun calque à afficher";
    case RenderStatus::TooLarge:
        return "le dessin est trop grand pour être affiché (plus de " + common::PixelBudgetText(budget) + ")";
    }
    return {};
}

// Each bitmap can only lower the factor: wanted 4, with bitmaps allowing 3 and then 2, gives 2.
// Reaching 0 stops the search.
int FittingFactor(const std::vector<BaseSize>& bitmaps, int wanted, const common::PixelBudget& budget) {
    int factor = std::max(1, wanted);
    for (const BaseSize& size : bitmaps) {
        factor = std::min(factor, budget.largestFactor(size.width, size.height, factor));
        if (factor == 0) {
            break;
        }
    }
    return factor;
}

QImage FittingCanvas(const std::vector<BaseSize>& bitmaps, int& factor, const common::PixelBudget& budget) {
    // The asked factor is kept within 1 to 6 before fitting, and the first bitmap gives the canvas
    // size.
    factor = FittingFactor(bitmaps, std::clamp(factor, 1, 6), budget);
    if (factor == 0) {
        return {};
    }
    QImage canvas =
        common::AllocateLargeImage(static_cast<int>(bitmaps[0].width * factor),
                                   static_cast<int>(bitmaps[0].height * factor), QImage::Format_RGB32);
    // Filled only when the allocation succeeded.
    if (!canvas.isNull()) {
        canvas.fill(Qt::white);
    }
    return canvas;
}

} // namespace render
