/*
 * Works out which paths a transformation acts on and finishes every transformation the same way.
 * ScopeFromSelection and ScopeOfLayers build sorted lists of (layer, path) pairs. ApplyToScope
 * maps the model points of those paths between building and finishing a TransformEnding. The
 * ending records the scope's frame and the colouring frame before anything moves. It then
 * refreshes screen points, rewrites each touched layer's point frame and shifts the colour clicks,
 * so it must be constructed before the first point changes.
 */
#include "editor/core/transform/transform_scope.h"

#include "drawing/layer_settings.h"
#include "drawing/view_transform.h"
#include "editor/core/layers/layer_geometry.h"
#include "editor/core/layers/layer_scope.h"
#include "render/colouring.h"
#include "render/export_pipeline.h"

#include <algorithm>
#include <charconv>
#include <climits>

namespace editor {

namespace {

bool validLayer(const drawing::DrawingDocument& document, int layer) {
    return layer >= 0 && layer < document.layerCount();
}

// A layer is added only when it differs from the last one kept. It therefore appears once only
// because a sorted scope keeps each layer's refs together, and the result comes out sorted, which
// the binary_search in finish needs.
std::vector<int> touchedLayers(const TransformScope& scope) {
    std::vector<int> layers;
    for (const PathRef& ref : scope) {
        if (layers.empty() || layers.back() != ref.layer) {
            layers.push_back(ref.layer);
        }
    }
    return layers; // the scope is sorted
}

} // namespace

// Out-of-range layers are skipped. Sorting and unique drop repeats, so {2, 0, 2} yields layer 0's
// paths followed by layer 2's paths once.
TransformScope ScopeOfLayers(const drawing::DrawingDocument& document, const std::vector<int>& layers) {
    TransformScope scope;
    for (const int layer : layers) {
        if (!validLayer(document, layer)) {
            continue;
        }
        const int count = static_cast<int>(document.doc.layers[layer].paths.size());
        for (int p = 0; p < count; ++p) {
            scope.push_back({layer, p});
        }
    }
    std::sort(scope.begin(), scope.end());
    scope.erase(std::unique(scope.begin(), scope.end()), scope.end());
    return scope;
}

TransformScope ScopeFromSelection(const drawing::DrawingDocument& document,
                                  const std::set<int>& selectedPaths, LayerOptions options) {
    // A ticked layer option overrides any selection.
    if (options.Any()) {
        return ScopeOfLayers(document, WorkingLayers(document, options));
    }
    const int current = document.currentLayer();
    if (!validLayer(document, current)) {
        return {};
    }
    if (selectedPaths.empty()) {
        return ScopeOfLayers(document, {current});
    }
    const int count = static_cast<int>(document.doc.layers[current].paths.size());
    TransformScope scope;
    // selectedPaths is a std::set, so the scope is already sorted and distinct. Indices outside
    // the current layer's paths are dropped: {1, 5} over two paths gives {(0, 1)}.
    for (const int p : selectedPaths) {
        if (p >= 0 && p < count) {
            scope.push_back({current, p});
        }
    }
    return scope;
}

FrameBox FrameOf(const drawing::DrawingDocument& document, const TransformScope& scope) {
    FrameBox box;
    for (const PathRef& ref : scope) {
        // Handles are added as well as anchors, so the box can reach past the drawn outline.
        for (const drawing::PointF& p : document.doc.layers[ref.layer].paths[ref.path].modelPoints) {
            box.add(p);
        }
    }
    return box;
}

void FollowClicks(drawing::CalqClics& clicks, const FrameBox& movedBox, drawing::PointF delta,
                  const drawing::RectValues& colouringBefore, const drawing::RectValues& colouringAfter) {
    // Clicks are stored relative to the colouring frame's top-left, so its change must be taken
    // back out of every click.
    const double shiftX = colouringAfter.left - colouringBefore.left;
    const double shiftY = colouringAfter.top - colouringBefore.top;
    for (drawing::UnClic& click : clicks) {
        if (render::ClickOutsideFrame(click)) {
            continue;
        }
        // Adding the old colouring frame's top-left makes the click absolute, so it can be tested
        // against the box.
        const drawing::PointF place{colouringBefore.left + click.x, colouringBefore.top + click.y};
        const bool moved = movedBox.contains(place);
        // Traced: with the colouring frame left unchanged (shift 0), a click at (150, 125) inside
        // a box moved by (30, 10) goes to (180, 135), while one outside stays put. If the frame's
        // left moves by -40, an unmoved click at 210 becomes 250.
        click.x += (moved ? delta.x : 0) - shiftX;
        click.y += (moved ? delta.y : 0) - shiftY;
    }
}

TransformEnding::TransformEnding(const drawing::DrawingDocument& document, const TransformScope& scope)
    : before_(FrameOf(document, scope)), colouringBefore_(render::ColouringFrameOf(document)) {}

void TransformEnding::finish(drawing::DrawingDocument& document, const TransformScope& scope) const {
    for (const PathRef& ref : scope) {
        drawing::RefreshScreenPoints(document.doc.layers[ref.layer].paths[ref.path], document.view);
    }
    const FrameBox after = FrameOf(document, scope);
    const drawing::RectValues colouringAfter = render::ColouringFrameOf(document);
    // Only the top-left change is applied to clicks, even when the map scales or turns the paths.
    const drawing::PointF delta{after.left - before_.left, after.top - before_.top};
    const std::vector<int> touched = touchedLayers(scope);
    for (const int layer : touched) {
        drawing::Calq& calq = document.doc.layers[layer];
        // A layer for which ScreenFrameOf yields nothing keeps its stored point frame.
        if (const auto frame = ScreenFrameOf(calq)) {
            calq.s[drawing::kPointFrame] = drawing::FormatRectString(*frame);
        }
    }
    // The colouring frame spans the whole drawing: the clicks of the other
    // layers are kept in place against its change too.
    const int clickLayers = std::min(document.layerCount(), static_cast<int>(document.clicks.size()));
    for (int layer = 0; layer < clickLayers; ++layer) {
        const bool isTouched = std::binary_search(touched.begin(), touched.end(), layer);
        // Untouched layers pass a default FrameBox in place of the earlier frame, so only clicks
        // of touched layers are tested against where the scope was. Every click still receives the
        // colouring shift.
        FollowClicks(document.clicks[layer], isTouched ? before_ : FrameBox{}, delta, colouringBefore_,
                     colouringAfter);
    }
}

void ApplyToScope(drawing::DrawingDocument& document, const TransformScope& scope, const Affine& map) {
    // The ending is built before the loop so that its frames describe the points before the map.
    const TransformEnding ending(document, scope);
    for (const PathRef& ref : scope) {
        for (drawing::PointF& p : document.doc.layers[ref.layer].paths[ref.path].modelPoints) {
            p = map(p);
        }
    }
    ending.finish(document, scope);
}

} // namespace editor
