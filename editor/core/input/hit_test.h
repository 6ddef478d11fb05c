#pragma once
// What lies under the pointer on the current layer, in screen pixels.
//
// Points first: every entry of every path owns the square x-3 .. x+3,
// y-3 .. y+3 around its screen point, right and bottom edges excluded (a
// pointer 3 pixels left of a point hits it, 3 pixels right misses). The
// first anchor found ends the search; the first handle found is remembered
// while the search goes on for an anchor.
//
// Curves, when no point was hit: every segment is sampled at the shared
// curve samples; the first sample lying within 2 pixels of the pointer in
// both x and y (paths, then segments, then samples in order) gives the path
// and its 1-based segment. Segments whose control points' box, grown by 2
// pixels, misses the pointer are skipped, and inside a segment blocks of
// samples are skipped by the box of their part of the curve: the result is
// the one the full sampling gives.

#include "drawing/model.h"

#include <optional>

namespace editor {

inline constexpr int kPointHalfSide = 3;  // the squares around points
inline constexpr int kCurveTolerance = 2; // the distance of a curve sample

struct HitResult {
    // The anchor hit, else the handle remembered; -1 when none.
    int path = -1;
    int point = -1;
    bool onAnchor = false;
    bool openEnd = false;  // first or last anchor of a path that is not closed
    bool interior = false; // anchor index between 4 and N-5
    // The curve under the pointer when no point was hit; -1 / 0 when none.
    int curvePath = -1;
    int curveSegment = 0; // 1-based

    bool onPoint() const { return point >= 0; }
    bool onHandle() const { return point >= 0 && !onAnchor; }
    bool onCurve() const { return curvePath >= 0; }
    // The path under the pointer: the point's path, else the curve's.
    int anyPath() const { return point >= 0 ? path : curvePath; }
};

// Whether `pointer` lies in the square of the point at `p`.
bool InPointSquare(drawing::PointI p, drawing::PointI pointer);

HitResult HitTest(const drawing::Tracet& paths, drawing::PointI pointer);

struct CurveHit {
    int path = -1;
    int segment = 0; // 1-based
};

// The curve part of the hit test alone (no point test first).
std::optional<CurveHit> HitCurves(const drawing::Tracet& paths, drawing::PointI pointer);

// The first sample of one segment (0-based) within the tolerance of the
// pointer, as its sample index; pruned, same result as the full walk.
std::optional<int> FirstNearSample(const drawing::Segm& path, int segment, drawing::PointI pointer);

struct EndRef {
    int path = -1;
    int point = -1;
    bool operator==(const EndRef&) const = default;
};

// The open end of another path lying on the open end `hit` (same screen
// point), for the weld tool; none when `hit` is not an open end.
std::optional<EndRef> CoincidentOpenEnd(const drawing::Tracet& paths, const HitResult& hit);

// Whether entry `point` is the first or last anchor of a path that is not closed.
bool IsOpenEnd(const drawing::Segm& path, int point);

} // namespace editor
