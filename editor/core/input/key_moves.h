#pragma once
// The arrow keys move the selected points or paths by s drawing pixels,
// s = (5 if Shift else 1) x (5 if Ctrl else 1) / z: the modifier states are
// those factors already.

#include "drawing/model.h"
#include "editor/core/input/modifiers.h"

namespace editor {

enum class ArrowKey { Left, Right, Up, Down };

// The step in drawing pixels (0 when z is 0).
double ArrowStep(const Modifiers& modifiers, double zoom);

// The offset one press of `key` moves by (x to the right, y downwards).
drawing::PointF ArrowOffset(ArrowKey key, const Modifiers& modifiers, double zoom);

} // namespace editor
