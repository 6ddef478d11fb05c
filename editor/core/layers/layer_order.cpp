/*
 * Both moves go through moveBy, which swaps the current layer's record with its neighbour one step
 * up (+1) or down (-1); SwapRecords carries the current index along.
 */
#include "editor/core/layers/layer_order.h"

#include "editor/core/layers/layer_records.h"

namespace editor {
namespace {

LayerResult moveBy(drawing::DrawingDocument& document, int step) {
    const int current = document.currentLayer();
    const int other = current + step;
    // With three layers and current 2, moving up gives other 3, out of range, so nothing changes.
    if (current < 0 || other < 0 || other >= document.layerCount() || !RecordsParallel(document)) {
        return LayerResult::Nothing();
    }
    SwapRecords(document, current, other);
    return LayerResult::Done(kOpOrder);
}

} // namespace

LayerResult MoveLayerUp(drawing::DrawingDocument& document) {
    return moveBy(document, +1);
}

LayerResult MoveLayerDown(drawing::DrawingDocument& document) {
    return moveBy(document, -1);
}

} // namespace editor
