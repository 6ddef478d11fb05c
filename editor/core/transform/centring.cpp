/*
 * Moves the paths of a scope by one translation that brings the centre of their frame onto the
 * given centre of the drawing area. centringMap builds that translation from the box FrameOf
 * returns. CentrePaths applies it to the scope it is given, while AutoCentre always takes every
 * layer and reports only whether anything moved.
 */
#include "editor/core/transform/centring.h"

#include "editor/core/transform/transform_numbers.h"

namespace editor {

namespace {

// The translation, or nothing to do.
bool centringMap(const FrameBox& frame, drawing::PointF areaCentre, Affine& map) {
    if (frame.empty) {
        return false;
    }
    const drawing::PointF c = frame.centre();
    // A frame from (0, 0) to (100, 50) has centre (50, 25); with the area centre at (200, 150) the
    // map shifts by (150, 125).
    map = Affine::Translation(areaCentre.x - c.x, areaCentre.y - c.y);
    return map.tx != 0 || map.ty != 0;
}

TransformScope wholeDrawing(const drawing::DrawingDocument& document) {
    std::vector<int> all(document.layerCount());
    for (int i = 0; i < document.layerCount(); ++i) {
        all[i] = i;
    }
    return ScopeOfLayers(document, all);
}

} // namespace

TransformScope CentringScope(const drawing::DrawingDocument& document, const TransformScope& scope,
                             bool whole) {
    return whole ? wholeDrawing(document) : scope;
}

int CentrePaths(drawing::DrawingDocument& document, const TransformScope& scope, drawing::PointF areaCentre) {
    Affine map;
    const FrameBox frame = FrameOf(document, scope);
    if (frame.empty) {
        return 0;
    }
    // A scope that is already centred moves nothing here but still returns kPathsCentred.
    if (centringMap(frame, areaCentre, map)) {
        ApplyToScope(document, scope, map);
    }
    return operation::kPathsCentred;
}

bool AutoCentre(drawing::DrawingDocument& document, bool ticked, drawing::PointF areaCentre) {
    if (!ticked) {
        return false;
    }
    const TransformScope scope = wholeDrawing(document);
    Affine map;
    if (!centringMap(FrameOf(document, scope), areaCentre, map)) {
        return false;
    }
    ApplyToScope(document, scope, map);
    return true;
}

} // namespace editor
