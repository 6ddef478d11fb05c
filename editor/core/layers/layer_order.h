#pragma once
// "Placer au premier plan" and "Placer en arrière-plan": the current layer
// changes places with its neighbour above or below, and stays current.

#include "drawing/drawing_document.h"
#include "editor/core/layers/layer_result.h"

namespace editor {

// Nothing for the top layer.
LayerResult MoveLayerUp(drawing::DrawingDocument& document);
// Nothing for layer 0.
LayerResult MoveLayerDown(drawing::DrawingDocument& document);

} // namespace editor
