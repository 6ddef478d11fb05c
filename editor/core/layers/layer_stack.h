#pragma once
// Adding and removing layers: "Nouveau calque", "Dupliquer le calque
// sélectionné", "Supprimer le calque".

#include "drawing/drawing_document.h"
#include "editor/core/layers/layer_result.h"

#include <string>

namespace editor {

// Appends a layer on top named `baseName` (entry 409, "Calque") made unique,
// a group of its own, visible, texts hidden, traces shown; it becomes current.
LayerResult NewLayer(drawing::DrawingDocument& document, const drawing::LayerPreferences& prefs,
                     const std::string& baseName);

// Inserts a copy of the current layer (paths, settings, clicks) just above
// it, its name made unique, in a group of its own. The current layer stays.
LayerResult DuplicateLayer(drawing::DrawingDocument& document);

// Deletes the current layer with its settings and clicks; the current index
// moves down one when it was at or above it. Nothing with a single layer.
LayerResult DeleteLayer(drawing::DrawingDocument& document);

} // namespace editor
