#pragma once
// The markers of points and handles that a drawing tool shows on the current
// layer: which points get one, how large, filled or not, and which handles
// are joined to their anchor by a line.

#include "drawing/model.h"
#include "render/display_state.h"

#include <QPainter>

#include <cstdint>
#include <optional>
#include <vector>

namespace render {

inline constexpr int kMarkerRadius = 3;
inline constexpr int kEmphasisedRadius = 5;
inline constexpr std::int32_t kLime = 0x00FF00;
inline constexpr std::int32_t kRed = 0x0000FF;

// Bounding box of a marker: (x - r, y - r) to (x + r, y + r).
struct MarkerBox {
    int left, top, right, bottom;
    bool operator==(const MarkerBox&) const = default;
};
MarkerBox MarkerBoxAt(drawing::PointI p, int radius = kMarkerRadius);

struct Marker {
    int path = -1;
    int point = -1;
    drawing::PointI centre;
    int radius = kMarkerRadius;
    std::int32_t pen = 0;
    std::optional<std::int32_t> fill;        // the background colour when not filled
    std::optional<drawing::PointI> lineFrom; // the anchor a handle is joined to
    bool operator==(const Marker&) const = default;
};

// The markers of marker mode `mode` for the current layer's paths, drawn with
// `lineColour` (the selected-layer line colour) on `backgroundColour`.
std::vector<Marker> PlanMarkers(const drawing::Tracet& paths, const DisplayState& state, int mode,
                                std::int32_t lineColour, std::int32_t backgroundColour);

// The anchor a handle at `index` belongs to: index + 1 for an incoming handle
// (index mod 3 = 0), index - 1 for an outgoing one (index mod 3 = 2).
int AnchorOfHandle(int index);

void DrawMarkers(QPainter& painter, const std::vector<Marker>& markers);

} // namespace render
