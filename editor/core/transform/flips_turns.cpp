#include "editor/core/transform/flips_turns.h"

#include "editor/core/transform/transform_numbers.h"

namespace editor {

Affine FlipMap(const FrameBox& frame, FlipAxis axis) {
    // 2c - v with 2c = the two edges' sum: exact for whole coordinates.
    if (axis == FlipAxis::Horizontal) {
        return {1, 0, 0, 0, -1, frame.top + frame.bottom};
    }
    return {-1, 0, frame.left + frame.right, 0, 1, 0};
}

Affine QuarterTurnMap(const FrameBox& frame, TurnDirection direction) {
    const drawing::PointF c = frame.centre();
    if (direction == TurnDirection::Right) {
        // (x, y) -> (cx - (y - cy), cy + (x - cx))
        return {0, -1, c.x + c.y, 1, 0, c.y - c.x};
    }
    // (x, y) -> (cx + (y - cy), cy - (x - cx))
    return {0, 1, c.x - c.y, -1, 0, c.y + c.x};
}

int Flip(drawing::DrawingDocument& document, const TransformScope& scope, FlipAxis axis) {
    const FrameBox frame = FrameOf(document, scope);
    if (frame.empty) {
        return 0;
    }
    ApplyToScope(document, scope, FlipMap(frame, axis));
    return axis == FlipAxis::Horizontal ? operation::kFlipHorizontalAxis : operation::kFlipVerticalAxis;
}

int QuarterTurn(drawing::DrawingDocument& document, const TransformScope& scope, TurnDirection direction) {
    const FrameBox frame = FrameOf(document, scope);
    if (frame.empty) {
        return 0;
    }
    ApplyToScope(document, scope, QuarterTurnMap(frame, direction));
    return direction == TurnDirection::Right ? operation::kTurnRight : operation::kTurnLeft;
}

} // namespace editor
