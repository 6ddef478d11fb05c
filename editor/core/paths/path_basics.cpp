/*
 * Checks indices, reverses and renames paths, and keeps a path's screen points and segment lengths
 * in step with its model points after an edit. Screen points are written only when the path
 * already holds one per entry. Lengths are laid out along the curve only when the path has two
 * anchors or more and its screen points are in step; otherwise they are zeroed.
 */
#include "editor/core/paths/path_basics.h"

#include "render/path_texts.h"

#include <algorithm>

namespace editor::paths {

bool ValidPath(const drawing::Tracet& paths, int path) {
    return path >= 0 && path < static_cast<int>(paths.size());
}

bool ValidAnchor(const drawing::Segm& path, int entry) {
    // Anchors sit at entries 1, 4, 7 and so on, and entry + 1 < N requires the anchor's
    // after-handle to exist: with N = 7, entry 4 passes (5 < 7) and entry 7 fails (8 is not below
    // 7).
    return entry >= 1 && entry % 3 == 1 && entry + 1 < path.n();
}

void ReversePath(drawing::Segm& path) {
    std::reverse(path.modelPoints.begin(), path.modelPoints.end());
    std::reverse(path.screenPoints.begin(), path.screenPoints.end());
    std::reverse(path.segmentLengths.begin(), path.segmentLengths.end());
}

std::string PathName(int position) {
    return "Tr " + std::to_string(position);
}

void RenumberPathNames(drawing::Tracet& paths) {
    for (size_t i = 0; i < paths.size(); ++i) {
        paths[i].name = PathName(static_cast<int>(i) + 1);
    }
}

void RefreshScreen(drawing::Segm& path, const drawing::ViewTransform& view) {
    drawing::RefreshScreenPoints(path, view);
}

void SetEntry(drawing::Segm& path, int entry, drawing::PointF p, const drawing::ViewTransform& view) {
    path.modelPoints[entry] = p;
    if (static_cast<int>(path.screenPoints.size()) == path.n()) {
        path.screenPoints[entry] = view.toScreen(p);
    }
}

void RefreshLengths(drawing::Segm& path) {
    // Below six entries there is at most one anchor, so no segment. The fallback gives M = max(N /
    // 3 - 1, 0): N = 3 gives M = 0 and an empty length list. With out-of-step screen points, N = 9
    // gives M = 2 with two zero lengths.
    if (path.n() >= 6 && static_cast<int>(path.screenPoints.size()) == path.n()) {
        render::LayOutPathLengths(path);
        return;
    }
    path.m = std::max(AnchorCount(path) - 1, 0);
    path.segmentLengths.assign(static_cast<size_t>(path.m), 0);
    path.totalLength = 0;
}

int ClosedTwinEntry(const drawing::Segm& path, int entry) {
    const int n = path.n();
    if (path.closed != 1 || n < 6 || entry < 0 || entry >= n) {
        return -1;
    }
    // With N = 12, entries 0..2 map to 9..11 and entries 9..11 map back to 0..2, while entries
    // 3..8 have no twin.
    if (entry <= 2) {
        return n - 3 + entry;
    }
    if (entry >= n - 3) {
        return entry - (n - 3);
    }
    return -1;
}

std::int32_t AddLengths(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(std::int64_t{a} + b, INT32_MIN, INT32_MAX));
}

drawing::Segm SubPath(const drawing::Segm& path, int fromAnchor, int toAnchor) {
    drawing::Segm part;
    const int from = 3 * fromAnchor, to = 3 * (toAnchor + 1);
    part.modelPoints.assign(path.modelPoints.begin() + from, path.modelPoints.begin() + to);
    if (static_cast<int>(path.screenPoints.size()) == path.n()) {
        part.screenPoints.assign(path.screenPoints.begin() + from, path.screenPoints.begin() + to);
    }
    part.m = toAnchor - fromAnchor;
    const int lengths = static_cast<int>(path.segmentLengths.size());
    for (int s = fromAnchor; s < toAnchor; ++s) {
        part.segmentLengths.push_back(s < lengths ? path.segmentLengths[s] : 0);
        part.totalLength = AddLengths(part.totalLength, part.segmentLengths.back());
    }
    return part;
}

} // namespace editor::paths
