#pragma once
// Colour clicks hold their position relative to the top-left of the frame
// their layer is coloured over, which is the frame of the whole drawing
// (every layer is coloured over it). When layers move, or clicks go from one
// layer to another, the positions are shifted so that each click stays on
// its zone.

#include "drawing/drawing_document.h"

#include <vector>

namespace editor {

// The point the clicks of every layer are measured from: the top-left of the
// drawing's colouring frame.
drawing::PointF ClickOrigin(const drawing::DrawingDocument& document);

// Moves every click that lies in the frame by `delta`; clicks that fell
// outside the frame (-1, or first parameter -1) stay outside.
void ShiftClicks(drawing::CalqClics& clicks, drawing::PointF delta);

// Keeps each click on its zone while layers move: `moves[i]` is how far layer
// i moved (drawing pixels), `originBefore` the click origin before the move;
// the origin after is taken from the document as it now is.
void FollowLayerMoves(drawing::DrawingDocument& document, const std::vector<drawing::PointF>& moves,
                      drawing::PointF originBefore);

} // namespace editor
