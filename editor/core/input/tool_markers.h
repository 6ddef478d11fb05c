#pragma once
// The marker mode (which points and handles the refresh shows on the current
// layer) of each tool:
// - creating points (10, 11): 13, the anchors and the last anchor's handles;
// - inflexions (12, 13): 1; 4 while an anchor is held (it is drawn filled),
//   3 while a handle is held;
// - point selection (14): 7, selected anchors filled;
// - path selection (15): 12, the anchors of selected paths filled, so the
//   selection is seen;
// - the path tools (18 .. 40): 10 once a path is chosen, else 3;
// - no tool, the moves (16, 17) and the transformation frame: 0, the plain
//   drawing.

namespace editor {

struct MarkerContext {
    bool holdingAnchor = false;
    bool holdingHandle = false;
    bool pathChosen = false;
};

int MarkerModeOf(int tool, const MarkerContext& context);

} // namespace editor
