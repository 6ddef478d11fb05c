/*
 * HitTest checks every path's points against their squares and returns at the first anchor; only
 * when no point is hit does it call HitCurves, which tries paths, then segments, through
 * FirstNearSample. FirstNearSample prunes twice, first by the segment's control-point box and then
 * by each block's box from the power-form Cubic, before it tests samples one by one.
 * CoincidentOpenEnd matches an open end that was hit against the ends of the other paths.
 */
#include "editor/core/input/hit_test.h"

#include "editor/core/input/curve_samples.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace editor {

namespace {

// Anchors sit at entries 1, 4, 7, ...; the entries on either side of each are its handles.
bool isAnchor(int index) {
    return index % 3 == 1;
}

// One coordinate of a segment in power form: a t^3 + b t^2 + c t + d.
struct Cubic {
    double a, b, c, d;
    Cubic(double p0, double p1, double p2, double p3)
        : a(p3 - p0 + 3 * (p1 - p2)), b(3 * (p0 - 2 * p1 + p2)), c(3 * (p1 - p0)), d(p0) {}
    double at(double t) const { return ((a * t + b) * t + c) * t + d; }
    double slope(double t) const { return (3 * a * t + 2 * b) * t + c; }

    // The range of the curve's part over [t0, t1]: the box of that part's own
    // control points (start, start + h/3 slope, end - h/3 slope, end).
    void range(double t0, double t1, double& low, double& high) const {
        // Mapped onto [0, 1], the part's derivative is (t1 - t0) times slope, so its inner control
        // points lie a third of that from each end, and the part stays inside their hull.
        const double h = (t1 - t0) / 3;
        const double q0 = at(t0), q3 = at(t1);
        const double q1 = q0 + h * slope(t0), q2 = q3 - h * slope(t1);
        low = std::min(std::min(q0, q1), std::min(q2, q3));
        high = std::max(std::max(q0, q1), std::max(q2, q3));
    }
};

// Samples per block; the table holds a whole number of blocks.
constexpr int kBlock = 100;
// Keeps every block full, so the inner loop never reads past the table.
static_assert(kCurveSampleCount % kBlock == 0);

// Each axis is tested on its own, so the accepted region is a square reaching 2 pixels each way,
// not a disc.
bool near(double sample, int pointer) {
    return std::fabs(sample - pointer) <= kCurveTolerance;
}

} // namespace

bool InPointSquare(drawing::PointI p, drawing::PointI pointer) {
    // Half-open bounds: for a point at x = 10, pointers from 7 through 12 hit, and 13 misses.
    return pointer.x >= p.x - kPointHalfSide && pointer.x < p.x + kPointHalfSide &&
           pointer.y >= p.y - kPointHalfSide && pointer.y < p.y + kPointHalfSide;
}

bool IsOpenEnd(const drawing::Segm& path, int point) {
    const int n = static_cast<int>(path.screenPoints.size());
    // The ends are entry 1 and entry n-2, the last anchor before its trailing handle; a path with
    // closed == 1 has no open ends.
    return path.closed != 1 && n >= 3 && (point == 1 || point == n - 2);
}

