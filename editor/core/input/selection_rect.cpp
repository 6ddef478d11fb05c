/*
 * Builds the selection rectangle from two screen corners in either order, and finds what it
 * encloses. Each path's screen points at anchor entries 1, 4, 7, ... are tested against the
 * rectangle, edges included.
 */
#include "editor/core/input/selection_rect.h"

#include <algorithm>

namespace editor {

ScreenRect RectFromCorners(drawing::PointI a, drawing::PointI b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

bool Contains(const ScreenRect& rect, drawing::PointI p) {
    return p.x >= rect.left && p.x <= rect.right && p.y >= rect.top && p.y <= rect.bottom;
}

AnchorSet AnchorsInside(const drawing::Tracet& paths, const ScreenRect& rect) {
    AnchorSet found;
    for (int p = 0; p < static_cast<int>(paths.size()); ++p) {
        const auto& points = paths[p].screenPoints;
        for (int i = 1; i < static_cast<int>(points.size()); i += 3) {
            if (Contains(rect, points[i])) {
                found.insert({p, i});
            }
        }
    }
    return found;
}

std::set<int> PathsInside(const drawing::Tracet& paths, const ScreenRect& rect) {
    std::set<int> found;
    for (int p = 0; p < static_cast<int>(paths.size()); ++p) {
        const auto& points = paths[p].screenPoints;
        bool any = false, all = true;
        // The loop stops at the first anchor outside. `any` keeps a path without anchors from
        // counting as enclosed.
        for (int i = 1; i < static_cast<int>(points.size()) && all; i += 3) {
            any = true;
            all = Contains(rect, points[i]);
        }
        if (any && all) {
            found.insert(p);
        }
    }
    return found;
}

} // namespace editor
