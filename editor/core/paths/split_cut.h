#pragma once
// Splitting a path at an anchor, adding an anchor on a segment, and cutting
// a path at a point of one of its segments.
//
// Split of an open path at anchor k: the first part (anchors 0 .. k, the
// first k segment lengths) keeps the path's place, name, text and style;
// the second part (anchors k .. last, the lengths from k on) is appended
// as the last path, named after its position, with the same text and
// style. At k = 0 the first part is a lone point and the second the whole
// path; at the last anchor it is the other way round.
//
// Adding an anchor on segment k (P0 .. P3 = entries 3k+1 .. 3k+4): the curve
// samples of the segment are walked in order on the screen points, each
// taken back to drawing pixels; the first one closer than 0.8 to the click
// gives the new anchor Q and its parameter t. The segment is split at t by
// de Casteljau on the model points (A = P0 + t(P1 - P0), B = P1 + t(P2 - P1),
// D = P2 + t(P3 - P2), E = A + t(B - A), F = B + t(D - B)), three entries are
// inserted after 3k+2 and entries 3k+2 .. 3k+6 become A, E, Q, F, D.
//
// Cutting adds an anchor so; an open path is then split at it, a closed one
// is turned to start there: its entries become the old ones from 3(k+1) to
// the end, then 3 .. 3(k+1) - 1, then a copy of the new first three, with
// the segment lengths turned the same way.

#include "drawing/model.h"
#include "drawing/view_transform.h"
#include "editor/core/paths/path_operations.h"

#include <optional>

namespace editor::paths {

inline constexpr double kAddPointDistance = 0.8; // drawing pixels

// Splits path `path` at anchor `k` (0-based).
EditResult SplitPath(drawing::Tracet& paths, int path, int k);

struct SegmentSample {
    double t = 0;
    drawing::PointF at; // drawing pixels
};

// The first curve sample of segment `segment` (0-based) closer than 0.8
// drawing pixels to `click`.
std::optional<SegmentSample> SampleNear(const drawing::Segm& path, int segment, drawing::PointF click,
                                        const drawing::ViewTransform& view);

// The five entries de Casteljau gives for the segment P0 .. P3 at t, in
// the order they take: A, E, (the anchor), F, D.
struct Subdivision {
    drawing::PointF a, e, f, d;
};
Subdivision DeCasteljau(drawing::PointF p0, drawing::PointF p1, drawing::PointF p2, drawing::PointF p3,
                        double t);

// Adds an anchor on segment `segment` (0-based) at the clicked point.
EditResult AddAnchor(drawing::Tracet& paths, int path, int segment, drawing::PointF click,
                     const drawing::ViewTransform& view);

// Cuts path `path` at the clicked point of segment `segment` (0-based).
EditResult CutPath(drawing::Tracet& paths, int path, int segment, drawing::PointF click,
                   const drawing::ViewTransform& view);

} // namespace editor::paths
