/*
 * NewLayer relies on addLayer to add a layer and return its index, then fills in the settings
 * itself. DuplicateLayer and DeleteLayer go through the record functions, which keep settings and
 * clicks parallel and the current index on its layer.
 */
#include "editor/core/layers/layer_stack.h"

#include "drawing/layer_settings.h"
#include "editor/core/layers/layer_names.h"
#include "editor/core/layers/layer_records.h"

namespace editor {

LayerResult NewLayer(drawing::DrawingDocument& document, const drawing::LayerPreferences& prefs,
                     const std::string& baseName) {
    const int index = document.addLayer(prefs);
    drawing::St20& st = document.settings[index];
    // The new layer is excluded, so whatever name addLayer gave it cannot force a suffix.
    st[drawing::kName] = UniqueLayerName(document, baseName, index);
    st[drawing::kVisible] = "1";
    st[drawing::kTextsShown] = "0";
    st[drawing::kPathsShown] = "1";
    // Only the new layer's stored text changes; the others keep theirs.
    StoreSettings(document, index);
    return LayerResult::Done(kOpNewLayer);
}

LayerResult DuplicateLayer(drawing::DrawingDocument& document) {
    const int current = document.currentLayer();
    if (current < 0 || !RecordsParallel(document)) {
        return LayerResult::Nothing();
    }
    LayerRecord copy = TakeRecord(document, current);
    // Unique against every layer, the source included, so the copy of a layer named "Calque"
    // becomes "Calque (1)" unless another layer has that name.
    copy.settings[drawing::kName] = UniqueLayerName(document, copy.settings[drawing::kName]);
    // Inserted above the current index, so InsertRecord leaves the current layer where it was.
    InsertRecord(document, current + 1, std::move(copy));
    return LayerResult::Done(kOpDuplicate);
}

LayerResult DeleteLayer(drawing::DrawingDocument& document) {
    const int current = document.currentLayer();
    // A drawing is never left without layers: with one layer nothing happens.
    if (current < 0 || document.layerCount() < 2 || !RecordsParallel(document)) {
        return LayerResult::Nothing();
    }
    RemoveRecord(document, current);
    return LayerResult::Done(kOpDelete);
}

} // namespace editor
