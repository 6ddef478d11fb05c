#pragma once
// Alignment and spacing of the layers of the working set ("Alignement /
// ..." and "Espacement / ..."): the commands' tags 416 to 427 choose the
// edge or centre compared and whether the layers are aligned on the current
// one or spaced evenly. Whole layers move (every point of every path), their
// clicks with them.

#include "drawing/drawing_document.h"
#include "editor/core/commands/restrict.h"
#include "editor/core/layers/layer_result.h"

namespace editor {

// Tags 416..421 align, 422..427 space, on the same six values in this order.
enum class LayerEdge {
    Top,     // vertical, top
    VCentre, // vertical, top + height / 2
    Bottom,  // vertical, top + height
    Left,    // horizontal, left
    HCentre, // horizontal, left + width / 2
    Right,   // horizontal, left + width
};

inline constexpr int kFirstAlignTag = 416;
inline constexpr int kFirstSpaceTag = 422;
inline constexpr int kLastSpaceTag = 427;

// The command's tag: needs a layer option (437); alignment needs two layers in
// the working set (435), spacing three (436). Operation 37; the window keeps
// a copy of the document for the move tool afterwards.
LayerResult AlignOrSpace(drawing::DrawingDocument& document, int tag, LayerOptions options);

// Alignment: every other layer of `layers` moves so that its value equals the
// current layer's.
void AlignLayers(drawing::DrawingDocument& document, const std::vector<int>& layers, LayerEdge edge);

// Spacing: with each layer's integer value (centres as top + height div 2),
// step = (greatest - least) / (n - 1); sorted by value (ties by the same
// value on the other axis), the layers between the first and the last move so
// that the value at sorted position p becomes first + p x step.
void SpaceLayers(drawing::DrawingDocument& document, const std::vector<int>& layers, LayerEdge edge);

} // namespace editor
