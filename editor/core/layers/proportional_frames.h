#pragma once
// What "Positionnement proportionnel" hands to the drawing window: the frame
// of each layer of the working set (its extent grown by 2 on every side) and
// the overall frame (the union of the extents), with the overall frame's
// eight handle points. The window then restricts the actions to group 5,
// shows cursor 15 and enters its proportional positioning mode.

#include "drawing/drawing_document.h"
#include "drawing/layer_settings.h"
#include "editor/core/commands/restrict.h"

#include <array>
#include <optional>
#include <vector>

namespace editor {

inline constexpr int kProportionalGroup = 5;
inline constexpr int kProportionalCursor = 15;
inline constexpr int kLayerFrameGrowth = 2;

struct ProportionalFrames {
    std::vector<int> layers;                      // the working set, ascending
    std::vector<drawing::RectValues> layerFrames; // parallel to `layers`
    drawing::RectValues overall;
    // Corners and side midpoints in reading order: top-left, top-middle,
    // top-right, middle-left, middle-right, bottom-left, bottom-middle,
    // bottom-right (midpoints with div).
    std::array<drawing::PointI, 8> handles{};
};

// The eight handle points of a frame.
std::array<drawing::PointI, 8> FrameHandles(const drawing::RectValues& frame);

// Nothing unless one of the two layer options is checked (no undo step).
std::optional<ProportionalFrames> ProportionalPositioningFrames(const drawing::DrawingDocument& document,
                                                                LayerOptions options);

} // namespace editor
