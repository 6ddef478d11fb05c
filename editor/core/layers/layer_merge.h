#pragma once
// "Fusionner tous les calques", "Fusionner les calques visibles" and
// "Fusionner les calques associés": the other layers' paths and clicks go into
// the current layer, in increasing layer order.
//
// Every layer's clicks are measured from the same origin (the drawing's
// colouring frame, see layer_clicks.h) and a merge keeps every point, so the
// origins of the merged layers and of the current one are the same before and
// after: the clicks keep their positions and stay on their zones.

#include "drawing/drawing_document.h"
#include "editor/core/layers/layer_result.h"

#include <string>

namespace editor {

enum class MergeKind {
    All,        // every other layer; at least two layers
    Visible,    // every other visible layer; the current one visible (466), another visible (448)
    Associated, // the other members of the current group; at least two members (435)
};

struct MergeOptions {
    // "fusion sur nouveau calque": the merged layer is appended on top as a
    // new current layer named `newLayerName` made unique; the merged layers
    // stay as they were. Otherwise the merged layers are deleted.
    bool onNewLayer = false;
    std::string newLayerName = "Calque"; // entry 409
};

// Merges into the current layer, whose group becomes the layer alone. Asks
// the window to uncheck both layer options; operation 67, 65 or 66.
LayerResult MergeLayers(drawing::DrawingDocument& document, MergeKind kind, const MergeOptions& options);

} // namespace editor
