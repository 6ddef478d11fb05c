/*
 * WorkingLayers checks allLayers before associatedLayers, so it wins if both are set.
 * WithAllLayers and WithAssociatedLayers only clear the other flag when checking, which keeps at
 * most one set.
 */
#include "editor/core/layers/layer_scope.h"

#include "editor/core/layers/layer_association.h"

#include <numeric>

namespace editor {

std::vector<int> WorkingLayers(const drawing::DrawingDocument& document, LayerOptions options) {
    if (options.allLayers) {
        // Every index from 0 to count - 1, three layers giving {0, 1, 2}, even when there is no
        // current layer.
        std::vector<int> all(static_cast<size_t>(document.layerCount()));
        std::iota(all.begin(), all.end(), 0);
        return all;
    }
    const int current = document.currentLayer();
    if (current < 0) {
        return {};
    }
    if (options.associatedLayers) {
        // The group's indices as GroupOf returns them, the current layer included.
        return GroupOf(document.settings, current);
    }
    return {current};
}

LayerOptions WithAllLayers(LayerOptions options, bool checked) {
    options.allLayers = checked;
    if (checked) {
        options.associatedLayers = false;
    }
    return options;
}

LayerOptions WithAssociatedLayers(LayerOptions options, bool checked) {
    options.associatedLayers = checked;
    if (checked) {
        options.allLayers = false;
    }
    return options;
}

} // namespace editor
