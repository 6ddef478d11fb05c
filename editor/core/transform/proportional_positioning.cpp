/*
 * Moves whole layers so that the centre of each layer's frame keeps its proportional place while
 * the overall frame is dragged. The constructor keeps each usable layer's grown frame and its
 * points, path after path, then the place of each frame's centre in the union of those frames.
 * follow() maps each place through the dragged quad and moves the layer by the difference from its
 * centre, always rebuilt from the stored points. validate() passes every layer's clicks to
 * FollowClicks and rewrites the moved layers' frame strings; cancel() moves each layer back by a
 * zero offset.
 */
#include "editor/core/transform/proportional_positioning.h"
#include "editor/core/layers/layer_geometry.h"

#include "editor/core/transform/transform_numbers.h"
#include "render/export_pipeline.h"

#include <algorithm>

namespace editor {

namespace {
constexpr double kGrowth = 2;
constexpr double kOverallStart = 7000;
} // namespace

ProportionalPositioning::ProportionalPositioning(drawing::DrawingDocument& document, std::vector<int> layers)
    : FrameGesture(document), colouringBefore_(render::ColouringFrameOf(document)) {
    // An inverted box, so min and max take the first layer's edges and widen from there.
    overall_ = {kOverallStart, kOverallStart, -kOverallStart, -kOverallStart, false};
    for (const int layer : layers) {
        // Out-of-range indices and empty layers are skipped, so layers_, frames_ and starts_ share
        // the index i, which may differ from the position in `layers`.
        if (layer < 0 || layer >= document.layerCount()) {
            continue;
        }
        FrameBox box = FrameOf(document, ScopeOfLayers(document, {layer}));
        if (box.empty) {
            continue;
        }
        // For example, a layer spanning (0, 0)-(100, 50) gets the frame (-2, -2)-(102, 52).
        box.left -= kGrowth, box.top -= kGrowth, box.right += kGrowth, box.bottom += kGrowth;
        overall_.left = std::min(overall_.left, box.left);
        overall_.top = std::min(overall_.top, box.top);
        overall_.right = std::max(overall_.right, box.right);
        overall_.bottom = std::max(overall_.bottom, box.bottom);
        layers_.push_back(layer);
        frames_.push_back(box);
        std::vector<drawing::PointF> points;
        for (const drawing::Segm& path : document.doc.layers[layer].paths) {
            points.insert(points.end(), path.modelPoints.begin(), path.modelPoints.end());
        }
        starts_.push_back(std::move(points));
    }
    // With no layer kept, frame_ is never set and empty() is true; validate() then returns 0.
    if (layers_.empty()) {
        overall_ = {};
        return;
    }
    for (const FrameBox& box : frames_) {
        // Computed only after the loop, because the union changes until every frame is in. With a
        // single layer, its centre is placed at (0.5, 0.5).
        places_.push_back(PlaceIn(overall_, box.centre()));
    }
    // Zero offsets, so validating without a drag passes no move to FollowClicks.
    offsets_.assign(layers_.size(), {});
    frame_ = FrameDrag(overall_, false);
}

void ProportionalPositioning::moveLayer(std::size_t i, drawing::PointF offset) {
    const std::vector<drawing::PointF>& start = starts_[i];
    std::size_t k = 0;
    for (drawing::Segm& path : document_.doc.layers[layers_[i]].paths) {
        // Resized before writing, so screen index e exists for every model index.
        path.screenPoints.resize(path.modelPoints.size());
        for (std::size_t e = 0; e < path.modelPoints.size(); ++e, ++k) {
            // k runs through the layer's paths in the same order starts_ was filled. Each position
            // is start plus offset, so a new offset replaces the last one rather than adding to
            // it.
            path.modelPoints[e] = {start[k].x + offset.x, start[k].y + offset.y};
            path.screenPoints[e] = document_.view.toScreen(path.modelPoints[e]);
        }
    }
    offsets_[i] = offset;
}

void ProportionalPositioning::follow() {
    const FrameQuad q = frame_.shown();
    for (std::size_t i = 0; i < layers_.size(); ++i) {
        // Only the frame's centre is mapped; the layer is translated, keeping its size and shape.
        const drawing::PointF target = Bilinear(q, places_[i].x, places_[i].y);
        const drawing::PointF centre = frames_[i].centre();
        moveLayer(i, {target.x - centre.x, target.y - centre.y});
    }
}

int ProportionalPositioning::validate() {
    frame_.release();
    if (empty()) {
        return 0;
    }
    // Measured after the layers have moved, to pair with the frame taken in the constructor.
    const drawing::RectValues colouringAfter = render::ColouringFrameOf(document_);
    // Only layers that have both a layer and a click list are visited.
    for (int layer = 0; layer < std::min(document_.layerCount(), static_cast<int>(document_.clicks.size()));
         ++layer) {
        const auto it = std::find(layers_.begin(), layers_.end(), layer);
        if (it == layers_.end()) {
            // Layers outside the set still pass through FollowClicks, with an empty frame and no
            // offset.
            FollowClicks(document_.clicks[layer], {}, {}, colouringBefore_, colouringAfter);
            continue;
        }
        const std::size_t i = it - layers_.begin();
        FollowClicks(document_.clicks[layer], frames_[i], offsets_[i], colouringBefore_, colouringAfter);
    }
    for (const int layer : layers_) {
        drawing::Calq& calq = document_.doc.layers[layer];
        // A layer's frame string is rewritten only when ScreenFrameOf yields a frame.
        if (const auto frame = ScreenFrameOf(calq)) {
            calq.s[drawing::kPointFrame] = drawing::FormatRectString(*frame);
        }
    }
    return operation::kLayersLaidOut;
}

void ProportionalPositioning::cancel() {
    frame_.release();
    for (std::size_t i = 0; i < layers_.size(); ++i) {
        moveLayer(i, {});
    }
    if (!empty()) {
        frame_ = FrameDrag(overall_, false);
    }
}

} // namespace editor
