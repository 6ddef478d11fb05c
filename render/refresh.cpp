/*
 * Redraws the drawing window's picture: the background colour, the current layer's background
 * image stretched to its placement, the grid, then the layers. The painter is ended while DrawGrid
 * works on the image itself and begun again afterwards.
 */
#include "render/refresh.h"

#include "common/rounding.h"
#include "render/bezier_draw.h"
#include "render/layer_pass.h"
#include "render/layer_runtime.h"

#include <QPainter>

namespace render {

// At zoom 2 a width of 100.5 gives round(201.0) = 201 pixels; a height not above 0 is left to the
// caller to reject.
std::optional<ImagePlacement> BackgroundPlacement(const std::string& s5, const drawing::ViewTransform& view) {
    const drawing::RectValues r = drawing::ParseRectString(s5);
    if (r.width <= 0) {
        return std::nullopt;
    }
    return ImagePlacement{view.toScreenX(r.left), view.toScreenY(r.top),
                          common::RoundHalfEven(r.width * view.zoom),
                          common::RoundHalfEven(r.height * view.zoom)};
}

void RenderRefresh(drawing::DrawingDocument& document, const DisplayState& state, QImage& image) {
    if (image.isNull()) {
        return;
    }
    // A picture of another format is replaced at the same size; its content is lost, but it is
    // filled next anyway.
    if (image.format() != QImage::Format_RGB32) {
        image = QImage(image.size(), QImage::Format_RGB32);
    }
    image.fill(ToQColor(state.backgroundColour));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    const int current = document.currentLayer();
    if (state.showBackgroundImage && !state.backgroundHiddenForDrag && current >= 0) {
        drawing::Calq& layer = document.doc.layers[current];
        const auto placement = BackgroundPlacement(layer.s[drawing::kImagePlacement], document.view);
        if (placement && placement->height > 0) {
            const QImage& picture = LayerBackground(layer);
            if (!picture.isNull()) {
                // The painter stretches only what falls inside the window, so
                // a deep zoom costs no more than the window itself.
                painter.drawImage(QRect(placement->x, placement->y, placement->width, placement->height),
                                  picture);
            }
        }
    }
    if (state.grid.shown) {
        painter.end();
        DrawGrid(image, state.grid, document.view.zoom);
        // begin() resets the painter's settings, so antialiasing is switched off again.
        painter.begin(&image);
        painter.setRenderHint(QPainter::Antialiasing, false);
    }
    DrawLayers(painter, document, state);
}

} // namespace render