std::optional<int> FirstNearSample(const drawing::Segm& path, int segment, drawing::PointI pointer) {
    const SegmentPoints s = ScreenSegment(path, segment);
    const int minX = std::min(std::min(s.p0.x, s.p1.x), std::min(s.p2.x, s.p3.x));
    const int maxX = std::max(std::max(s.p0.x, s.p1.x), std::max(s.p2.x, s.p3.x));
    const int minY = std::min(std::min(s.p0.y, s.p1.y), std::min(s.p2.y, s.p3.y));
    const int maxY = std::max(std::max(s.p0.y, s.p1.y), std::max(s.p2.y, s.p3.y));
    // Every sample lies in the control points' box, so a pointer more than
    // the tolerance outside it (whole pixels) is never near one.
    if (pointer.x < minX - kCurveTolerance || pointer.x > maxX + kCurveTolerance ||
        pointer.y < minY - kCurveTolerance || pointer.y > maxY + kCurveTolerance) {
        return std::nullopt;
    }
    const Cubic cx(s.p0.x, s.p1.x, s.p2.x, s.p3.x);
    const Cubic cy(s.p0.y, s.p1.y, s.p2.y, s.p3.y);
    // The blocks' boxes are computed in another order than the samples: a
    // margin far above the rounding of either keeps the skip exact.
    const double scale = std::max({std::abs(static_cast<double>(minX)), std::abs(static_cast<double>(maxX)),
                                   std::abs(static_cast<double>(minY)), std::abs(static_cast<double>(maxY))});
    const double margin = kCurveTolerance + 1e-6 * (1 + scale);
    const auto weights = CurveSampleWeights();
    for (int first = 0; first < kCurveSampleCount; first += kBlock) {
        const double t0 = static_cast<double>(first) / kCurveSampleCount;
        // t1 is the block's own last sample, so each box covers exactly the samples that the inner
        // loop tests.
        const double t1 = static_cast<double>(first + kBlock - 1) / kCurveSampleCount;
        double low = 0, high = 0;
        cx.range(t0, t1, low, high);
        if (pointer.x < low - margin || pointer.x > high + margin) {
            continue;
        }
        cy.range(t0, t1, low, high);
        if (pointer.y < low - margin || pointer.y > high + margin) {
            continue;
        }
        for (int k = first; k < first + kBlock; ++k) {
            const drawing::PointF p = CurveSample(weights[k], s);
            if (near(p.x, pointer.x) && near(p.y, pointer.y)) {
                return k;
            }
        }
    }
    return std::nullopt;
}

std::optional<CurveHit> HitCurves(const drawing::Tracet& paths, drawing::PointI pointer) {
    for (int p = 0; p < static_cast<int>(paths.size()); ++p) {
        const int segments = SegmentCount(paths[p]);
        for (int s = 0; s < segments; ++s) {
            if (FirstNearSample(paths[p], s, pointer)) {
                // Segments are reported 1-based; the first near segment wins, in path order and
                // then segment order.
                return CurveHit{p, s + 1};
            }
        }
    }
    return std::nullopt;
}

HitResult HitTest(const drawing::Tracet& paths, drawing::PointI pointer) {
    HitResult hit;
    for (int p = 0; p < static_cast<int>(paths.size()); ++p) {
        const auto& points = paths[p].screenPoints;
        const int n = static_cast<int>(points.size());
        for (int i = 0; i < n; ++i) {
            if (!InPointSquare(points[i], pointer)) {
                continue;
            }
            if (isAnchor(i)) {
                hit.path = p;
                hit.point = i;
                hit.onAnchor = true;
                hit.openEnd = IsOpenEnd(paths[p], i);
                // An interior anchor has a whole segment on each side: with 9 entries only entry 4
                // qualifies.
                hit.interior = i >= 4 && i <= n - 5;
                return hit;
            }
            // Only the first handle is kept, and the loop goes on, so a later anchor still takes
            // its place.
            if (hit.point < 0) {
                hit.path = p;
                hit.point = i;
            }
        }
    }
    if (hit.point >= 0) {
        return hit;
    }
    if (const auto curve = HitCurves(paths, pointer)) {
        hit.curvePath = curve->path;
        hit.curveSegment = curve->segment;
    }
    return hit;
}

std::optional<EndRef> CoincidentOpenEnd(const drawing::Tracet& paths, const HitResult& hit) {
    if (!hit.onAnchor || !hit.openEnd || hit.path < 0 || hit.path >= static_cast<int>(paths.size())) {
        return std::nullopt;
    }
    const drawing::PointI at = paths[hit.path].screenPoints[hit.point];
    for (int q = 0; q < static_cast<int>(paths.size()); ++q) {
        if (q == hit.path) {
            continue;
        }
        const int n = static_cast<int>(paths[q].screenPoints.size());
        // For a path with fewer than 3 entries, IsOpenEnd fails first, so the negative or
        // out-of-range end index is never read.
        for (const int end : {1, n - 2}) {
            if (IsOpenEnd(paths[q], end) && paths[q].screenPoints[end] == at) {
                return EndRef{q, end};
            }
        }
    }
    return std::nullopt;
}

} // namespace editor
