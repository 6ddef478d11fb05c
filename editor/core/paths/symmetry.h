#pragma once
// The symmetries of paths.
//
// Joined ("Symétrie jointive"): the path, of N entries with last anchor L =
// entry N - 2, continues from L with its own mirror image traversed
// backwards: it grows to 2N - 3 entries and 2M segments, entry N - 2 + j
// being the mirror of entry N - 2 - j (j = 1 .. N - 2) about the horizontal
// line through L (y' = 2 L.y - y) or the vertical one (x' = 2 L.x - x). L's
// outgoing handle mirrors its incoming one, so the join is smooth.
//
// Separate ("Symétrie non jointive"): each selected path, in index order,
// gets a mirrored copy appended to the layer, named after its position,
// with the same text, style, N, closed flag, total length and segment
// lengths: about the bottom edge B of the selected paths' drawn frame for
// the horizontal axis (y' = 2B - y, the copies lie below, touching), about
// its right edge R for the vertical one (x' = 2R - x).

#include "drawing/model.h"
#include "drawing/view_transform.h"
#include "editor/core/paths/path_operations.h"

#include <set>

namespace editor::paths {

enum class Axis { Horizontal, Vertical };

EditResult MirrorJoined(drawing::Tracet& paths, int path, Axis axis, const drawing::ViewTransform& view);

EditResult MirrorCopies(drawing::Tracet& paths, const std::set<int>& selected, Axis axis,
                        const drawing::ViewTransform& view);

// The frame of the paths as drawn, in drawing pixels: the exact bounds of
// their Bézier chains (entries 1 .. N - 2; a lone point is its anchor).
struct Frame {
    double left = 0, top = 0, right = 0, bottom = 0;
    bool empty = true;
};
Frame DrawnFrame(const drawing::Tracet& paths, const std::set<int>& which);

} // namespace editor::paths
