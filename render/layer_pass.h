#pragma once
// The layer passes of the drawing window: every visible layer's paths in the
// style that fits its role (current, associated, other), the highlights of
// the hovered path or segment, texts along paths, and the markers of the
// current tool on the current layer.

#include "drawing/drawing_document.h"
#include "render/display_state.h"

#include <QPainter>

#include <cstdint>

namespace render {

struct LineStyle {
    std::int32_t colour = 0;
    int width = 1;
    bool operator==(const LineStyle&) const = default;
};

enum class LayerRole { Current, Associated, Other };

LayerRole RoleOf(const drawing::DrawingDocument& document, int layer, const DisplayState& state);

// The working style of a layer from the current layer's display style s7.
LineStyle WorkingStyle(const drawing::DrawingDocument& document, int layer, const DisplayState& state);

// Lime, or red when the line itself is lime.
std::int32_t HighlightColour(std::int32_t lineColour);

// Draws every layer: with marker mode 0 the normal pass, otherwise the pass
// with markers. Texts are laid out and their heights stored in the styles.
void DrawLayers(QPainter& painter, drawing::DrawingDocument& document, const DisplayState& state);

} // namespace render
