/*
 * Reflects paths across a horizontal or vertical line. It either extends one path with its own
 * mirror image or appends mirrored copies of the selected paths. MirrorCopies takes its mirror
 * line from DrawnFrame, the bounding box of the drawn curves. DrawnFrame uses cubicRange to find
 * each segment's extremes on the curve rather than at its control points.
 */
#include "editor/core/paths/symmetry.h"

#include "editor/core/paths/path_basics.h"

#include <algorithm>
#include <cmath>

namespace editor::paths {

namespace {

// Reflects about a line: with about = 10, y = 4 becomes 16. The Horizontal axis flips y, the other
// flips x.
drawing::PointF mirrored(drawing::PointF p, Axis axis, double about) {
    return axis == Axis::Horizontal ? drawing::PointF{p.x, 2 * about - p.y}
                                    : drawing::PointF{2 * about - p.x, p.y};
}

// The extremes of one coordinate of the cubic p0 .. p3 over [0, 1].
void cubicRange(double p0, double p1, double p2, double p3, double& low, double& high) {
    // low and high accumulate across calls. The end points are taken first, so only inner extremes
    // remain to be found.
    low = std::min(low, std::min(p0, p3));
    high = std::max(high, std::max(p0, p3));
    // The derivative, divided by 3: a t^2 + b t + c.
    const double a = -p0 + 3 * p1 - 3 * p2 + p3;
    const double b = 2 * (p0 - 2 * p1 + p2);
    const double c = p1 - p0;
    const auto at = [&](double t) {
        const double u = 1 - t;
        return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
    };
    const auto consider = [&](double t) {
        // Roots outside (0, 1) lie off the segment, and the ends are already counted.
        if (t > 0 && t < 1) {
            const double v = at(t);
            low = std::min(low, v);
            high = std::max(high, v);
        }
    };
    // A near-zero a leaves a linear derivative with the single root -c/b; if b is also near zero,
    // there is no turning point.
    if (std::fabs(a) < 1e-12) {
        if (std::fabs(b) > 1e-12) {
            consider(-c / b);
        }
        return;
    }
    const double disc = b * b - 4 * a * c;
    if (disc < 0) {
        return;
    }
    const double root = std::sqrt(disc);
    consider((-b + root) / (2 * a));
    consider((-b - root) / (2 * a));
}

} // namespace

Frame DrawnFrame(const drawing::Tracet& paths, const std::set<int>& which) {
    Frame f;
    // The first point seeds all four sides and clears empty.
    const auto include = [&](drawing::PointF p) {
        if (f.empty) {
            f = {p.x, p.y, p.x, p.y, false};
        }
        f.left = std::min(f.left, p.x);
        f.right = std::max(f.right, p.x);
        f.top = std::min(f.top, p.y);
        f.bottom = std::max(f.bottom, p.y);
    };
    for (const int index : which) {
        if (!ValidPath(paths, index)) {
            continue;
        }
        const auto& m = paths[index].modelPoints;
        const int n = static_cast<int>(m.size());
        if (n < 3) {
            continue;
        }
        include(m[1]);
        // Segments run from anchor i to anchor i+3, with handles at i+1 and i+2, up to the last
        // anchor at n-2. Handles widen the frame only where the curve reaches them.
        for (int i = 1; i + 3 <= n - 2; i += 3) {
            include(m[i + 3]);
            cubicRange(m[i].x, m[i + 1].x, m[i + 2].x, m[i + 3].x, f.left, f.right);
            cubicRange(m[i].y, m[i + 1].y, m[i + 2].y, m[i + 3].y, f.top, f.bottom);
        }
    }
    return f;
}

EditResult MirrorJoined(drawing::Tracet& paths, int path, Axis axis, const drawing::ViewTransform& view) {
    if (!ValidPath(paths, path) || paths[path].n() < 3) {
        return EditResult::Failed("Ce tracé n'existe pas.");
    }
    drawing::Segm& p = paths[path];
    const int n = p.n();
    // The last anchor, at n-2, is the mirror point, so the image starts there and the path stays
    // joined.
    const drawing::PointF last = p.modelPoints[n - 2];
    const double about = axis == Axis::Horizontal ? last.y : last.x;
    // Example n = 6 (anchors at 1 and 4): the size becomes 9, and entries 5 .. 8 mirror 3 .. 0,
    // giving anchors at 1, 4 and 7. Entry 5, the last anchor's outgoing handle, is replaced by the
    // mirror of its incoming one.
    p.modelPoints.resize(2 * n - 3);
    for (int j = 1; j <= n - 2; ++j) {
        p.modelPoints[n - 2 + j] = mirrored(p.modelPoints[n - 2 - j], axis, about);
    }
    RefreshScreen(p, view);
    RefreshLengths(p);
    return EditResult::Done(axis == Axis::Horizontal ? op::kMirrorJoinedH : op::kMirrorJoinedV);
}

EditResult MirrorCopies(drawing::Tracet& paths, const std::set<int>& selected, Axis axis,
                        const drawing::ViewTransform& view) {
    const Frame frame = DrawnFrame(paths, selected);
    if (frame.empty) {
        return EditResult::Failed("Aucun tracé n'est sélectionné.");
    }
    // The line is the frame's bottom or right edge, so the copies sit next to the originals,
    // touching that edge.
    const double about = axis == Axis::Horizontal ? frame.bottom : frame.right;
    // Copies are built first and appended afterwards, so the loop over selected indices never
    // meets a copy and each copy is named after its own new position.
    std::vector<drawing::Segm> copies;
    for (const int index : selected) {
        if (!ValidPath(paths, index) || paths[index].n() < 3) {
            continue;
        }
        const drawing::Segm& source = paths[index];
        drawing::Segm copy;
        copy.text = source.text;
        copy.style = source.style;
        copy.closed = source.closed;
        copy.m = source.m;
        copy.totalLength = source.totalLength;
        // The lengths are carried over from the source, not recomputed.
        copy.segmentLengths = source.segmentLengths;
        for (const drawing::PointF& q : source.modelPoints) {
            copy.modelPoints.push_back(mirrored(q, axis, about));
        }
        RefreshScreen(copy, view);
        copies.push_back(std::move(copy));
    }
    for (drawing::Segm& copy : copies) {
        copy.name = PathName(static_cast<int>(paths.size()) + 1);
        paths.push_back(std::move(copy));
    }
    return EditResult::Done(axis == Axis::Horizontal ? op::kMirrorCopyH : op::kMirrorCopyV);
}

} // namespace editor::paths
