/*
 * Turns one arrow key press into an offset in drawing pixels: the modifier factors are multiplied
 * together and divided by the zoom.
 */
#include "editor/core/input/key_moves.h"

namespace editor {

double ArrowStep(const Modifiers& modifiers, double zoom) {
    // Example: Shift and Ctrl held at zoom 2 give 5 × 5 / 2 = 12.5.
    return zoom == 0 ? 0 : static_cast<double>(modifiers.shift) * modifiers.ctrl / zoom;
}

drawing::PointF ArrowOffset(ArrowKey key, const Modifiers& modifiers, double zoom) {
    const double s = ArrowStep(modifiers, zoom);
    switch (key) {
    case ArrowKey::Left:
        return {-s, 0};
    case ArrowKey::Right:
        return {s, 0};
    case ArrowKey::Up:
        return {0, -s};
    case ArrowKey::Down:
        return {0, s};
    }
    return {};
}

} // namespace editor
