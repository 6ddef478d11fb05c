#pragma once
// What the current layer must offer for a tool to be chosen. The command
// table holds each tool's need; when it is not met, the tool's button pops up
// again and the tool becomes 0 (the arrow).

#include "drawing/model.h"
#include "editor/core/commands/action_table.h"

namespace editor {

// A path can be cut when it has at least one segment (a lone point cannot).
bool CanBeCut(const drawing::Segm& path);

// Whether `currentLayer` offers what `need` asks for. `currentLayer` is null
// when the drawing has no current layer: only a tool needing nothing can be
// chosen then. `backgroundShown` is the "Arrière-plan" box.
bool ToolNeedMet(ToolNeed need, const drawing::Calq* currentLayer, bool backgroundShown = false);

} // namespace editor
