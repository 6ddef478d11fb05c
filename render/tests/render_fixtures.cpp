/*
 * Builds small paths, one-layer documents and clicks for the renderer's tests, and counts pixels
 * of a given colour. Paths get their screen points from a zoom-1 view about (0, 0), so screen and
 * model coordinates match.
 */
#include "render_fixtures.h"

namespace render::testing {

drawing::Segm StraightPath(const std::vector<drawing::PointF>& anchors, bool closed) {
    drawing::Segm path;
    for (const drawing::PointF& a : anchors) {
        // Handle, anchor and handle all sit on the anchor, which makes the segments straight; n
        // anchors give 3n points and n - 1 segments.
        path.modelPoints.insert(path.modelPoints.end(), {a, a, a});
    }
    path.m = static_cast<int>(anchors.size()) - 1;
    // Each segment's stored length is 10 whatever its geometry; with no anchors, m is -1 and the
    // list stays empty.
    path.segmentLengths.assign(std::max(0, path.m), 10);
    path.closed = closed ? 1 : 0;
    drawing::RefreshScreenPoints(path, drawing::ViewTransform{1, 0, 0});
    return path;
}

drawing::DrawingDocument OneLayerDocument(std::vector<drawing::Segm> paths) {
    drawing::LayerPreferences prefs;
    prefs.previewThickness = 1;
    drawing::DrawingDocument d = drawing::NewWindowDocument(prefs, "Calque", drawing::ViewTransform{1, 0, 0});
    d.doc.layers[0].paths = std::move(paths);
    return d;
}

drawing::Segm Square(double x, double y, double side) {
    return StraightPath({{x, y}, {x + side, y}, {x + side, y + side}, {x, y + side}, {x, y}}, true);
}

drawing::UnClic ColourClick(double x, double y, std::int32_t colour, int scope) {
    drawing::UnClic c = KindClick(3, x, y, scope);
    c.colour = colour;
    return c;
}

drawing::UnClic KindClick(int kind, double x, double y, int scope) {
    drawing::UnClic c;
    c.kind = kind;
    c.scope = scope;
    c.x = x;
    c.y = y;
    return c;
}

drawing::UnClic OutsideClick(int kind, std::int32_t colour) {
    drawing::UnClic c = KindClick(kind, -1, -1);
    c.colour = colour;
    c.params[0] = -1;
    return c;
}

int CountPixels(const QImage& image, QRgb colour) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Only the low 24 bits are compared, so the alpha byte that QImage::pixel returns does
            // not matter.
            n += (image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF) ? 1 : 0;
        }
    }
    return n;
}

} // namespace render::testing
