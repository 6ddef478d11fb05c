#include "editor/core/commands/wheel_step.h"

namespace editor {

double WheelDistance(int delta, int s, int a, double zoom) {
    // The negated comparison also rejects a NaN zoom, which a test of zoom <= 0 would let through.
    if (delta == 0 || !(zoom > 0)) {
        return 0;
    }
    // With s = 5, a = 1 and zoom 2, one notch moves 10 × 5 / 2 = 25 drawing pixels, whatever the
    // size of the delta.
    const double step = 10.0 * s * a / zoom;
    return delta > 0 ? step : -step;
}

bool WheelMovesSideways(int pointerY, int areaHeight) {
    return pointerY < kWheelEdgeBand || pointerY > areaHeight - kWheelEdgeBand;
}

WheelMove WheelStep(int delta, int s, int a, double zoom, int pointerY, int areaHeight) {
    const double distance = WheelDistance(delta, s, a, zoom);
    if (WheelMovesSideways(pointerY, areaHeight)) {
        return {distance, 0};
    }
    return {0, distance};
}

} // namespace editor
