/*
 * Keeps colour clicks on their zones when layers move. ClickOrigin reads the top-left of the
 * colouring frame; FollowLayerMoves takes it again after the moves and shifts each layer's clicks,
 * through ShiftClicks, by that layer's move less the origin's shift.
 */
#include "editor/core/layers/layer_clicks.h"

#include "render/colouring.h"
#include "render/export_pipeline.h"

#include <algorithm>

namespace editor {

drawing::PointF ClickOrigin(const drawing::DrawingDocument& document) {
    const drawing::RectValues frame = render::ColouringFrameOf(document);
    return {static_cast<double>(frame.left), static_cast<double>(frame.top)};
}

void ShiftClicks(drawing::CalqClics& clicks, drawing::PointF delta) {
    for (drawing::UnClic& click : clicks) {
        // Clicks that render::ClickOutsideFrame reports stay exactly where they are.
        if (!render::ClickOutsideFrame(click)) {
            click.x += delta.x;
            click.y += delta.y;
        }
    }
}

void FollowLayerMoves(drawing::DrawingDocument& document, const std::vector<drawing::PointF>& moves,
                      drawing::PointF originBefore) {
    const drawing::PointF originAfter = ClickOrigin(document);
    // Only layers that have a click record are shifted.
    const int count = std::min(document.layerCount(), static_cast<int>(document.clicks.size()));
    for (int i = 0; i < count; ++i) {
        const drawing::PointF move = i < static_cast<int>(moves.size()) ? moves[i] : drawing::PointF{};
        ShiftClicks(document.clicks[i],
                    {move.x - (originAfter.x - originBefore.x), move.y - (originAfter.y - originBefore.y)});
    }
}

} // namespace editor
