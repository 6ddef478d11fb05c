#pragma once
// What the drawing window shows besides the document: background, grid,
// marker mode and the tool state the markers and highlights depend on.

#include "render/grid.h"

#include <QImage>

#include <cstdint>
#include <functional>
#include <set>
#include <utility>
#include <vector>

namespace render {

// The pictures of the main window's pattern list (50 x 30), by index; a null
// picture when there is none.
using PatternSource = std::function<QImage(int index)>;

// An anchor found by the automatic weld, drawn enlarged.
struct WeldMark {
    int path = -1;
    int point = -1;
    bool secondKind = false; // drawn in lime instead of the line colour
};

struct DisplayState {
    std::int32_t backgroundColour = 16777215;
    bool showBackgroundImage = false; // "Arrière-plan"
    // Left out for the drag in progress (paths or points follow the pointer
    // and "G" is not ticked).
    bool backgroundHiddenForDrag = false;
    GridSettings grid;
    int markerMode = 0;

    // Hover: the path under the mouse (-1 none), its 1-based segment, and
    // whether the whole path or that segment is highlighted.
    int hoverPath = -1;
    int hoverSegment = -1;
    bool hoverWholePath = true;

    int currentPath = -1;
    int currentPoint = -1;
    bool draggingPoint = false;
    std::set<int> selectedPaths;
    std::set<std::pair<int, int>> selectedAnchors; // (path, point index)
    std::vector<WeldMark> weldMarks;

    // Layer indices associated with the current layer (its association
    // list, or every layer when "op. sur tous les calques" is ticked).
    std::vector<int> associatedLayers;

    PatternSource patterns;
};

} // namespace render
