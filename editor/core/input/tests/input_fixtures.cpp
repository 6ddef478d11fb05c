/*
 * Builds test paths and one-layer documents whose screen points come from RefreshScreenPoints
 * under the given view.
 */
#include "input_fixtures.h"

namespace editor::testing {

drawing::Segm PathThrough(const std::vector<drawing::PointF>& anchors, bool closed,
                          const drawing::ViewTransform& view) {
    drawing::Segm path;
    for (const drawing::PointF& a : anchors) {
        // Each anchor becomes three equal points, so both its handles sit on it and the anchors
        // are entries 1, 4, 7, ....
        path.modelPoints.insert(path.modelPoints.end(), {a, a, a});
    }
    if (closed && !anchors.empty()) {
        path.modelPoints.insert(path.modelPoints.end(), {anchors[0], anchors[0], anchors[0]});
        path.closed = 1;
    }
    // Example: three anchors give nine entries and m == 2; closing adds a triple and so one more
    // segment. No anchors give m == -1, clamped to zero for the lengths.
    path.m = path.n() / 3 - 1;
    path.segmentLengths.assign(static_cast<size_t>(std::max(path.m, 0)), 0);
    drawing::RefreshScreenPoints(path, view);
    return path;
}

drawing::DrawingDocument DocumentWith(std::vector<drawing::Segm> paths, const drawing::ViewTransform& view) {
    drawing::DrawingDocument d = drawing::NewWindowDocument({}, "Calque", view);
    for (drawing::Segm& p : paths) {
        drawing::RefreshScreenPoints(p, view);
    }
    d.doc.layers[0].paths = std::move(paths);
    d.setCurrentLayer(0);
    return d;
}

} // namespace editor::testing
