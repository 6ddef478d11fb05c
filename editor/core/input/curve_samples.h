#pragma once
// The curve samples of a cubic Bézier segment: t = k / 10000 for
// k = 0 .. 9999, each weighted with the cubic Bernstein polynomials
// (1-t)^3, 3t(1-t)^2, 3t^2(1-t), t^3. The weights are computed once and
// shared by every drawing window; hit-testing and the path operations that
// locate a point on a segment walk the same samples.

#include "drawing/model.h"

#include <span>

namespace editor {

inline constexpr int kCurveSampleCount = 10000;

struct BernsteinWeights {
    double w0, w1, w2, w3;
};

// The shared table, in sample order.
std::span<const BernsteinWeights, kCurveSampleCount> CurveSampleWeights();

// The four control points of one segment.
struct SegmentPoints {
    drawing::PointI p0, p1, p2, p3;
};

// The sample of `weights` on the segment, in floating point.
inline drawing::PointF CurveSample(const BernsteinWeights& w, const SegmentPoints& s) {
    return {w.w0 * s.p0.x + w.w1 * s.p1.x + w.w2 * s.p2.x + w.w3 * s.p3.x,
            w.w0 * s.p0.y + w.w1 * s.p1.y + w.w2 * s.p2.y + w.w3 * s.p3.y};
}

// Segment `segment` (0-based, running from anchor `segment` to the next) of
// a path's screen points: entries 3s+1 .. 3s+4.
inline SegmentPoints ScreenSegment(const drawing::Segm& path, int segment) {
    const auto& p = path.screenPoints;
    const size_t i = 3 * static_cast<size_t>(segment) + 1;
    return {p[i], p[i + 1], p[i + 2], p[i + 3]};
}

// Number of whole segments a path's screen points hold (anchors - 1, never
// below 0, and never beyond what the points cover).
int SegmentCount(const drawing::Segm& path);

} // namespace editor
