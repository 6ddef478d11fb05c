#pragma once
// The point selection a state of the undo history keeps: the drawing window
// fills it from its display state when a step is registered and takes it back
// when a state is restored.

#include <set>
#include <utility>

namespace editor {

struct SelectionState {
    std::set<int> selectedPaths;
    std::set<std::pair<int, int>> selectedAnchors; // (path, point index)

    bool operator==(const SelectionState&) const = default;
};

} // namespace editor
