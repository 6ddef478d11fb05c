/*
 * Edits one path's entry list, where anchor k sits at entry 3k+1 between its two handles.
 * AddAnchor and CutPath both validate through segmentProblem and insert through insertAnchor.
 * insertAnchor finds the clicked curve point with SampleNear and subdivides the segment there with
 * DeCasteljau. CutPath then reuses SplitPath on an open path, or rotates a closed path's entries
 * so the new anchor becomes its start.
 */
#include "editor/core/paths/split_cut.h"

#include "editor/core/input/curve_samples.h"
#include "editor/core/paths/path_basics.h"

#include <cmath>

namespace editor::paths {

namespace {

drawing::PointF lerp(drawing::PointF p, drawing::PointF q, double t) {
    return {p.x + t * (q.x - p.x), p.y + t * (q.y - p.y)};
}

// An empty string means the segment can be edited. The screen points must match the model count
// because SampleNear reads them.
std::string segmentProblem(const drawing::Tracet& paths, int path, int segment) {
    if (!ValidPath(paths, path)) {
        return "Ce tracé n'existe pas.";
    }
    const drawing::Segm& p = paths[path];
    if (segment < 0 || segment >= AnchorCount(p) - 1 || static_cast<int>(p.screenPoints.size()) != p.n()) {
        return "Ce segment n'existe pas.";
    }
    return {};
}

// The anchor of the added point, or -1 with `failure` set.
int insertAnchor(drawing::Segm& path, int k, drawing::PointF click, const drawing::ViewTransform& view,
                 std::string& failure) {
    // The first sample within range wins, not the nearest one.
    const auto sample = SampleNear(path, k, click, view);
    if (!sample) {
        failure = "Aucun point de la courbe n'est à moins de 0,8 pixel du point cliqué.";
        return -1;
    }
    const int i = 3 * k;
    const auto& m = path.modelPoints;
    // The subdivision is computed before the insertion, because inserting shifts the entries m
    // refers to and may reallocate them.
    const Subdivision s = DeCasteljau(m[i + 1], m[i + 2], m[i + 3], m[i + 4], sample->t);
    // Worked for k = 1: P0 .. P3 are entries 4 .. 7. Three entries go in at 6, which moves old P2
    // and P3 to 9 and 10. Entries 5 .. 9 are then set to A, E, Q, F, D, so the new anchor is entry
    // 7 and the anchors sit at 4, 7, 10.
    path.modelPoints.insert(path.modelPoints.begin() + i + 3, 3, drawing::PointF{});
    path.screenPoints.insert(path.screenPoints.begin() + i + 3, 3, drawing::PointI{});
    SetEntry(path, i + 2, s.a, view);
    SetEntry(path, i + 3, s.e, view);
    SetEntry(path, i + 4, sample->at, view);
    SetEntry(path, i + 5, s.f, view);
    SetEntry(path, i + 6, s.d, view);
    // A zero slot keeps one length per segment, with the position clamped to the list's end;
    // RefreshLengths then computes the real values.
    path.segmentLengths.insert(path.segmentLengths.begin() + std::min<size_t>(k, path.segmentLengths.size()),
                               0);
    RefreshLengths(path);
    return i + 4;
}

} // namespace

EditResult SplitPath(drawing::Tracet& paths, int path, int k) {
    if (!ValidPath(paths, path)) {
        return EditResult::Failed("Ce tracé n'existe pas.");
    }
    const drawing::Segm& whole = paths[path];
    if (whole.closed == 1) {
        return EditResult::Failed("Un tracé fermé ne peut pas être scindé : découpez-le.");
    }
    const int anchors = AnchorCount(whole);
    if (anchors < 2) {
        return EditResult::Failed("Un point isolé ne peut pas être scindé.");
    }
    if (k < 0 || k >= anchors) {
        return EditResult::Failed("Ce point n'existe pas.");
    }
    // Anchor k belongs to both parts, so they still meet there.
    drawing::Segm first = SubPath(whole, 0, k);
    drawing::Segm second = SubPath(whole, k, anchors - 1);
    for (drawing::Segm* part : {&first, &second}) {
        part->text = whole.text;
        part->style = whole.style;
    }
    first.name = whole.name;
    // The name follows the position the part takes at the end, counted from one: with 4 paths it
    // is named for position 5.
    second.name = PathName(static_cast<int>(paths.size()) + 1);
    paths[path] = std::move(first);
    paths.push_back(std::move(second));
    return EditResult::Done(op::kSplit);
}

std::optional<SegmentSample> SampleNear(const drawing::Segm& path, int segment, drawing::PointF click,
                                        const drawing::ViewTransform& view) {
    // The samples are taken on the screen points and brought back to drawing pixels for the
    // distance test.
    const SegmentPoints points = ScreenSegment(path, segment);
    const auto weights = CurveSampleWeights();
    for (int k = 0; k < kCurveSampleCount; ++k) {
        const drawing::PointF s = CurveSample(weights[k], points);
        const drawing::PointF at{view.toModelX(s.x), view.toModelY(s.y)};
        if (std::hypot(at.x - click.x, at.y - click.y) < kAddPointDistance) {
            // t is the sample's index over the sample count, so sample 0 gives t = 0 and the last
            // one stays below 1.
            return SegmentSample{static_cast<double>(k) / kCurveSampleCount, at};
        }
    }
    return std::nullopt;
}

Subdivision DeCasteljau(drawing::PointF p0, drawing::PointF p1, drawing::PointF p2, drawing::PointF p3,
                        double t) {
    // Example at t = 0.5 with P0 (0,0), P1 (0,2), P2 (2,2), P3 (2,0): A (0,1), B (1,2), D (2,1), E
    // (0.5,1.5), F (1.5,1.5). The curve point itself, (1,1.5), is not returned.
    Subdivision s;
    s.a = lerp(p0, p1, t);
    const drawing::PointF b = lerp(p1, p2, t);
    s.d = lerp(p2, p3, t);
    s.e = lerp(s.a, b, t);
    s.f = lerp(b, s.d, t);
    return s;
}

EditResult AddAnchor(drawing::Tracet& paths, int path, int segment, drawing::PointF click,
                     const drawing::ViewTransform& view) {
    if (std::string problem = segmentProblem(paths, path, segment); !problem.empty()) {
        return EditResult::Failed(problem);
    }
    std::string failure;
    if (insertAnchor(paths[path], segment, click, view, failure) < 0) {
        return EditResult::Failed(failure);
    }
    return EditResult::Done(op::kAddAnchor);
}

EditResult CutPath(drawing::Tracet& paths, int path, int segment, drawing::PointF click,
                   const drawing::ViewTransform& view) {
    if (std::string problem = segmentProblem(paths, path, segment); !problem.empty()) {
        return EditResult::Failed(problem);
    }
    std::string failure;
    drawing::Segm& p = paths[path];
    if (insertAnchor(p, segment, click, view, failure) < 0) {
        return EditResult::Failed(failure);
    }
    // With segment zero-based, the new anchor's entry is 3 x segment + 4, which is 3k + 1.
    const int k = segment + 1; // the new anchor
    if (p.closed != 1) {
        SplitPath(paths, path, k);
        return EditResult::Done(op::kCutPath);
    }
    // Rotating a closed path drops entries 0 .. 2, since the closing anchor at the end repeats
    // them, and a copy of the new first three closes the path again. The count is kept: (n - 3k) +
    // (3k - 3) + 3 = n.
    const int start = 3 * k;
    std::vector<drawing::PointF> turned(p.modelPoints.begin() + start, p.modelPoints.end());
    turned.insert(turned.end(), p.modelPoints.begin() + 3, p.modelPoints.begin() + start);
    turned.insert(turned.end(), {turned[0], turned[1], turned[2]});
    p.modelPoints = std::move(turned);
    // The lengths turn by k, so segment k, which follows the new anchor, becomes the first.
    std::vector<std::int32_t> lengths(p.segmentLengths.begin() + k, p.segmentLengths.end());
    lengths.insert(lengths.end(), p.segmentLengths.begin(), p.segmentLengths.begin() + k);
    p.segmentLengths = std::move(lengths);
    // Every entry has moved, so the screen points and lengths are recomputed from the model.
    RefreshScreen(p, view);
    RefreshLengths(p);
    return EditResult::Done(op::kCutPath);
}

} // namespace editor::paths
