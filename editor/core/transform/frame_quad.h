#pragma once
// The free-transformation frame as four corners, and how dragging one of its
// handles reshapes it. Points follow the frame through the bilinear map of
// their place (u, v) in the frame they started in, so the frame may become
// any quadrilateral (a corner moved alone) and the paths follow it.
//
// The handle rules work in the frame's own axes (a turned frame is first
// turned back); d is the pointer's move since the press. For a corner, its
// "row partner" is the other corner of its top or bottom side, its "column
// partner" the other corner of its left or right side:
//   corner, no key     the corner moves by d, its row partner follows
//                      vertically, its column partner horizontally: the
//                      opposite corner stays (the frame is resized);
//   Shift              scaling about the opposite corner by the projection
//                      of the moved corner on the diagonal (proportions kept);
//   Alt                as no key, the three others mirrored about the centre
//                      (opposite corner by -d): resized about the centre;
//   Alt+Shift          scaling about the centre by the same projection;
//   Ctrl               only the corner moves;
//   Ctrl+Shift         only the corner moves, along the axis (horizontal or
//                      vertical) the pointer went furthest on;
//   Ctrl+Alt           the corner moves by d, the opposite corner by -d;
//   Ctrl+Alt+Shift     along the axis the pointer went furthest on, the
//                      corner moves and the other corner of that side moves
//                      the other way (a trapezium);
//   side, no key/Shift the side moves across its own direction;
//   Alt (+Shift)       across, the opposite side moves the other way;
//   Ctrl               the side moves freely (both its corners by d);
//   Ctrl+Shift         the side slides along its own direction;
//   Ctrl+Alt           the side moves by d, the opposite side by -d;
//   Ctrl+Alt+Shift     the side slides along itself, the opposite side the
//                      other way (a slant about the centre).
// A turn (the rotation hot spots) with Shift snaps the frame's whole angle
// to steps of 22.5°.

#include "drawing/model.h"
#include "editor/core/input/modifiers.h"
#include "editor/core/transform/frame_box.h"

#include <array>

namespace editor {

// Corners in the order top-left, top-right, bottom-left, bottom-right
// (handles 1, 3, 6, 8).
using FrameQuad = std::array<drawing::PointF, 4>;

FrameQuad QuadOf(const FrameBox& box);

// The position of handle 1..8 (corners, and the middles of the sides).
drawing::PointF HandlePosition(const FrameQuad& quad, int handle);
bool IsCornerHandle(int handle);

drawing::PointF QuadCentre(const FrameQuad& quad);

// The point at (u, v) of the quad (u across, v down, 0..1 at the edges).
inline drawing::PointF Bilinear(const FrameQuad& q, double u, double v) {
    const double a = (1 - u) * (1 - v), b = u * (1 - v), c = (1 - u) * v, d = u * v;
    return {a * q[0].x + b * q[1].x + c * q[2].x + d * q[3].x,
            a * q[0].y + b * q[1].y + c * q[2].y + d * q[3].y};
}

// The place of p in `box` (0.5 across a side of length 0).
drawing::PointF PlaceIn(const FrameBox& box, drawing::PointF p);

// The frame after dragging `handle` (1..8) by d from `start` (frame axes).
FrameQuad DragFrameHandle(const FrameQuad& start, int handle, drawing::PointF d, const Modifiers& modifiers);

// The quad turned by `degrees` about `centre`, clockwise on the screen.
FrameQuad TurnQuad(const FrameQuad& quad, drawing::PointF centre, double degrees);

// A whole angle snapped to the nearest multiple of 22.5°.
double SnapAngle(double degrees);

inline constexpr double kAngleStep = 22.5;

} // namespace editor
