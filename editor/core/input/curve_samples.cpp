/*
 * Builds the Bernstein weight table once, on first call, and counts a path's whole segments from
 * its screen points.
 */
#include "editor/core/input/curve_samples.h"

#include <array>

namespace editor {

std::span<const BernsteinWeights, kCurveSampleCount> CurveSampleWeights() {
    static const std::array<BernsteinWeights, kCurveSampleCount> table = [] {
        std::array<BernsteinWeights, kCurveSampleCount> t{};
        for (int k = 0; k < kCurveSampleCount; ++k) {
            const double u = static_cast<double>(k) / kCurveSampleCount;
            const double v = 1 - u;
            t[k] = {v * v * v, 3 * u * v * v, 3 * u * u * v, u * u * u};
        }
        return t;
    }();
    return table;
}

int SegmentCount(const drawing::Segm& path) {
    const int n = static_cast<int>(path.screenPoints.size());
    // Three entries per anchor: 9 points give (9-3)/3 = 2 segments, the last on entries 4..7;
    // under 6 points, none.
    return n >= 6 ? (n - 3) / 3 : 0;
}

} // namespace editor
