#pragma once
// The typed transformation of the panel ("Transformation paramétrée",
// "Appliquer"): the ticked lines combine into one map, in this order:
//   1. "Dimensions": the frame gets width L and height H (a side of length 0
//      keeps its length), its top-left fixed;
//   2. "Echelle %": the frame is scaled by X % and Y %, its top-left fixed
//      (after "Dimensions", so the percentages apply to the typed size);
//   3. "Rotation": the result turns by the angle in degrees about its frame's
//      centre, clockwise on the screen for a positive angle (as "Pivotement
//      droite 90°");
//   4. "Position": the frame of the result is placed with its top-left at
//      (X, Y), read as the coordinate read-out shows them: drawing pixels
//      from the centre of the drawing area;
//   5. "Déplacement : +...": the result moves by (X, Y).
// The frame is always the box of the transformed points, so a rotated shape
// is placed by its own extent.

#include "editor/core/transform/transform_scope.h"

#include <span>

namespace editor {

struct ParametricFields {
    bool position = false;
    double positionX = 0, positionY = 0;
    bool move = false;
    double moveX = 0, moveY = 0;
    bool dimensions = false;
    double width = 1, height = 1;
    bool scale = false;
    double scaleX = 100, scaleY = 100; // percentages
    bool rotation = false;
    double degrees = 0;
};

// The map of the ticked lines for `points` (the scope's points), with the
// drawing area's centre `areaCentre` in model coordinates.
Affine ParametricMap(const ParametricFields& fields, std::span<const drawing::PointF> points,
                     drawing::PointF areaCentre);

// "Appliquer": returns the undo operation number (0 when nothing is ticked or
// the scope is empty).
int ApplyParametric(drawing::DrawingDocument& document, const TransformScope& scope,
                    const ParametricFields& fields, drawing::PointF areaCentre);

// "conserver prop.": the value of the other field of the pair when one is
// typed, keeping the ratio other / typed of the two values before typing
// (1 when the typed field held 0).
double KeptProportion(double typed, double typedBefore, double otherBefore);

} // namespace editor
