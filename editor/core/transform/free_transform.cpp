/*
 * Sets each in-scope point from its recorded place in the starting frame, so the paths follow the
 * frame as it is dragged. The constructor records, path after path, each model point and its (u,
 * v) place in the box from before the gesture. firstPoint_ marks where each path's run starts,
 * with one extra entry closing the last run. follow() recomputes every point from the frame's
 * current quad; validate() hands the result to the ending object, and cancel() copies the recorded
 * points back. Paths are looked up again by layer and path index on each call, and each step
 * writes exactly the recorded count of points into them.
 */
#include "editor/core/transform/free_transform.h"

#include "editor/core/transform/transform_numbers.h"

namespace editor {

FreeTransform::FreeTransform(drawing::DrawingDocument& document, TransformScope scope)
    : FrameGesture(document), scope_(std::move(scope)), ending_(document, scope_) {
    frame_ = FrameDrag(ending_.frameBefore(), true);
    const FrameBox& box = ending_.frameBefore();
    // One entry per path plus a closing one, so path i owns the points from firstPoint_[i] up to
    // firstPoint_[i + 1].
    firstPoint_.reserve(scope_.size() + 1);
    for (const PathRef& ref : scope_) {
        firstPoint_.push_back(starts_.size());
        drawing::Segm& path = document_.doc.layers[ref.layer].paths[ref.path];
        // follow() writes screen[k] for every model index k, so the screen list is rebuilt
        // whenever its length differs from the model list's.
        if (path.screenPoints.size() != path.modelPoints.size()) {
            drawing::RefreshScreenPoints(path, document_.view);
        }
        for (const drawing::PointF& p : path.modelPoints) {
            starts_.push_back(p);
            // For example, in the box (0, 0)-(100, 50) the point (25, 10) is stored as (0.25,
            // 0.2).
            places_.push_back(PlaceIn(box, p));
        }
    }
    // The closing entry gives the last path its end.
    firstPoint_.push_back(starts_.size());
}

void FreeTransform::follow() {
    // The bilinear map written as q0 + u a + v b + u v c (c is 0 while the
    // frame stays a parallelogram).
    const FrameQuad q = frame_.shown();
    // The bilinear weights expanded: a is the top edge, b the left edge, and c = q3 - q2 - a. For
    // the quad (0, 0), (100, 0), (0, 50), (140, 90): a = (100, 0), b = (0, 50), c = (40, 40), and
    // (0.5, 0.5) maps to (60, 35). These three vectors are computed once per step rather than once
    // per point.
    const drawing::PointF a{q[1].x - q[0].x, q[1].y - q[0].y};
    const drawing::PointF b{q[2].x - q[0].x, q[2].y - q[0].y};
    const drawing::PointF c{q[3].x - q[2].x - a.x, q[3].y - q[2].y - a.y};
    const drawing::ViewTransform& view = document_.view;
    for (std::size_t i = 0; i < scope_.size(); ++i) {
        drawing::Segm& path = document_.doc.layers[scope_[i].layer].paths[scope_[i].path];
        const drawing::PointF* place = places_.data() + firstPoint_[i];
        const std::size_t count = firstPoint_[i + 1] - firstPoint_[i];
        drawing::PointF* model = path.modelPoints.data();
        drawing::PointI* screen = path.screenPoints.data();
        for (std::size_t k = 0; k < count; ++k) {
            const double u = place[k].x, v = place[k].y, uv = u * v;
            model[k] = {q[0].x + u * a.x + v * b.x + uv * c.x, q[0].y + u * a.y + v * b.y + uv * c.y};
            screen[k] = view.toScreen(model[k]);
        }
    }
}

int FreeTransform::validate() {
    frame_.release();
    if (scope_.empty()) {
        return 0;
    }
    // Reached only for a non-empty scope; an empty one returns 0 without finishing.
    ending_.finish(document_, scope_);
    return operation::kPointsTransformed;
}

void FreeTransform::cancel() {
    frame_.release();
    for (std::size_t i = 0; i < scope_.size(); ++i) {
        drawing::Segm& path = document_.doc.layers[scope_[i].layer].paths[scope_[i].path];
        // Restores each path's run from starts_ and then rebuilds its screen points from the view.
        std::copy(starts_.begin() + firstPoint_[i], starts_.begin() + firstPoint_[i + 1],
                  path.modelPoints.begin());
        drawing::RefreshScreenPoints(path, document_.view);
    }
    // A new drag from the box before the gesture, so the frame is shown as it started.
    frame_ = FrameDrag(ending_.frameBefore(), true);
}

} // namespace editor
