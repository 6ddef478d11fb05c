/*
 * Converts a screen point to drawing pixels relative to the view centre: offset, unzoomed, then
 * rounded half to even.
 */
#include "editor/core/input/coordinate_text.h"

#include "common/rounding.h"

namespace editor {

std::string CoordinateText(drawing::PointI screen, const drawing::ViewTransform& view) {
    const int x = common::RoundHalfEven(view.unzoom(screen.x - view.cx));
    const int y = common::RoundHalfEven(view.unzoom(screen.y - view.cy));
    return std::to_string(x) + " - " + std::to_string(y);
}

} // namespace editor
