#pragma once
// The controls of a layer row and the drawing's background colour: the
// visible, texts, traces and coloured-traces boxes, the trace thickness and
// the trace colour. Texts and traces are never both hidden.
//
// The row boxes that change what a hidden layer shows (coloured traces,
// texts, thickness, colour) register nothing while the layer is hidden; the
// window still redraws.

#include "drawing/drawing_document.h"
#include "editor/core/layers/layer_result.h"

#include <cstdint>

namespace editor {

inline constexpr int kLeastThickness = 1;
inline constexpr int kGreatestThickness = 999;

// The state of a row's boxes, read from settings 2, 4, 7 and 8.
struct LayerBoxes {
    bool visible = false;
    bool ownColourLines = false;
    bool textsShown = false;
    bool pathsShown = false;
};
LayerBoxes BoxesOf(const drawing::DrawingDocument& document, int layer);

// Visible box: settings [2]; operation 69.
LayerResult SetLayerVisible(drawing::DrawingDocument& document, int layer, bool visible);
// Coloured-traces box: settings [4]; operation 78 when the layer is visible.
LayerResult SetOwnColourLines(drawing::DrawingDocument& document, int layer, bool shown);
// Texts box: settings [7]; hiding the texts of a layer whose traces are
// hidden shows its traces. Operation 76 when the layer is visible. The window
// sets the boxes again from BoxesOf.
LayerResult SetTextsShown(drawing::DrawingDocument& document, int layer, bool shown);
// Traces box: settings [8]; hiding the traces of a layer whose texts are
// hidden shows its texts. Operation 77.
LayerResult SetPathsShown(drawing::DrawingDocument& document, int layer, bool shown);

// The layer's trace thickness, kept within 1..999; operation 34 when visible.
LayerResult SetTraceThickness(drawing::DrawingDocument& document, int layer, int thickness);
// The layer's trace colour (its own line colour, from the colour chooser);
// operation 75 when visible.
LayerResult SetTraceColour(drawing::DrawingDocument& document, int layer, std::int32_t colour);

// The background colour of every layer (the status bar's colour shape);
// operation 33.
LayerResult SetBackgroundColour(drawing::DrawingDocument& document, std::int32_t colour);

} // namespace editor
