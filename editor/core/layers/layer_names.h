#pragma once
// Layer names: unique in the drawing, and the rename of the current layer
// from the row's name editor.

#include "drawing/drawing_document.h"
#include "editor/core/layers/layer_result.h"

#include <string>

namespace editor {

// `proposed` when no layer other than `except` bears it, else the name
// followed by " (1)", " (2)" ... the first that no such layer bears.
std::string UniqueLayerName(const drawing::DrawingDocument& document, const std::string& proposed,
                            int except = -1);

// Renames the current layer to `text` (Enter or leaving the name editor). An
// empty text or a name another layer bears is ignored without a message.
LayerResult RenameCurrentLayer(drawing::DrawingDocument& document, const std::string& text);

} // namespace editor
