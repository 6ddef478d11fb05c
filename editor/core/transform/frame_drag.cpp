/*
 * Hit-tests the transformation frame and turns a press and the pointer's later positions into a
 * new frame. press takes a snapshot of the quad, pivot, angle and press point. Each dragTo then
 * rebuilds the frame from that snapshot and the pointer's total offset, so rounding does not add
 * up from step to step. Handle drags work in the frame's own axes, moves shift the quad and pivot
 * together, and turns change only the angle.
 */
#include "editor/core/transform/frame_drag.h"

#include "editor/core/transform/transform_numbers.h"

#include <cmath>
#include <cstdlib>

namespace editor {

namespace {

using drawing::PointF;
using drawing::PointI;

// Crossing test of a point against the quad's outline (top-left, top-right,
// bottom-right, bottom-left), in screen pixels.
bool insideQuad(const std::array<PointI, 4>& corners, PointI p) {
    // The corners come as top-left, top-right, bottom-left, bottom-right; swapping the last two
    // walks the outline in order.
    const std::array<PointI, 4> ring{corners[0], corners[1], corners[3], corners[2]};
    bool inside = false;
    for (int i = 0, j = 3; i < 4; j = i++) {
        const PointI a = ring[i], b = ring[j];
        // Only edges that straddle the pointer's row count, which also skips horizontal edges, so
        // the division never divides by zero; an odd count of crossings to the right means inside.
        if ((a.y > p.y) != (b.y > p.y)) {
            const double x = a.x + static_cast<double>(p.y - a.y) * (b.x - a.x) / (b.y - a.y);
            if (p.x < x) {
                inside = !inside;
            }
        }
    }
    return inside;
}

double pointerAngle(PointF centre, PointF p) {
    return std::atan2(p.y - centre.y, p.x - centre.x) * 180 / M_PI;
}

// Handles 1, 3, 6 and 8 in the quad's corner order, so turn tool kFrameRotateFirst + c belongs to
// corner c.
constexpr std::array<int, 4> kCornerHandles{1, 3, 6, 8};

} // namespace

FrameDrag::FrameDrag(const FrameBox& box, bool turns)
    : turns_(turns), local_(QuadOf(box)), pivot_(box.centre()) {}

FrameDrawing FrameDrag::drawing(const drawing::ViewTransform& view) const {
    const FrameQuad q = shown();
    FrameDrawing out;
    for (int h = 1; h <= 8; ++h) {
        out.handles[h - 1] = view.toScreen(HandlePosition(q, h));
    }
    return out;
}

int FrameDrag::toolAt(PointI screen, const drawing::ViewTransform& view) const {
    const FrameDrawing d = drawing(view);
    for (int h = 1; h <= 8; ++h) {
        const PointI p = d.handles[h - 1];
        if (std::abs(p.x - screen.x) <= kHandleRadius && std::abs(p.y - screen.y) <= kHandleRadius) {
            return tool::FrameHandleTool(h);
        }
    }
    std::array<PointI, 4> corners;
    for (int c = 0; c < 4; ++c) {
        corners[c] = d.handles[kCornerHandles[c] - 1];
    }
    // Tested after the handles, so a handle wins over a move; the turn zones are reached only
    // outside the quad.
    if (insideQuad(corners, screen)) {
        return tool::kFrameMove;
    }
    if (turns_) {
        for (int c = 0; c < 4; ++c) {
            const double dx = corners[c].x - screen.x, dy = corners[c].y - screen.y;
            if (dx * dx + dy * dy <= kTurnReach * kTurnReach) {
                return tool::kFrameRotateFirst + c;
            }
        }
    }
    return 0;
}

int FrameDrag::press(PointI screen, const drawing::ViewTransform& view) {
    dragTool_ = toolAt(screen, view);
    if (dragTool_ >= tool::kFrameRotateFirst) {
        // Turn about the frame's present centre: the same frame, its
        // pivot moved there.
        const FrameQuad q = shown();
        pivot_ = QuadCentre(q);
        // Turning the shown quad back by the angle about its own centre gives a local quad that
        // shows exactly as before, so the frame does not jump at the press.
        local_ = TurnQuad(q, pivot_, -angle_);
    }
    localAtPress_ = local_;
    pivotAtPress_ = pivot_;
    angleAtPress_ = angle_;
    pressModel_ = view.toModel(screen);
    pressLocal_ = Affine::RotationAbout(pivot_, -angle_)(pressModel_);
    pointerAngleAtPress_ = pointerAngle(pivot_, pressModel_);
    return dragTool_;
}

bool FrameDrag::dragTo(PointI screen, const Modifiers& modifiers, const drawing::ViewTransform& view) {
    if (dragTool_ == 0) {
        return false;
    }
    const PointF model = view.toModel(screen);
    if (dragTool_ == tool::kFrameMove) {
        const PointF d{model.x - pressModel_.x, model.y - pressModel_.y};
        for (int c = 0; c < 4; ++c) {
            local_[c] = {localAtPress_[c].x + d.x, localAtPress_[c].y + d.y};
        }
        pivot_ = {pivotAtPress_.x + d.x, pivotAtPress_.y + d.y};
    } else if (dragTool_ >= tool::kFrameRotateFirst) {
        double angle = angleAtPress_ + pointerAngle(pivot_, model) - pointerAngleAtPress_;
        // Kept within -180..180: a frame at 170 degrees turned 30 more becomes -160.
        angle = std::remainder(angle, 360);
        angle_ = modifiers.shiftHeld() ? SnapAngle(angle) : angle;
    } else {
        // The pivot does not change during a handle drag, so this matches the axes pressLocal_ was
        // taken in.
        const PointF local = Affine::RotationAbout(pivot_, -angle_)(model);
        const PointF d{local.x - pressLocal_.x, local.y - pressLocal_.y};
        local_ = DragFrameHandle(localAtPress_, dragTool_ - tool::kFrameHandle1 + 1, d, modifiers);
    }
    return true;
}

} // namespace editor
