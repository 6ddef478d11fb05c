#pragma once
// What the current layer must hold for a tool to be chosen. When it does not
// hold, the tool's button pops up again and the tool becomes 0 (the arrow).

#include "drawing/model.h"

namespace editor {

enum class ToolPrecondition {
    None,
    OnePath,      // at least one path
    TwoPaths,     // at least two paths
    CuttablePath, // at least one path that can be cut
    // a background image on the current layer, shown ("Arrière-plan" ticked)
    ShownBackgroundImage,
};

ToolPrecondition PreconditionOf(int toolCode);

// A path can be cut when it has at least one segment (a lone point cannot).
bool CanBeCut(const drawing::Segm& path);

// Whether the tool can be chosen on `currentLayer` (null when the drawing
// has no current layer: only the tools without precondition can).
bool ToolAvailable(int toolCode, const drawing::Calq* currentLayer, bool backgroundShown = false);

} // namespace editor
