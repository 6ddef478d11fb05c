#pragma once
// Flips and quarter turns of the paths in scope about the centre c of their
// frame. A flip about the horizontal axis sets y := 2 cy - y, about the
// vertical axis x := 2 cx - x; a quarter turn to the right turns clockwise on
// the screen (y downwards), to the left counter-clockwise. Each returns its
// undo operation number (0 when the scope is empty).

#include "editor/core/transform/transform_scope.h"

namespace editor {

enum class FlipAxis { Horizontal, Vertical };
enum class TurnDirection { Right, Left };

Affine FlipMap(const FrameBox& frame, FlipAxis axis);
Affine QuarterTurnMap(const FrameBox& frame, TurnDirection direction);

int Flip(drawing::DrawingDocument& document, const TransformScope& scope, FlipAxis axis);
int QuarterTurn(drawing::DrawingDocument& document, const TransformScope& scope, TurnDirection direction);

} // namespace editor
