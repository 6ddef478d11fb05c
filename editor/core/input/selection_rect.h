#pragma once
// The red selection rectangle of the point and path selection tools, drawn
// from the click to the pointer, and what it selects:
// - points: every anchor whose screen point lies inside the rectangle, its
//   edges included;
// - paths: every path with at least one anchor whose anchors all lie inside
//   (enclosed, not merely touched).
// Without Shift the rectangle's finds replace the selection; with Shift they
// are added to it.

#include "drawing/model.h"
#include "editor/core/input/point_moves.h"

#include <set>

namespace editor {

// A screen rectangle, edges included (left <= right, top <= bottom).
struct ScreenRect {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool operator==(const ScreenRect&) const = default;
};

ScreenRect RectFromCorners(drawing::PointI a, drawing::PointI b);
bool Contains(const ScreenRect& rect, drawing::PointI p);

AnchorSet AnchorsInside(const drawing::Tracet& paths, const ScreenRect& rect);
std::set<int> PathsInside(const drawing::Tracet& paths, const ScreenRect& rect);

// The selection after a rectangle found `found`: added with Shift, else replacing.
template <typename Set> void CombineSelection(Set& selection, const Set& found, bool shiftHeld) {
    if (!shiftHeld) {
        selection.clear();
    }
    selection.insert(found.begin(), found.end());
}

} // namespace editor
