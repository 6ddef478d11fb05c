/*
 * Edits the anchors, handles and direction of one path in a Tracet, each edit returning an
 * EditResult with its operation or a French failure message. Points are stored in triples of
 * handle, anchor and handle, so anchors sit at indices where index % 3 == 1. Edits that look at
 * closure first bring the screen points back in step with the model points through the view. On a
 * closed path, edits also apply to the twin at the other end.
 */
#include "editor/core/paths/anchor_edits.h"

#include "editor/core/paths/path_basics.h"

#include <algorithm>

namespace editor::paths {

namespace {

constexpr const char* kNoPath = "Ce tracé n'existe pas.";
constexpr const char* kNoAnchor = "Ce point n'existe pas.";
constexpr const char* kNoHandle = "Cette poignée n'existe pas.";

// Needs at least two triples and screen points in step with the model. The path counts as closed
// when its first three screen points equal its last three, so the comparison is in screen
// coordinates.
bool closedByScreenPoints(const drawing::Segm& path) {
    const int n = path.n();
    if (n < 6 || static_cast<int>(path.screenPoints.size()) != n) {
        return false;
    }
    return std::equal(path.screenPoints.begin(), path.screenPoints.begin() + 3, path.screenPoints.end() - 3);
}

// An index with index % 3 == 0 is the handle before the anchor at index + 1; any other handle
// index follows the anchor at index - 1. So handles 3 and 5 both reset onto anchor 4's model
// point.
void resetHandleEntry(drawing::Segm& path, int handle, const drawing::ViewTransform& view) {
    const int anchor = handle % 3 == 0 ? handle + 1 : handle - 1;
    SetEntry(path, handle, path.modelPoints[anchor], view);
}

} // namespace

EditResult RemoveAnchor(drawing::Tracet& paths, int path, int c, const drawing::ViewTransform& view) {
    if (!ValidPath(paths, path)) {
        return EditResult::Failed(kNoPath);
    }
    drawing::Segm& p = paths[path];
    if (!ValidAnchor(p, c)) {
        return EditResult::Failed(kNoAnchor);
    }
    const int n = p.n();
    // A single triple leaves nothing once its anchor goes, so the whole path is deleted and later
    // paths are renumbered.
    if (n == 3) {
        DeletePath(paths, path);
        return EditResult::Done(op::kRemoveAnchor);
    }
    // closedByScreenPoints needs matching sizes, so the screen points are recomputed first.
    if (static_cast<int>(p.screenPoints.size()) != n) {
        RefreshScreen(p, view);
    }
    // Removing the first or last anchor of a closed path drops the last triple and copies the new
    // last triple over the first, so the path stays closed. With n = 9 and c = 1, points 6..8 go
    // and points 3..5 are copied over points 0..2.
    if (closedByScreenPoints(p) && (c == 1 || c == n - 2)) {
        p.modelPoints.resize(n - 3);
        p.screenPoints.resize(n - 3);
        std::copy(p.modelPoints.end() - 3, p.modelPoints.end(), p.modelPoints.begin());
        std::copy(p.screenPoints.end() - 3, p.screenPoints.end(), p.screenPoints.begin());
    } else {
        // Erases c - 1 to c + 1, the anchor with both of its handles, from model and screen points
        // alike.
        p.modelPoints.erase(p.modelPoints.begin() + c - 1, p.modelPoints.begin() + c + 2);
        p.screenPoints.erase(p.screenPoints.begin() + c - 1, p.screenPoints.begin() + c + 2);
    }
    RefreshLengths(p);
    return EditResult::Done(op::kRemoveAnchor);
}

EditResult ResetAnchor(drawing::Tracet& paths, int path, int c, const drawing::ViewTransform& view) {
    if (!ValidPath(paths, path)) {
        return EditResult::Failed(kNoPath);
    }
    drawing::Segm& p = paths[path];
    if (!ValidAnchor(p, c)) {
        return EditResult::Failed(kNoAnchor);
    }
    if (static_cast<int>(p.screenPoints.size()) != p.n()) {
        RefreshScreen(p, view);
    }
    // A negative twin index means there is no twin, and it is skipped. Otherwise both ends of a
    // closed path are reset so their triples stay equal.
    for (const int anchor : {c, ClosedTwinEntry(p, c)}) {
        if (anchor >= 0) {
            resetHandleEntry(p, anchor - 1, view);
            resetHandleEntry(p, anchor + 1, view);
        }
    }
    return EditResult::Done(op::kResetAnchor);
}

EditResult ResetHandle(drawing::Tracet& paths, int path, int c, const drawing::ViewTransform& view) {
    if (!ValidPath(paths, path)) {
        return EditResult::Failed(kNoPath);
    }
    drawing::Segm& p = paths[path];
    // An index with c % 3 == 1 is an anchor, not a handle, and is refused.
    if (c < 0 || c >= p.n() || c % 3 == 1) {
        return EditResult::Failed(kNoHandle);
    }
    if (static_cast<int>(p.screenPoints.size()) != p.n()) {
        RefreshScreen(p, view);
    }
    for (const int handle : {c, ClosedTwinEntry(p, c)}) {
        if (handle >= 0) {
            resetHandleEntry(p, handle, view);
        }
    }
    return EditResult::Done(op::kResetHandle);
}

EditResult DeletePath(drawing::Tracet& paths, int path) {
    if (!ValidPath(paths, path)) {
        return EditResult::Failed(kNoPath);
    }
    // Erasing shifts later paths down by one, which RenumberPathNames then follows.
    paths.erase(paths.begin() + path);
    RenumberPathNames(paths);
    return EditResult::Done(op::kDelete);
}

EditResult ReverseDirection(drawing::Tracet& paths, int path) {
    if (!ValidPath(paths, path)) {
        return EditResult::Failed(kNoPath);
    }
    ReversePath(paths[path]);
    return EditResult::Done(op::kReverse);
}

} // namespace editor::paths
