/*
 * Turns the chosen tool, the modifier keys and the hit under the pointer into the tool variant
 * that the pointer acts as, and tells when the start of the path being created can close it. Point
 * tools switch with Ctrl and Alt. Path tools take an over-target variant with no modifier held,
 * and a path-choosing variant with Ctrl alone over a curve.
 */
#include "editor/core/input/hover_table.h"

#include "editor/core/input/tool_codes.h"

namespace editor {

namespace {

// The variant of a path tool: `overTarget` without modifiers, `choosePath`
// with Ctrl over a curve.
int pathToolVariant(const HoverInput& in, bool none, bool ctrl, bool overTarget, int targetTool,
                    int choosePathTool) {
    if (none && overTarget) {
        return targetTool;
    }
    if (ctrl && in.hit.onCurve()) {
        return choosePathTool;
    }
    return in.baseTool;
}

} // namespace

int EffectiveTool(const HoverInput& in) {
    using namespace tool;
    const bool ctrl = in.modifiers.ctrlHeld();
    const bool alt = in.modifiers.altHeld();
    const bool none = !ctrl && !alt;
    const bool ctrlOnly = ctrl && !alt;
    const HitResult& hit = in.hit;
    switch (in.baseTool) {
    case kCreatePoint:
    case kSymmetricInflexion:
    case kAsymmetricInflexion:
    case kSelectPoints:
        // Ctrl alone gives symmetric inflexion over any point, anchor or handle, and point
        // selection elsewhere.
        if (ctrlOnly) {
            return hit.onPoint() ? kSymmetricInflexion : kSelectPoints;
        }
        // Ctrl+Alt: anchors select points, handles keep the base tool, and empty space selects
        // whole paths.
        if (ctrl && alt) {
            if (hit.onAnchor) {
                return kSelectPoints;
            }
            return hit.onPoint() ? in.baseTool : kSelectPaths;
        }
        if (alt) {
            return hit.onHandle() ? kAsymmetricInflexion : in.baseTool;
        }
        // With no modifier held, only point creation changes, to closing the path when its start
        // is closable.
        return in.baseTool == kCreatePoint && in.overClosableStart ? kClosePath : in.baseTool;
    case kJoin:
        // Joining needs no modifier and an open end on a path other than the chosen one.
        return none && hit.onAnchor && hit.openEnd && hit.path != in.chosenPath ? kJoinOverEnd : kJoin;
    case kSplit:
        return pathToolVariant(in, none, ctrlOnly,
                               hit.onAnchor && in.chosenPath >= 0 && hit.path == in.chosenPath,
                               kSplitOverPoint, kSplitChoosePath);
    case kDeletePoint:
        return pathToolVariant(in, none, ctrlOnly, hit.onAnchor, kDeletePointOverPoint,
                               kDeletePointChoosePath);
    case kAddPoint:
        return pathToolVariant(in, none, ctrlOnly, hit.onCurve(), kAddPointOverSegment, kAddPointChoosePath);
    case kCut:
        return pathToolVariant(in, none, ctrlOnly, hit.onCurve(), kCutOverSegment, kCutChoosePath);
    case kWeld:
        return none && in.overCoincidentEnds ? kWeldOverEnds : kWeld;
    case kResetPoint:
        return pathToolVariant(in, none, ctrlOnly, hit.onAnchor, kResetPointOverPoint, kResetPointChoosePath);
    case kResetHandle:
        return pathToolVariant(in, none, ctrlOnly, hit.onHandle(), kResetHandleOverHandle,
                               kResetHandleChoosePath);
    default:
        return in.baseTool;
    }
}

bool ClosableStartUnder(const drawing::Tracet& paths, int pathUnderCreation, const HitResult& hit) {
    if (pathUnderCreation < 0 || pathUnderCreation >= static_cast<int>(paths.size())) {
        return false;
    }
    const drawing::Segm& path = paths[pathUnderCreation];
    // Closing needs the first anchor (entry 1) of the open path under creation, and path.n() of at
    // least 6.
    return hit.onAnchor && hit.path == pathUnderCreation && hit.point == 1 && path.closed != 1 &&
           path.n() >= 6;
}

} // namespace editor
