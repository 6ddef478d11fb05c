#pragma once
// An axis-aligned box of model points (drawing pixels) and the affine maps
// the one-step transformations apply to every point.

#include "drawing/model.h"

#include <algorithm>

namespace editor {

struct FrameBox {
    double left = 0, top = 0, right = 0, bottom = 0;
    bool empty = true; // no point added

    void add(drawing::PointF p) {
        if (empty) {
            left = right = p.x;
            top = bottom = p.y;
            empty = false;
            return;
        }
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    double width() const { return right - left; }
    double height() const { return bottom - top; }
    drawing::PointF centre() const { return {(left + right) / 2, (top + bottom) / 2}; }
    bool contains(drawing::PointF p) const {
        return !empty && p.x >= left && p.x <= right && p.y >= top && p.y <= bottom;
    }
};

// p -> (a x + b y + tx, c x + d y + ty).
struct Affine {
    double a = 1, b = 0, tx = 0;
    double c = 0, d = 1, ty = 0;

    drawing::PointF operator()(drawing::PointF p) const {
        return {a * p.x + b * p.y + tx, c * p.x + d * p.y + ty};
    }
    // This map followed by `next`.
    Affine then(const Affine& next) const {
        return {next.a * a + next.b * c, next.a * b + next.b * d, next.a * tx + next.b * ty + next.tx,
                next.c * a + next.d * c, next.c * b + next.d * d, next.c * tx + next.d * ty + next.ty};
    }
    static Affine Translation(double dx, double dy) { return {1, 0, dx, 0, 1, dy}; }
    // Scaling by (sx, sy) that keeps `fixed` in place.
    static Affine ScalingAbout(drawing::PointF fixed, double sx, double sy) {
        return {sx, 0, fixed.x - sx * fixed.x, 0, sy, fixed.y - sy * fixed.y};
    }
    // Turn by `degrees` about `centre`, clockwise on the screen (y downwards).
    static Affine RotationAbout(drawing::PointF centre, double degrees);
};

} // namespace editor
