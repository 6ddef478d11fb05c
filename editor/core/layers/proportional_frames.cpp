/*
 * Gathers the working set's layers from the two layer options. For each it records its extent
 * grown by kLayerFrameGrowth, and it accumulates the union of the ungrown extents. The eight
 * handles are computed from that union by FrameHandles.
 */
#include "editor/core/layers/proportional_frames.h"

#include "common/rounding.h"
#include "editor/core/layers/layer_geometry.h"
#include "editor/core/layers/layer_scope.h"

#include <algorithm>

namespace editor {

std::array<drawing::PointI, 8> FrameHandles(const drawing::RectValues& f) {
    const int right = f.left + f.width, bottom = f.top + f.height;
    // Midpoints use common::Div: a frame at left 0 with width 10 has its middle at 5.
    const int midX = f.left + common::Div(f.width, 2), midY = f.top + common::Div(f.height, 2);
    return {{{f.left, f.top},
             {midX, f.top},
             {right, f.top},
             {f.left, midY},
             {right, midY},
             {f.left, bottom},
             {midX, bottom},
             {right, bottom}}};
}

std::optional<ProportionalFrames> ProportionalPositioningFrames(const drawing::DrawingDocument& document,
                                                                LayerOptions options) {
    // Refused before reading any layer, so an unchecked panel never produces frames.
    if (!options.Any()) {
        return std::nullopt;
    }
    ProportionalFrames out;
    out.layers = WorkingLayers(document, options);
    if (out.layers.empty()) {
        return std::nullopt;
    }
    // The union starts from 7000 and -7000, so the first layer's extent replaces these starting
    // bounds.
    int left = 7000, top = 7000, right = -7000, bottom = -7000;
    for (const int layer : out.layers) {
        const drawing::RectValues e = LayerExtent(document.doc.layers[layer]);
        // RectValues are width, height, left, top: an extent 10 x 20 at 0, 0 gives the frame 14 x
        // 24 at -2, -2.
        out.layerFrames.push_back({e.width + 2 * kLayerFrameGrowth, e.height + 2 * kLayerFrameGrowth,
                                   e.left - kLayerFrameGrowth, e.top - kLayerFrameGrowth});
        left = std::min(left, e.left);
        top = std::min(top, e.top);
        right = std::max(right, e.left + e.width);
        bottom = std::max(bottom, e.top + e.height);
    }
    // Extents 10 x 20 at 0, 0 and 30 x 40 at 100, 50 give right 130 and bottom 90, so the overall
    // frame is 130 x 90 at 0, 0.
    out.overall = {right - left, bottom - top, left, top};
    out.handles = FrameHandles(out.overall);
    return out;
}

} // namespace editor
