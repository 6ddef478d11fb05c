/*
 * Maps twelve levels to factors, steps levels within 1..12, converts between image and control
 * coordinates by truncating, and turns Ctrl-wheel deltas into level steps, keeping a notch's
 * unfinished part in pending_.
 */
#include "raster/core/zoom.h"

#include "common/rounding.h"

#include <algorithm>
#include <array>

namespace raster {
namespace {

constexpr std::array<double, 12> kFactors{0.25, 0.5, 0.75, 1, 1.5, 2, 3, 4, 6, 8, 10, 12};

} // namespace

double ZoomFactor(int level) {
    // Clamped before indexing: 0 reads as level 1, 13 as level 12.
    return kFactors[std::clamp(level, kZoomLevelMin, kZoomLevelMax) - 1];
}

int ZoomIn(int level) {
    return std::min(level + 1, kZoomLevelMax);
}

int ZoomOut(int level) {
    return std::max(level - 1, kZoomLevelMin);
}

QSize ZoomedSize(QSize image, int level) {
    const double f = ZoomFactor(level);
    return {common::Truncate(image.width() * f), common::Truncate(image.height() * f)};
}

QPoint ImagePixelAt(QPoint controlPosition, int level) {
    const double f = ZoomFactor(level);
    return {common::Truncate(controlPosition.x() / f), common::Truncate(controlPosition.y() / f)};
}

int WheelZoom::turn(int level, int delta) {
    constexpr int kNotch = 120;
    // A turn back the other way drops what was pending in the old direction.
    if ((pending_ > 0 && delta < 0) || (pending_ < 0 && delta > 0)) {
        pending_ = 0;
    }
    pending_ += delta;
    // Each whole notch is one step and its 120 units are used up even at a bound, so 1800 from
    // level 4 reaches 12 with nothing left pending.
    for (; pending_ >= kNotch; pending_ -= kNotch) {
        level = ZoomIn(level);
    }
    for (; pending_ <= -kNotch; pending_ += kNotch) {
        level = ZoomOut(level);
    }
    return level;
}

} // namespace raster
