#pragma once
// A layer's extent and the caches that follow its points: the screen points
// of its paths and its point frame (s4).

#include "drawing/drawing_document.h"
#include "drawing/layer_settings.h"

#include <optional>

namespace editor {

// The bounding box of the layer's model points, edges rounded to whole
// drawing pixels (ties to even); all zero for a layer without points.
drawing::RectValues LayerExtent(const drawing::Calq& layer);

// The frame of the layer's screen points (width, height, left, top);
// nothing for a layer without points.
std::optional<drawing::RectValues> ScreenFrameOf(const drawing::Calq& layer);

// Recomputes the screen points of the layer's paths through the window's
// zoom and its point frame s4 (width, height, left, top of the screen
// points; kept as it was for a layer without points).
void RefreshLayerOutline(drawing::DrawingDocument& document, int index);
void RefreshAllOutlines(drawing::DrawingDocument& document);

// Moves every point of every path of the layer by (dx, dy).
void MoveLayerPoints(drawing::Calq& layer, double dx, double dy);

} // namespace editor
