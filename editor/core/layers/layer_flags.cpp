/*
 * Reads and sets a layer row's boxes, its trace thickness and colour, and the background colour of
 * all layers. The boxes live in the layer's settings as "1" or "0" and are written back through
 * StoreSettings; thickness and colour are fields of the layer itself. whenVisible turns a result
 * into no step while the layer is hidden, and setShown keeps texts and traces from both being
 * hidden.
 */
#include "editor/core/layers/layer_flags.h"

#include "drawing/layer_settings.h"
#include "editor/core/layers/layer_records.h"

#include <algorithm>

namespace editor {
namespace {

bool valid(const drawing::DrawingDocument& document, int layer) {
    // BoxesOf and every per-layer setter check the index range and that settings line up with
    // layers before indexing.
    return layer >= 0 && layer < document.layerCount() && RecordsParallel(document);
}

bool isOn(const drawing::DrawingDocument& document, int layer, int setting) {
    // Only the exact text "1" counts as on; any other text, empty included, reads as off.
    return document.settings[layer][setting] == "1";
}

void setFlag(drawing::DrawingDocument& document, int layer, int setting, bool on) {
    document.settings[layer][setting] = on ? "1" : "0";
}

// The step when the layer is visible; a hidden layer's change registers nothing.
LayerResult whenVisible(const drawing::DrawingDocument& document, int layer, int operation) {
    LayerResult result = LayerResult::Done(operation);
    if (!isOn(document, layer, drawing::kVisible)) {
        // Operation 0 registers no step; the setting itself has already been changed by then.
        result.operation = 0;
    }
    return result;
}

// Sets one of the texts and traces boxes; hiding it while the other one is
// hidden shows the other.
void setShown(drawing::DrawingDocument& document, int layer, int setting, int other, bool shown) {
    setFlag(document, layer, setting, shown);
    // Showing one box never touches the other; only hiding can force it on. Example: turning texts
    // off while traces are off turns traces back on.
    if (!shown && !isOn(document, layer, other)) {
        setFlag(document, layer, other, true);
    }
    // One store after both flags, so the stored settings hold the pair as it now stands.
    StoreSettings(document, layer);
}

} // namespace

LayerBoxes BoxesOf(const drawing::DrawingDocument& document, int layer) {
    if (!valid(document, layer)) {
        // An invalid layer reads as all boxes off.
        return {};
    }
    return {isOn(document, layer, drawing::kVisible), isOn(document, layer, drawing::kOwnColourLines),
            isOn(document, layer, drawing::kTextsShown), isOn(document, layer, drawing::kPathsShown)};
}

LayerResult SetLayerVisible(drawing::DrawingDocument& document, int layer, bool visible) {
    if (!valid(document, layer)) {
        return LayerResult::Nothing();
    }
    setFlag(document, layer, drawing::kVisible, visible);
    StoreSettings(document, layer);
    // Unlike the other row boxes, visibility registers its step whatever the layer's state.
    return LayerResult::Done(kOpVisibility);
}

LayerResult SetOwnColourLines(drawing::DrawingDocument& document, int layer, bool shown) {
    if (!valid(document, layer)) {
        return LayerResult::Nothing();
    }
    setFlag(document, layer, drawing::kOwnColourLines, shown);
    StoreSettings(document, layer);
    return whenVisible(document, layer, kOpOwnColourLines);
}

LayerResult SetTextsShown(drawing::DrawingDocument& document, int layer, bool shown) {
    if (!valid(document, layer)) {
        return LayerResult::Nothing();
    }
    setShown(document, layer, drawing::kTextsShown, drawing::kPathsShown, shown);
    return whenVisible(document, layer, kOpTextsShown);
}

LayerResult SetPathsShown(drawing::DrawingDocument& document, int layer, bool shown) {
    if (!valid(document, layer)) {
        return LayerResult::Nothing();
    }
    setShown(document, layer, drawing::kPathsShown, drawing::kTextsShown, shown);
    // The traces box registers its step even on a hidden layer.
    return LayerResult::Done(kOpPathsShown);
}

LayerResult SetTraceThickness(drawing::DrawingDocument& document, int layer, int thickness) {
    if (!valid(document, layer)) {
        return LayerResult::Nothing();
    }
    // Example: 0 becomes 1 and 1500 becomes 999; thickness is a layer field, so no settings are
    // stored.
    document.doc.layers[layer].thickness = std::clamp(thickness, kLeastThickness, kGreatestThickness);
    return whenVisible(document, layer, kOpThickness);
}

LayerResult SetTraceColour(drawing::DrawingDocument& document, int layer, std::int32_t colour) {
    if (!valid(document, layer)) {
        return LayerResult::Nothing();
    }
    document.doc.layers[layer].ownColour = colour;
    return whenVisible(document, layer, kOpTraceColour);
}

LayerResult SetBackgroundColour(drawing::DrawingDocument& document, std::int32_t colour) {
    // No layers gives Nothing; otherwise every layer gets the same colour, hidden ones included.
    if (document.layerCount() == 0) {
        return LayerResult::Nothing();
    }
    for (drawing::Calq& layer : document.doc.layers) {
        layer.background = colour;
    }
    return LayerResult::Done(kOpBackgroundColour);
}

} // namespace editor
