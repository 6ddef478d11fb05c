#pragma once
// The mouse wheel moves the drawing, not the view: each notch moves the
// concerned traces by 10 screen pixels (times the Shift and Alt factors),
// horizontally when the pointer is near the top or bottom edge of the drawing
// area, vertically elsewhere.

namespace editor {

// Distance from the top or bottom edge within which the wheel moves sideways.
inline constexpr int kWheelEdgeBand = 100;

struct WheelMove {
    double dx = 0; // drawing pixels, positive to the right
    double dy = 0; // drawing pixels, positive downwards
};

// The signed distance of one notch: 10 × s × a / zoom with the sign of the
// wheel delta, where s and a are the drawing window's modifier factors (5 while
// Shift or Caps Lock, respectively Alt, is held, else 1); 0 for a zero delta or
// a zoom that is not positive.
double WheelDistance(int delta, int s, int a, double zoom);

// `pointerY` is the pointer's vertical position in the drawing area (the MDI
// area holding the drawing windows), 0 on its top edge; `areaHeight` is that
// area's height. The move is horizontal when pointerY < 100 or
// pointerY > areaHeight − 100 (a pointer above or below the area counts as
// near that edge).
bool WheelMovesSideways(int pointerY, int areaHeight);

WheelMove WheelStep(int delta, int s, int a, double zoom, int pointerY, int areaHeight);

} // namespace editor
