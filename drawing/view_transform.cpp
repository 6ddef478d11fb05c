/*
 * Brings the screen points of one path, or of every path in a document, in line with their model
 * points under a given zoom.
 */
#include "drawing/view_transform.h"

namespace drawing {

void RefreshScreenPoints(Segm& path, const ViewTransform& view) {
    // Sized to the model points first so that the indices match.
    path.screenPoints.resize(path.modelPoints.size());
    for (size_t i = 0; i < path.modelPoints.size(); ++i) {
        path.screenPoints[i] = view.toScreen(path.modelPoints[i]);
    }
}

void RefreshScreenPoints(FicCQS& doc, const ViewTransform& view) {
    for (Calq& layer : doc.layers) {
        for (Segm& path : layer.paths) {
            RefreshScreenPoints(path, view);
        }
    }
}

} // namespace drawing
