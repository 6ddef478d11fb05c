/*
 * Combines the panel's ticked lines into one affine map and applies it to the scope's points.
 * ParametricMap composes the steps in order. Before the rotation and the position steps it
 * re-measures the box of the points under the map built so far, so each step sees the result of
 * the ones before. ApplyParametric gathers every point of the scope, then applies that one map to
 * the scope.
 */
#include "editor/core/transform/parametric.h"

#include "editor/core/transform/transform_numbers.h"

#include <vector>

namespace editor {

namespace {

FrameBox boxOf(std::span<const drawing::PointF> points, const Affine& map) {
    FrameBox box;
    for (const drawing::PointF& p : points) {
        box.add(map(p));
    }
    return box;
}

} // namespace

Affine ParametricMap(const ParametricFields& f, std::span<const drawing::PointF> points,
                     drawing::PointF areaCentre) {
    Affine map;
    // The map is still the identity here, so this is the box of the untransformed points.
    const FrameBox frame = boxOf(points, map);
    if (frame.empty) {
        return map;
    }
    const drawing::PointF topLeft{frame.left, frame.top};
    double sx = 1, sy = 1;
    if (f.dimensions) {
        // For example, a width of 50 typed as 100 gives sx = 2; a width of 0 keeps sx = 1, which
        // avoids dividing by zero.
        sx = frame.width() > 0 ? f.width / frame.width() : 1;
        sy = frame.height() > 0 ? f.height / frame.height() : 1;
    }
    if (f.scale) {
        // The percentage multiplies the dimension factor: a typed width of 100 at 50% ends 50
        // wide.
        sx *= f.scaleX / 100;
        sy *= f.scaleY / 100;
    }
    if (f.dimensions || f.scale) {
        map = map.then(Affine::ScalingAbout(topLeft, sx, sy));
    }
    if (f.rotation) {
        map = map.then(Affine::RotationAbout(boxOf(points, map).centre(), f.degrees));
    }
    if (f.position) {
        const FrameBox now = boxOf(points, map);
        map = map.then(
            Affine::Translation(areaCentre.x + f.positionX - now.left, areaCentre.y + f.positionY - now.top));
    }
    if (f.move) {
        map = map.then(Affine::Translation(f.moveX, f.moveY));
    }
    return map;
}

int ApplyParametric(drawing::DrawingDocument& document, const TransformScope& scope,
                    const ParametricFields& fields, drawing::PointF areaCentre) {
    if (!(fields.position || fields.move || fields.dimensions || fields.scale || fields.rotation)) {
        return 0;
    }
    std::vector<drawing::PointF> points;
    for (const PathRef& ref : scope) {
        const auto& model = document.doc.layers[ref.layer].paths[ref.path].modelPoints;
        points.insert(points.end(), model.begin(), model.end());
    }
    if (points.empty()) {
        return 0;
    }
    ApplyToScope(document, scope, ParametricMap(fields, points, areaCentre));
    return operation::kPointsTransformed;
}

double KeptProportion(double typed, double typedBefore, double otherBefore) {
    // For example, typing 30 where the field held 10, with the other field at 20, gives 60.
    return typedBefore == 0 ? typed : typed * otherBefore / typedBefore;
}

} // namespace editor
