#pragma once
// The working set: the layers an operation acts on under the two layer
// options of the panel, "op. sur tous les calques" (every layer) and "op. sur
// calques associés" (the current layer's group). The transformations, the
// tools and the layer commands all take their layers from here.

#include "drawing/drawing_document.h"
#include "editor/core/commands/restrict.h"

#include <vector>

namespace editor {

// Ascending layer indices: every layer with `allLayers`, the current layer's
// group with `associatedLayers`, else the current layer alone (nothing
// without a current layer).
std::vector<int> WorkingLayers(const drawing::DrawingDocument& document, LayerOptions options);

// Checking one option unchecks the other; unchecking leaves the other as it is.
LayerOptions WithAllLayers(LayerOptions options, bool checked);
LayerOptions WithAssociatedLayers(LayerOptions options, bool checked);

} // namespace editor
