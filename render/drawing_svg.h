#pragma once
// A drawing as SVG: each drawn layer's colouring as an embedded PNG picture,
// its visible paths as cubic paths in the layer's colour and width, its texts
// as text on paths. Shared by `vtgtool svg` and the editor's image export.

#include "drawing/layer_settings.h"
#include "drawing/model.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace render {

struct SvgSource {
    const std::vector<drawing::Calq>* layers = nullptr;
    const drawing::Arst20* settings = nullptr;  // parallel to the layers
    const drawing::FichClics* clicks = nullptr; // parallel to the layers
    int width = 0, height = 0;                  // the picture's size in drawing pixels (its view box)
    int shownWidth = 0, shownHeight = 0;        // the size it is shown at; 0: its own
    drawing::PointF shift;                      // a model point (x, y) lands on (x + shift.x, y + shift.y)
    int margin = 0;                             // the colouring margin
    // The frame a layer is coloured over (its colouring covers it plus the margin).
    std::function<drawing::RectValues(int layer)> colouringFrame;
    bool colouring = true; // false: the colourings are left out
};

// The SVG document (UTF-8); nothing when every layer is excluded.
std::optional<std::string> DrawingSvg(const SvgSource& source);

} // namespace render
