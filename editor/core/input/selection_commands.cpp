/*
 * Carries out the selection commands on the display state's sets. SelectionOf and ShowSelection
 * copy paths and anchors in and out, InvertedSelection computes the complement over the layer's
 * paths, and SelectionMemory keeps two past selections. Before a remembered selection is handed
 * back, existing() checks each of its path indices and anchors against the current paths and drops
 * those that no longer fit.
 */
#include "editor/core/input/selection_commands.h"

namespace editor {
namespace {

// An anchor counts only if its path index is in range and its entry is an anchor entry strictly
// between the first and last entries, so entries 0 and n()-1 never pass.
bool validAnchor(const drawing::Tracet& paths, int path, int entry) {
    return path >= 0 && path < static_cast<int>(paths.size()) && IsAnchorEntry(entry) && entry > 0 &&
           entry < paths[path].n() - 1;
}

// The other end of a closed path when `entry` is one of its ends, else -1.
int closedTwin(const drawing::Segm& path, int entry) {
    // Only closed paths with at least six entries have ends that pair up.
    if (path.closed != 1 || path.n() < 6) {
        return -1;
    }
    // Example: with n() == 10, entry 1 pairs with entry 8 and entry 8 pairs with 1; every other
    // entry gets -1.
    if (entry == 1) {
        return path.n() - 2;
    }
    return entry == path.n() - 2 ? 1 : -1;
}

// What still exists of `selection`.
Selection existing(const drawing::Tracet& paths, const Selection& selection) {
    Selection kept;
    for (const int p : selection.paths) {
        if (p >= 0 && p < static_cast<int>(paths.size())) {
            kept.paths.insert(p);
        }
    }
    for (const auto& [p, entry] : selection.anchors) {
        if (validAnchor(paths, p, entry)) {
            kept.anchors.insert({p, entry});
        }
    }
    return kept;
}

} // namespace

Selection SelectionOf(const render::DisplayState& display) {
    return {display.selectedPaths, display.selectedAnchors};
}

void ShowSelection(render::DisplayState& display, const Selection& selection) {
    display.selectedPaths = selection.paths;
    display.selectedAnchors = selection.anchors;
}

Selection InvertedSelection(const drawing::Tracet& paths, const Selection& current) {
    Selection inverted;
    const int count = static_cast<int>(paths.size());
    // With no anchors selected, the inversion works on whole paths; once any anchor is selected,
    // the selected path indices are ignored.
    if (current.anchors.empty()) {
        for (int p = 0; p < count; ++p) {
            if (!current.paths.contains(p)) {
                inverted.paths.insert(p);
            }
        }
        return inverted;
    }
    for (int p = 0; p < count; ++p) {
        const drawing::Segm& path = paths[p];
        // Anchors sit at entries 1, 4, 7, ... below n()-1. An end of a closed path counts as
        // selected when its twin is, so both ends stay together.
        for (int entry = 1; entry < path.n() - 1; entry += 3) {
            const int twin = closedTwin(path, entry);
            const bool selected =
                current.anchors.contains({p, entry}) || (twin >= 0 && current.anchors.contains({p, twin}));
            if (!selected) {
                inverted.anchors.insert({p, entry});
            }
        }
    }
    return inverted;
}

void SelectionMemory::observe(const Selection& current) {
    // Empty selections and repeats of the latest are not recorded, so latest_ and before_ stay the
    // last two different non-empty ones.
    if (current.empty() || current == latest_) {
        return;
    }
    before_ = std::move(latest_);
    latest_ = current;
}

std::optional<Selection> SelectionMemory::reselect(const drawing::Tracet& paths,
                                                   const Selection& current) const {
    // When the current selection already is latest_, reselecting goes one step back to before_;
    // otherwise it restores latest_.
    const Selection& wanted = current == latest_ ? before_ : latest_;
    Selection kept = existing(paths, wanted);
    // Nothing is offered when every remembered path and anchor has disappeared, or when before_
    // was never filled.
    if (kept.empty()) {
        return std::nullopt;
    }
    return kept;
}

} // namespace editor
