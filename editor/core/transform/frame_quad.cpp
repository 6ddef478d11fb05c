/*
 * Reshapes the four-corner frame quad for a handle drag and places its handles and centre. Corners
 * are indexed top-left 0, top-right 1, bottom-left 2, bottom-right 3. Flipping bit 0 of an index
 * gives the corner on the same top or bottom side, bit 1 the one on the same left or right side,
 * and both bits the opposite corner. DragFrameHandle sends corner handles to dragCorner and side
 * handles to dragSide, where Ctrl, Alt and Shift pick the variant.
 */
#include "editor/core/transform/frame_quad.h"

#include <cmath>

namespace editor {

namespace {

using drawing::PointF;

PointF plus(PointF a, PointF b) {
    return {a.x + b.x, a.y + b.y};
}
PointF minus(PointF a, PointF b) {
    return {a.x - b.x, a.y - b.y};
}
PointF times(PointF a, double s) {
    return {a.x * s, a.y * s};
}
double dot(PointF a, PointF b) {
    return a.x * b.x + a.y * b.y;
}

// Corner indices of the quad.
enum { kTL = 0, kTR = 1, kBL = 2, kBR = 3 };

int cornerIndex(int handle) {
    switch (handle) {
    case 1:
        return kTL;
    case 3:
        return kTR;
    case 6:
        return kBL;
    default:
        return kBR;
    }
}
// For top-right (1): row partner 0 top-left, column partner 3 bottom-right, opposite 2
// bottom-left.
int rowPartner(int corner) {
    return corner ^ 1;
} // same top or bottom side
int columnPartner(int corner) {
    return corner ^ 2;
} // same left or right side
int opposite(int corner) {
    return corner ^ 3;
}

// The two corners of a side handle, and whether the side is horizontal.
struct Side {
    int a, b;
    bool horizontal;
};
Side sideOf(int handle) {
    switch (handle) {
    case 2:
        return {kTL, kTR, true};
    case 7:
        return {kBL, kBR, true};
    case 4:
        return {kTL, kBL, false};
    default:
        return {kTR, kBR, false};
    }
}

// Uniform scaling about `fixed` that brings `corner` nearest to `target`
// along the line from `fixed` through it.
FrameQuad scaledAbout(const FrameQuad& q, PointF fixed, PointF corner, PointF target) {
    const PointF diagonal = minus(corner, fixed);
    const double length2 = dot(diagonal, diagonal);
    if (length2 == 0) {
        return q;
    }
    // s is the target's projection on the diagonal: fixed (0, 0), corner (100, 50) and target
    // (120, 50) give 14500 / 12500 = 1.16.
    const double s = dot(minus(target, fixed), diagonal) / length2;
    FrameQuad out;
    for (int i = 0; i < 4; ++i) {
        out[i] = plus(fixed, times(minus(q[i], fixed), s));
    }
    return out;
}

// d kept on the axis the pointer went furthest on.
PointF onMainAxis(PointF d) {
    return std::fabs(d.x) >= std::fabs(d.y) ? PointF{d.x, 0} : PointF{0, d.y};
}

FrameQuad dragCorner(FrameQuad q, int handle, PointF d, const Modifiers& m) {
    const int i = cornerIndex(handle), row = rowPartner(i), column = columnPartner(i), o = opposite(i);
    const bool ctrl = m.ctrlHeld(), alt = m.altHeld(), shift = m.shiftHeld();
    if (!ctrl && shift) {
        const PointF fixed = alt ? QuadCentre(q) : q[o];
        return scaledAbout(q, fixed, q[i], plus(q[i], d));
    }
    if (!ctrl) {
        // Without Alt the far sides stay: dragging top-left by (10, 5) moves top-right by (0, 5),
        // bottom-left by (10, 0) and bottom-right not at all. With Alt they move the other way, so
        // the frame grows about its centre.
        const double away = alt ? -1 : 0; // how the far sides follow
        q[i] = plus(q[i], d);
        q[row] = plus(q[row], {away * d.x, d.y});
        q[column] = plus(q[column], {d.x, away * d.y});
        q[o] = plus(q[o], {away * d.x, away * d.y});
        return q;
    }
    // With Ctrl and no Alt only the dragged corner moves, and Shift keeps it on one axis.
    if (!alt) {
        q[i] = plus(q[i], shift ? onMainAxis(d) : d);
        return q;
    }
    // Ctrl+Alt moves the opposite corner by -d. With Shift as well, the corner and its partner
    // along the main axis move apart along that axis.
    if (!shift) {
        q[i] = plus(q[i], d);
        q[o] = minus(q[o], d);
        return q;
    }
    const PointF axis = onMainAxis(d);
    const int partner = axis.y == 0 ? row : column;
    q[i] = plus(q[i], axis);
    q[partner] = minus(q[partner], axis);
    return q;
}

FrameQuad dragSide(FrameQuad q, int handle, PointF d, const Modifiers& m) {
    const Side side = sideOf(handle);
    // The corners of the opposite side: the other row for a top or bottom side, the other column
    // for a left or right side.
    const int oa = side.horizontal ? side.a ^ 2 : side.a ^ 1;
    const int ob = side.horizontal ? side.b ^ 2 : side.b ^ 1;
    const PointF across = side.horizontal ? PointF{0, d.y} : PointF{d.x, 0};
    const PointF along = side.horizontal ? PointF{d.x, 0} : PointF{0, d.y};
    const bool ctrl = m.ctrlHeld(), alt = m.altHeld(), shift = m.shiftHeld();
    // A plain drag moves the side across itself; Ctrl moves it freely and Ctrl+Shift along itself.
    // Alt moves the opposite side the other way.
    PointF move = across;
    if (ctrl) {
        move = shift ? along : d;
    }
    q[side.a] = plus(q[side.a], move);
    q[side.b] = plus(q[side.b], move);
    if (alt) {
        q[oa] = minus(q[oa], move);
        q[ob] = minus(q[ob], move);
    }
    return q;
}

} // namespace

FrameQuad QuadOf(const FrameBox& box) {
    return {PointF{box.left, box.top}, PointF{box.right, box.top}, PointF{box.left, box.bottom},
            PointF{box.right, box.bottom}};
}

bool IsCornerHandle(int handle) {
    return handle == 1 || handle == 3 || handle == 6 || handle == 8;
}

PointF HandlePosition(const FrameQuad& q, int handle) {
    if (IsCornerHandle(handle)) {
        return q[cornerIndex(handle)];
    }
    const Side side = sideOf(handle);
    return times(plus(q[side.a], q[side.b]), 0.5);
}

// The mean of the corners, which is the centre of any parallelogram.
PointF QuadCentre(const FrameQuad& q) {
    return {(q[0].x + q[1].x + q[2].x + q[3].x) / 4, (q[0].y + q[1].y + q[2].y + q[3].y) / 4};
}

PointF PlaceIn(const FrameBox& box, PointF p) {
    // Fractions of the box, 0.5 on a flat axis: with box left 10 and width 40, x 20 gives 0.25.
    return {box.width() > 0 ? (p.x - box.left) / box.width() : 0.5,
            box.height() > 0 ? (p.y - box.top) / box.height() : 0.5};
}

FrameQuad DragFrameHandle(const FrameQuad& start, int handle, PointF d, const Modifiers& modifiers) {
    if (handle < 1 || handle > 8) {
        return start;
    }
    return IsCornerHandle(handle) ? dragCorner(start, handle, d, modifiers)
                                  : dragSide(start, handle, d, modifiers);
}

FrameQuad TurnQuad(const FrameQuad& quad, PointF centre, double degrees) {
    const Affine turn = Affine::RotationAbout(centre, degrees);
    return {turn(quad[0]), turn(quad[1]), turn(quad[2]), turn(quad[3])};
}

double SnapAngle(double degrees) {
    return std::nearbyint(degrees / kAngleStep) * kAngleStep;
}

} // namespace editor
