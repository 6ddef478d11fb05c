/*
 * Walks layers from the highest index down so the top layer's row comes first. Each row is placed
 * at 24-pixel steps and marked as current or as a member of the current layer's group. Its flag
 * boxes come from BoxesOf and its thickness and colour from the layer. An empty or non-parallel
 * drawing gives no rows and a scroll range of 0.
 */
#include "editor/core/layers/layer_rows.h"

#include "drawing/layer_settings.h"
#include "editor/core/layers/layer_association.h"
#include "editor/core/layers/layer_flags.h"
#include "editor/core/layers/layer_records.h"

#include <algorithm>

namespace editor {

LayerRows BuildLayerRows(const drawing::DrawingDocument& document) {
    LayerRows out;
    const int count = document.layerCount();
    if (count == 0 || !RecordsParallel(document)) {
        return out;
    }
    // Three layers give 2 x 24 + 26 = 74.
    out.scrollRange = (count - 1) * kRowHeight + 26;
    const int current = document.currentLayer();
    const std::vector<int> group = GroupOf(document.settings, current);
    for (int i = count - 1; i >= 0; --i) {
        LayerRow row;
        row.layer = i;
        // Numbered from 1: layer 0's frame is "fn1".
        row.name = "fn" + std::to_string(i + 1);
        // With three layers, layer 2 sits at top 1 and layer 0 at 2 x 24 + 1 = 49.
        row.top = (count - 1 - i) * kRowHeight + 1;
        row.label = document.settings[i][drawing::kName];
        row.current = i == current;
        row.inGroup = std::find(group.begin(), group.end(), i) != group.end();
        const LayerBoxes boxes = BoxesOf(document, i);
        row.visible = boxes.visible;
        row.ownColourLines = boxes.ownColourLines;
        row.textsShown = boxes.textsShown;
        row.pathsShown = boxes.pathsShown;
        row.thickness = document.doc.layers[i].thickness;
        row.traceColour = document.doc.layers[i].ownColour;
        out.rows.push_back(std::move(row));
    }
    return out;
}

} // namespace editor
