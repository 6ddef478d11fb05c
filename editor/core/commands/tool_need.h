#pragma once
// Whether a tool may be chosen: its button stays down only when the current
// layer offers what the tool works on.

#include "editor/core/commands/action_table.h"

namespace editor {

// What the current layer of the active drawing offers.
struct LayerFacts {
    int traceCount = 0;
    bool hasCuttableTrace = false;
    bool hasBackgroundImage = false;
    bool backgroundShown = false; // "Arrière-plan" ticked
};

bool ToolNeedMet(ToolNeed need, const LayerFacts& layer);

} // namespace editor
