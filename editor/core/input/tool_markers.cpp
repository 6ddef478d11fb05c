/*
 * Maps a tool code and what the pointer holds to the marker mode the refresh draws on the current
 * layer; every code not listed here gets 0.
 */
#include "editor/core/input/tool_markers.h"

#include "editor/core/input/tool_codes.h"

namespace editor {

int MarkerModeOf(int t, const MarkerContext& context) {
    using namespace tool;
    switch (t) {
    case kCreatePoint:
    case kClosePath:
        return 13;
    case kSymmetricInflexion:
    case kAsymmetricInflexion:
        // A held anchor wins over a held handle when both flags are set.
        if (context.holdingAnchor) {
            return 4;
        }
        return context.holdingHandle ? 3 : 1;
    case kSelectPoints:
        return 7;
    case kSelectPaths:
        return 12;
    default:
        // Every code from kJoin to kResetHandleChoosePath, both ends included, shares this one
        // rule.
        if (t >= kJoin && t <= kResetHandleChoosePath) {
            return context.pathChosen ? 10 : 3;
        }
        return 0;
    }
}

} // namespace editor
