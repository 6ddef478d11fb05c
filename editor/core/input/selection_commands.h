#pragma once
// The selection commands of the main window on the current layer:
// "Inverser la sélection" and "Resélectionner".
//
// Inverting: when anchors are selected, every anchor of the layer that was
// not selected becomes selected and the others are no longer (the first and
// last anchors of a closed path are one point: both or neither); otherwise
// the paths that were not selected become the selection.
//
// Reselecting restores the selection before the current one. The window
// shows the memory every selection it makes (SelectionMemory::observe) and
// the memory keeps the last two different ones that were not empty: the
// latest when the current selection differs from it (it was lost or
// changed by a click), else the one before. Paths and anchors that no
// longer exist are left out.

#include "drawing/model.h"
#include "editor/core/input/point_moves.h"
#include "render/display_state.h"

#include <optional>
#include <set>

namespace editor {

struct Selection {
    std::set<int> paths;
    AnchorSet anchors;
    bool empty() const { return paths.empty() && anchors.empty(); }
    bool operator==(const Selection&) const = default;
};

Selection SelectionOf(const render::DisplayState& display);
void ShowSelection(render::DisplayState& display, const Selection& selection);

Selection InvertedSelection(const drawing::Tracet& paths, const Selection& current);

class SelectionMemory {
public:
    void observe(const Selection& current);
    // The selection "Resélectionner" restores; nothing when none is kept.
    std::optional<Selection> reselect(const drawing::Tracet& paths, const Selection& current) const;

private:
    Selection latest_, before_;
};

} // namespace editor
