#pragma once
// The viewer's rendering of a drawing file's first line: the layers read
// with the point shift of settings 5, 9 and 10, the margin, the canvas sized
// from settings 10 of the first layer, the layers rendered at factor k with
// the origin moved by (+m, +m), cropped and reduced; and the bordered
// display image with its fit in the view.

#include "drawing/model.h"
#include "render/display_state.h"
#include "render/export_pipeline.h"

#include <optional>
#include <string>
#include <string_view>

namespace render {

struct ViewerDrawing {
    std::vector<drawing::Calq> layers;
    drawing::Arst20 settings;  // parallel to the layers
    drawing::FichClics clicks; // parallel to the layers
    std::string trailer;       // the text after "#", "0" when absent
};

// The shift of every point of a layer: (-c5 - (c9 - c10), -d5 - (d9 - d10)),
// cn and dn being the third and fourth numbers of settings n.
drawing::PointF ViewerShift(const drawing::St20& settings);

// Reads a decoded first line. Nothing when it is empty or a number fails to
// convert (the drawing is then not available).
std::optional<ViewerDrawing> ReadViewerDrawing(std::string_view firstLine);

// m: the greatest line thickness, at least 25, at least half the greatest
// measured text height of any path (integer division).
int ViewerMargin(const ViewerDrawing& drawing);

// The drawing size W x H: settings 10 of the first layer, or settings 5 when
// 10 holds no frame (a drawing saved without colouring frames).
QSize ViewerDrawingSize(const ViewerDrawing& drawing);

// Renders at factor k: nothing when no layer is left to draw. The canvas
// takes its size from settings 10 of the first layer, or from settings 5
// when 10 holds no frame. When the canvas or a layer's colouring bitmaps at
// k would exceed `budget`, the largest factor that fits is used; refused as
// too large when even factor 1 does not fit.
RenderOutcome ViewerRender(const ViewerDrawing& drawing, int factor, const PatternSource* patterns = nullptr,
                           const common::PixelBudget& budget = {});

// D: F with a white border of 10 pixels on every side.
inline constexpr int kDisplayBorder = 10;
QImage DisplayImage(const QImage& rendered);

} // namespace render
