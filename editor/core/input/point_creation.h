#pragma once
// "Créer un point": a path is started empty (N = 0, M = -1) and every click
// appends one anchor triple, the anchor and both handles on the clicked
// point, so each new segment starts straight. Closing adds a last triple on
// the first anchor and marks the path closed.

#include "drawing/model.h"
#include "drawing/view_transform.h"

namespace editor {

// Appends an empty path named "Tr " followed by its 1-based position; returns its index.
int StartPath(drawing::Tracet& paths);

// Shift alignment of `click` with `previous`, (dx, dy) being the click minus
// the previous anchor: when ||dx| - |dy|| < max(|dx|, |dy|) / 3 the point goes
// on the 45° diagonal (|dy| made equal to |dx|, signs kept); otherwise on the
// horizontal when |dx| >= |dy|, else on the vertical.
drawing::PointF AlignedWithShift(drawing::PointF previous, drawing::PointF click);

// Where a click at `click` (drawing pixels) puts the next anchor: aligned
// with the last anchor when Shift is held and the new anchor is at least the
// path's second, else the click itself.
drawing::PointF NextAnchorPosition(const drawing::Segm& path, drawing::PointF click, bool shiftHeld);

// Appends one anchor triple at `at`: N += 3, M += 1, and one more segment
// length (the straight new segment's length in screen pixels).
void AppendAnchor(drawing::Segm& path, drawing::PointF at, const drawing::ViewTransform& view);

// Closes a path under creation: a last triple copying the first (so the two
// ends coincide, handles included), one more segment, closed flag set.
// Nothing happens to a path without anchors.
void ClosePathUnderCreation(drawing::Segm& path, const drawing::ViewTransform& view);

} // namespace editor
