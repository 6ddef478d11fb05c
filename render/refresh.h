#pragma once
// The refresh of the drawing window: the whole picture redrawn into an
// off-screen bitmap, in the order background colour, the current layer's
// background image, grid, layers (normal or with markers).

#include "drawing/drawing_document.h"
#include "render/display_state.h"

#include <QImage>

namespace render {

// Placement of a background image on screen: its size round(w * z) by
// round(h * z) at the screen position of (left, top).
struct ImagePlacement {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const ImagePlacement&) const = default;
};
// Nothing to draw when the placement's width is not above 0.
std::optional<ImagePlacement> BackgroundPlacement(const std::string& s5, const drawing::ViewTransform& view);

// Redraws `image` (kept at its size; an RGB32 picture is made when it is
// null or of another format) from the document. Texts are laid out and
// their measured heights stored in the styles.
void RenderRefresh(drawing::DrawingDocument& document, const DisplayState& state, QImage& image);

} // namespace render
