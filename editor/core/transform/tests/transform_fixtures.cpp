/*
 * Builds the small test drawings: paths given entry by entry, closed rectangles whose handles sit
 * on their anchors, multi-layer documents and colour clicks, all seen through the identity view so
 * that screen points equal model points.
 */
#include "transform_fixtures.h"

#include "drawing/view_transform.h"

namespace editor::testing {

drawing::Segm PathOfEntries(const std::vector<drawing::PointF>& entries) {
    drawing::Segm path;
    path.modelPoints = entries;
    // Entries come in threes per point. A rectangle's 15 entries give m = 15 / 3 - 1 = 4 segments.
    path.m = path.n() / 3 - 1;
    // The max keeps the segment-length list empty when there are fewer than three entries, rather
    // than sizing it from a negative m.
    path.segmentLengths.assign(static_cast<size_t>(std::max(path.m, 0)), 0);
    drawing::RefreshScreenPoints(path, kIdentity);
    return path;
}

drawing::Segm Rectangle(double left, double top, double right, double bottom) {
    std::vector<drawing::PointF> entries;
    for (const drawing::PointF a :
         {drawing::PointF{left, top}, drawing::PointF{right, top}, drawing::PointF{right, bottom},
          drawing::PointF{left, bottom}, drawing::PointF{left, top}}) {
        // Each corner goes in three times, so both handles equal the anchor, and the repeated
        // first corner closes the outline.
        entries.insert(entries.end(), {a, a, a});
    }
    drawing::Segm path = PathOfEntries(entries);
    path.closed = 1;
    return path;
}

drawing::DrawingDocument DocumentOf(std::vector<std::vector<drawing::Segm>> layers) {
    drawing::DrawingDocument d = drawing::NewWindowDocument({}, "Calque", kIdentity);
    // The new document already holds layer 0, so only the remaining layers are added before each
    // one gets its paths.
    for (size_t i = 1; i < layers.size(); ++i) {
        d.addLayer({});
    }
    for (size_t i = 0; i < layers.size(); ++i) {
        d.doc.layers[i].paths = std::move(layers[i]);
    }
    drawing::RefreshScreenPoints(d.doc, kIdentity);
    d.setCurrentLayer(0);
    return d;
}

drawing::UnClic ClickAt(double x, double y, bool outside) {
    drawing::UnClic click;
    click.kind = 3;
    // An outside click carries -1 in x, y and params[0].
    click.x = outside ? -1 : x;
    click.y = outside ? -1 : y;
    click.params[0] = outside ? -1 : 0;
    return click;
}

} // namespace editor::testing
