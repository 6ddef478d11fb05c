#pragma once
// Centring ("Centrer les tracés"): the paths in scope move so that the centre
// of their frame lies on the centre of the drawing area. With "centrage de
// l'ensemble" ticked the frame is that of every layer and the whole drawing
// moves as one, keeping its layers in place against each other.
//
// "centrage automatique": when ticked, the window centres the whole drawing
// the same way each time its drawing area changes size (the window is
// resized, the side panel shown or hidden) and after a drawing is opened or
// added; such a centring is a view adjustment and records no undo step.

#include "editor/core/transform/transform_scope.h"

namespace editor {

// The scope of "Centrer les tracés": every path of every layer with
// "centrage de l'ensemble", else `scope`.
TransformScope CentringScope(const drawing::DrawingDocument& document, const TransformScope& scope,
                             bool wholeDrawing);

// Returns the undo operation number (0 when the scope is empty).
int CentrePaths(drawing::DrawingDocument& document, const TransformScope& scope, drawing::PointF areaCentre);

// The automatic centring: true when the drawing moved.
bool AutoCentre(drawing::DrawingDocument& document, bool autoCentreTicked, drawing::PointF areaCentre);

} // namespace editor
