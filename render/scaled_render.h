#pragma once
// The scaled (export) rendering of layers, shared by image export, printing,
// the viewer and the command-line tools: each layer's colouring composed at
// scale k, then its paths and texts drawn over it from the model points.

#include "drawing/layer_settings.h"
#include "drawing/model.h"
#include "render/display_state.h"

#include <QImage>

namespace render {

// A layer that is not drawn: no path, hidden (settings [2] not "1"), or
// showing texts ([7] = "1") whose texts are all blank once spaces are removed.
bool LayerExcluded(const drawing::Calq& layer, const drawing::St20& settings);

struct ScaledTarget {
    QImage* image = nullptr;
    double scale = 1;      // k
    drawing::PointF shift; // a drawing point (x, y) lands on ((x + shift.x) k, (y + shift.y) k)
};

// The point of a model point on the target, rounded to nearest.
drawing::PointI ScaledPoint(drawing::PointF p, const ScaledTarget& target);

// Renders one layer: its colouring (when it has clicks) built over `frame`
// with margin `margin` and composed, then its paths when settings [8] is "1"
// (in its own colour and round(thickness x k) wide when [4] is "1", otherwise
// as the colouring's 3-pixel black outlines), then its texts when [7] is "1".
// The colouring bitmaps are released before returning.
void RenderLayerScaled(const drawing::Calq& layer, const drawing::St20& settings,
                       const drawing::CalqClics& clicks, const drawing::RectValues& frame, int margin,
                       const ScaledTarget& target, const PatternSource* patterns);

} // namespace render
