/*
 * Grows a box over the model points of paths or whole layers, then rounds its edges.
 */
#include "render/point_bounds.h"

#include "common/rounding.h"

#include <algorithm>

namespace render {

void PointBounds::add(const drawing::Segm& path) {
    for (const drawing::PointF& p : path.modelPoints) {
        // The first point seeds all four edges, so the zero start values never enter the box.
        if (!any_) {
            left_ = right_ = p.x;
            top_ = bottom_ = p.y;
            any_ = true;
        }
        left_ = std::min(left_, p.x);
        right_ = std::max(right_, p.x);
        top_ = std::min(top_, p.y);
        bottom_ = std::max(bottom_, p.y);
    }
}

void PointBounds::add(const drawing::Calq& layer) {
    for (const drawing::Segm& path : layer.paths) {
        add(path);
    }
}

// Sizes come from the rounded edges: left 0.5 and right 2.5 round to 0 and 2, giving width 2.
drawing::RectValues PointBounds::rounded() const {
    const int l = common::RoundHalfEven(left_), t = common::RoundHalfEven(top_);
    return {common::RoundHalfEven(right_) - l, common::RoundHalfEven(bottom_) - t, l, t};
}

} // namespace render
