#pragma once
// The presses of the path tools, from the drawing window's tool state
// machine to the path operations:
//   19 (over an open end, "Réunion de deux tracés"): the first press records
//      the end, the second joins it to the end pressed;
//   21 (over an anchor of the chosen path): split there;
//   22, 25, 28, 31, 37, 40 (Ctrl over a curve): choose that path;
//   24 (over an anchor): remove it;
//   27 / 30 (over a segment): add an anchor / cut the path there;
//   32 with Shift over an open end lying on the other end of its own path:
//      close the path;
//   33 (over two coincident open ends): weld them;
//   36 / 39 (over an anchor / a handle): reset it.
// A change that renumbers the paths clears the selection; the current path
// becomes the one edited. A failed precondition changes nothing.

#include "drawing/drawing_document.h"
#include "editor/core/input/point_tools.h"
#include "render/display_state.h"

namespace editor::paths {

PathToolOutcome HandlePathToolClick(drawing::DrawingDocument& document, render::DisplayState& display,
                                    const PathToolClick& click);

// Gives `tools` the handler above on `document` and `display` (which must
// outlive it).
void InstallPathTools(PointTools& tools, drawing::DrawingDocument& document, render::DisplayState& display);

} // namespace editor::paths
