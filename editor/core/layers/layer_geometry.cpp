/*
 * Measures layers and refreshes the caches that depend on their points. LayerExtent bounds the
 * model points. MoveLayerPoints shifts only the model points, so RefreshLayerOutline must follow
 * it to rebuild the screen points through the view and write their frame into s4.
 */
#include "editor/core/layers/layer_geometry.h"

#include "render/point_bounds.h"

#include <algorithm>

namespace editor {

drawing::RectValues LayerExtent(const drawing::Calq& layer) {
    render::PointBounds bounds;
    bounds.add(layer);
    return bounds.rounded();
}

std::optional<drawing::RectValues> ScreenFrameOf(const drawing::Calq& layer) {
    bool any = false;
    int left = 0, top = 0, right = 0, bottom = 0;
    for (const drawing::Segm& path : layer.paths) {
        for (const drawing::PointI& p : path.screenPoints) {
            // The first point seeds all four edges, so the scan never starts from 0.
            if (!any) {
                left = right = p.x;
                top = bottom = p.y;
                any = true;
            }
            left = std::min(left, p.x);
            right = std::max(right, p.x);
            top = std::min(top, p.y);
            bottom = std::max(bottom, p.y);
        }
    }
    if (!any) {
        return std::nullopt;
    }
    // Example: screen points (2, 5) and (8, 1) give width 6, height 4, left 2, top 1.
    return drawing::RectValues{right - left, bottom - top, left, top};
}

void RefreshLayerOutline(drawing::DrawingDocument& document, int index) {
    drawing::Calq& layer = document.doc.layers[index];
    for (drawing::Segm& path : layer.paths) {
        // Screen points are rebuilt before ScreenFrameOf reads them, so the frame matches the
        // current view.
        drawing::RefreshScreenPoints(path, document.view);
    }
    if (const auto frame = ScreenFrameOf(layer)) {
        layer.s[drawing::kPointFrame] = drawing::FormatRectString(*frame);
    }
}

void RefreshAllOutlines(drawing::DrawingDocument& document) {
    for (int i = 0; i < document.layerCount(); ++i) {
        RefreshLayerOutline(document, i);
    }
}

void MoveLayerPoints(drawing::Calq& layer, double dx, double dy) {
    for (drawing::Segm& path : layer.paths) {
        for (drawing::PointF& p : path.modelPoints) {
            p.x += dx;
            p.y += dy;
        }
    }
}

} // namespace editor
