/*
 * Merges other layers into the current one in three steps. It first picks the source layers for
 * the kind, then refuses with a language entry or does nothing when there are none. It then
 * concatenates each source's paths and clicks, in ascending order, after the current layer's own
 * in one record. That record either goes on top as a new current layer, leaving the sources in
 * place, or overwrites the current layer's paths and clicks, after which the sources are removed.
 * Both branches refresh outlines and ask the window to uncheck the layer options.
 */
#include "editor/core/layers/layer_merge.h"

#include "drawing/layer_settings.h"
#include "editor/core/layers/layer_association.h"
#include "editor/core/layers/layer_geometry.h"
#include "editor/core/layers/layer_names.h"
#include "editor/core/layers/layer_records.h"

#include <algorithm>
#include <iterator>

namespace editor {
namespace {

bool visible(const drawing::DrawingDocument& document, int layer) {
    // Only the exact text "1" counts as visible; any other value, empty included, counts as
    // hidden.
    return document.settings[layer][drawing::kVisible] == "1";
}

// A non-zero message means refused; an empty list with message 0 can only come from All on a
// one-layer drawing.
struct MergeSet {
    std::vector<int> layers; // the layers merged into the current one, ascending
    int message = 0;
};

MergeSet layersToMerge(const drawing::DrawingDocument& document, int current, MergeKind kind) {
    MergeSet set;
    switch (kind) {
    // Every layer but the current one: with four layers and current 2 this gives {0, 1, 3}.
    case MergeKind::All:
        for (int i = 0; i < document.layerCount(); ++i) {
            if (i != current) {
                set.layers.push_back(i);
            }
        }
        break;
    case MergeKind::Visible:
        // A hidden current layer refuses before any other layer is examined, so its message wins
        // over kEntryTwoVisible.
        if (!visible(document, current)) {
            set.message = kEntryCurrentHidden;
            return set;
        }
        for (int i = 0; i < document.layerCount(); ++i) {
            if (i != current && visible(document, i)) {
                set.layers.push_back(i);
            }
        }
        if (set.layers.empty()) {
            set.message = kEntryTwoVisible;
        }
        break;
    case MergeKind::Associated:
        // GroupOf includes the current layer itself, so it is erased; a group of one leaves the
        // list empty and refuses.
        set.layers = GroupOf(document.settings, current);
        std::erase(set.layers, current);
        if (set.layers.empty()) {
            set.message = kEntryTwoAssociated;
        }
        break;
    }
    return set;
}

// All, and any value not listed, fall through to kOpMergeAll.
int operationOf(MergeKind kind) {
    switch (kind) {
    case MergeKind::Visible:
        return kOpMergeVisible;
    case MergeKind::Associated:
        return kOpMergeAssociated;
    case MergeKind::All:
        break;
    }
    return kOpMergeAll;
}

} // namespace

LayerResult MergeLayers(drawing::DrawingDocument& document, MergeKind kind, const MergeOptions& options) {
    const int current = document.currentLayer();
    // Every later step indexes layers, settings and clicks with the same index, so they must have
    // equal sizes.
    if (current < 0 || !RecordsParallel(document)) {
        return LayerResult::Nothing();
    }
    const MergeSet set = layersToMerge(document, current, kind);
    if (set.message != 0) {
        return LayerResult::Refused(set.message);
    }
    if (set.layers.empty()) {
        return LayerResult::Nothing(); // a single layer: nothing to merge
    }

    // The merged record starts as a copy of the current layer, so its own paths and clicks stay
    // first.
    LayerRecord merged = TakeRecord(document, current);
    for (const int i : set.layers) {
        const drawing::Calq& layer = document.doc.layers[i];
        std::copy(layer.paths.begin(), layer.paths.end(), std::back_inserter(merged.layer.paths));
        std::copy(document.clicks[i].begin(), document.clicks[i].end(), std::back_inserter(merged.clicks));
    }

    // The name is made unique against every existing layer, and the index equals the count, so
    // InsertRecord appends on top as a group of its own.
    if (options.onNewLayer) {
        merged.settings[drawing::kName] = UniqueLayerName(document, options.newLayerName);
        const int index = document.layerCount();
        InsertRecord(document, index, std::move(merged));
        document.setCurrentLayer(index);
    } else {
        // Only paths and clicks are replaced here; the current layer keeps its settings, apart
        // from leaving its group.
        IsolateLayer(document.settings, current);
        document.doc.layers[current] = std::move(merged.layer);
        document.clicks[current] = std::move(merged.clicks);
        // From the top down, so the indices still to delete stay valid.
        for (auto it = set.layers.rbegin(); it != set.layers.rend(); ++it) {
            // RemoveRecord keeps the current index on its layer: with sources {0, 3} and current
            // 2, removing 3 leaves it at 2, removing 0 moves it to 1.
            RemoveRecord(document, *it);
        }
        StoreAllSettings(document);
    }
    RefreshAllOutlines(document);
    LayerResult result = LayerResult::Done(operationOf(kind));
    // Set for every successful merge, whichever kind or branch.
    result.clearLayerOptions = true;
    return result;
}

} // namespace editor
