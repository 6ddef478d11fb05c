#pragma once
// Small pieces every path operation shares: index checks, the reversal of
// a path, the renaming of a layer's paths, the refresh of screen points and
// segment lengths after an edit, and the twin entries of a closed path.

#include "drawing/model.h"
#include "drawing/view_transform.h"

#include <cstdint>
#include <string>

namespace editor::paths {

// Whether `path` is an index of `paths`.
bool ValidPath(const drawing::Tracet& paths, int path);

// Anchor k (0-based) is entry 3k + 1; a path of N entries has N / 3 anchors.
inline int AnchorEntry(int k) {
    return 3 * k + 1;
}
inline int AnchorCount(const drawing::Segm& path) {
    return path.n() / 3;
}

// Whether entry `entry` is an anchor of `path`.
bool ValidAnchor(const drawing::Segm& path, int entry);

// Points, screen points and segment lengths in reverse order: the path runs
// the other way, every anchor keeping its two handles (now swapped).
void ReversePath(drawing::Segm& path);

// Every path named "Tr " followed by its 1-based position.
void RenumberPathNames(drawing::Tracet& paths);
std::string PathName(int position);

// Recomputes the screen points of the path from its model points.
void RefreshScreen(drawing::Segm& path, const drawing::ViewTransform& view);

// Sets one entry's model point and its screen point.
void SetEntry(drawing::Segm& path, int entry, drawing::PointF p, const drawing::ViewTransform& view);

// Segment count M = anchors - 1 (0 for a lone point or an empty path), the
// segment lengths sampled along the curve on the screen points, and their
// total.
void RefreshLengths(drawing::Segm& path);

// On a closed path, the twin of entry `entry` when it belongs to the first
// or last anchor's triple (the same place in the other triple); -1 otherwise.
int ClosedTwinEntry(const drawing::Segm& path, int entry);

// a + b kept within the int range (the lengths of a hostile drawing can
// each be near its end).
std::int32_t AddLengths(std::int32_t a, std::int32_t b);

// Entries [from, to) of `path` as a new path with no name, text or style of
// its own: N = to - from, the segment lengths of the anchors it keeps.
drawing::Segm SubPath(const drawing::Segm& path, int fromAnchor, int toAnchor);

} // namespace editor::paths
