/*
 * Routes each path-tool press to one path operation on the current layer's paths and turns the
 * result into a PathToolOutcome. HandlePathToolClick switches on the tool code, checks the hit
 * against the paths, and calls the edit. On success it resets the display's selection through
 * structureChanged, and finished packs the result. The chosen path and point in the outcome carry
 * state from one press to the next, which the join and choose-path tools rely on. InstallPathTools
 * hands this dispatcher to the point tools as a closure over the document and the display.
 */
#include "editor/core/paths/path_tool_clicks.h"

#include "editor/core/input/hit_test.h"
#include "editor/core/input/tool_codes.h"
#include "editor/core/paths/anchor_edits.h"
#include "editor/core/paths/split_cut.h"
#include "editor/core/paths/weld.h"

namespace editor::paths {

namespace {

// After an edit that may renumber the paths: nothing selected, `path` current.
void structureChanged(render::DisplayState& display, int path) {
    display.selectedAnchors.clear();
    display.selectedPaths.clear();
    display.currentPath = path;
    display.currentPoint = -1;
}

// Packs the edit's operation with a true flag, whether or not the edit succeeded. chosenPath
// defaults to -1, which forgets a pending join press unless a caller passes the chosen path on, as
// the reset tools do.
PathToolOutcome finished(const EditResult& result, int chosenPath = -1) {
    PathToolOutcome out;
    out.outcome = {result.operation, true};
    out.chosenPath = chosenPath;
    return out;
}

// Whether the hit is the first or last anchor of its path; sets `end`.
bool onEnd(const drawing::Tracet& paths, const HitResult& hit, End& end) {
    // The range test comes first, so paths[hit.path] is only read for a real path; EndOfEntry then
    // decides whether hit.point is one of its ends.
    return hit.onAnchor && hit.path >= 0 && hit.path < static_cast<int>(paths.size()) &&
           EndOfEntry(paths[hit.path], hit.point, end);
}

} // namespace

PathToolOutcome HandlePathToolClick(drawing::DrawingDocument& document, render::DisplayState& display,
                                    const PathToolClick& click) {
    using namespace tool;
    // Echoes the click's chosen path and point, so a first join press recorded earlier survives
    // presses that change nothing.
    PathToolOutcome unchanged;
    unchanged.chosenPath = click.chosenPath;
    unchanged.chosenPoint = click.chosenPoint;
    const int current = document.currentLayer();
    // A negative layer index means there is no current layer, so nothing is edited.
    if (current < 0) {
        return unchanged;
    }
    drawing::Tracet& paths = document.doc.layers[current].paths;
    const drawing::ViewTransform& view = document.view;
    const HitResult& hit = click.hit;
    End end{}, otherEnd{};
    switch (click.tool) {
    case kJoinOverEnd: {
        if (!onEnd(paths, hit, end)) {
            return unchanged;
        }
        // With no valid recorded end yet, this press becomes the first of the pair, and it is
        // stored in chosenPath and chosenPoint for the next press.
        if (click.chosenPath < 0 || click.chosenPath >= static_cast<int>(paths.size()) ||
            !EndOfEntry(paths[click.chosenPath], click.chosenPoint, otherEnd)) {
            PathToolOutcome first;
            first.outcome.redraw = true;
            first.chosenPath = hit.path;
            first.chosenPoint = hit.point;
            return first;
        }
        int joined = -1;
        // joined receives the index of the resulting path. That path becomes current, since
        // joining can renumber the paths.
        const EditResult r = JoinPaths(paths, click.chosenPath, otherEnd, hit.path, end, view, &joined);
        if (r.ok()) {
            structureChanged(display, joined);
        }
        return finished(r);
    }
    case kSplitOverPoint: {
        // Anchors sit at entries 3k+1, so the entry is turned into an anchor index: entry 7 gives
        // anchor 2.
        const EditResult r = SplitPath(paths, hit.path, (hit.point - 1) / 3);
        if (r.ok()) {
            structureChanged(display, hit.path);
        }
        return finished(r);
    }
    case kSplitChoosePath:
    case kDeletePointChoosePath:
    case kAddPointChoosePath:
    case kCutChoosePath:
    case kResetPointChoosePath:
    case kResetHandleChoosePath: {
        PathToolOutcome chosen;
        chosen.outcome.redraw = true;
        // Only remembers the curve's path as chosen and current; no edit is made.
        chosen.chosenPath = hit.curvePath;
        display.currentPath = hit.curvePath;
        return chosen;
    }
    case kDeletePointOverPoint: {
        const EditResult r = RemoveAnchor(paths, hit.path, hit.point, view);
        if (r.ok()) {
            // Removing a lone point takes its path away, so the index may now be past the end; in
            // that case no path is current.
            structureChanged(display, hit.path < static_cast<int>(paths.size()) ? hit.path : -1);
        }
        return finished(r);
    }
    case kAddPointOverSegment:
    case kCutOverSegment: {
        const bool cut = click.tool == kCutOverSegment;
        // curveSegment is one-based here while the edits take a zero-based segment, hence the
        // minus one.
        const EditResult r =
            cut ? CutPath(paths, hit.curvePath, hit.curveSegment - 1, click.clickModel, view)
                : AddAnchor(paths, hit.curvePath, hit.curveSegment - 1, click.clickModel, view);
        if (r.ok()) {
            structureChanged(display, hit.curvePath);
            if (!cut) {
                // The new anchor lands at entry 3 x segment + 4 of the zero-based segment, which
                // is 3 x curveSegment + 1: curveSegment 2 puts it at entry 7.
                display.currentPoint = 3 * hit.curveSegment + 1;
            }
        }
        return finished(r);
    }
    case kWeld: {
        // Shift on an open end lying on the other end of its own path closes it.
        if (!click.modifiers.shiftHeld() || !onEnd(paths, hit, end)) {
            return unchanged;
        }
        drawing::Segm& path = paths[hit.path];
        // The entry of the opposite end of the same path.
        const int other = EndEntry(path, end == End::First ? End::Last : End::First);
        // Refused when the path is already closed, when it is a single anchor (both ends are one
        // entry), or when the two ends do not share a screen point.
        if (path.closed == 1 || other == hit.point ||
            !(path.screenPoints[other] == path.screenPoints[hit.point])) {
            return unchanged;
        }
        const EditResult r = ClosePath(path, view);
        if (r.ok()) {
            display.currentPath = hit.path;
        }
        return finished(r);
    }
    case kWeldOverEnds: {
        // other holds the open end of another path lying on the hit end, if there is one, and both
        // must be path ends for the weld.
        const auto other = CoincidentOpenEnd(paths, hit);
        if (!other || !onEnd(paths, hit, end) || !EndOfEntry(paths[other->path], other->point, otherEnd)) {
            return unchanged;
        }
        int welded = -1;
        const EditResult r = WeldPaths(paths, hit.path, end, other->path, otherEnd, &welded);
        if (r.ok()) {
            structureChanged(display, welded);
        }
        return finished(r);
    }
    case kResetPointOverPoint:
        // The reset tools keep the click's chosen path in the outcome, unlike the other edits.
        return finished(ResetAnchor(paths, hit.path, hit.point, view), click.chosenPath);
    case kResetHandleOverHandle:
        return finished(ResetHandle(paths, hit.path, hit.point, view), click.chosenPath);
    default:
        return unchanged;
    }
}

void InstallPathTools(PointTools& tools, drawing::DrawingDocument& document, render::DisplayState& display) {
    // The lambda captures both the document and the display by reference.
    tools.setPathToolHandler([&document, &display](const PathToolClick& click) {
        return HandlePathToolClick(document, display, click);
    });
}

} // namespace editor::paths
