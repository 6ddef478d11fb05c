/*
 * Gathers the names of every layer but one into a set. UniqueLayerName passes that set to the
 * drawing library's MakeUniqueLayerName, and RenameCurrentLayer refuses a name found in it.
 */
#include "editor/core/layers/layer_names.h"

#include "drawing/layer_settings.h"
#include "editor/core/layers/layer_records.h"

#include <set>

namespace editor {
namespace {

// The default except of -1 matches no index, so every name is collected; duplicate names collapse
// into one entry.
std::set<std::string> namesExcept(const drawing::DrawingDocument& document, int except) {
    std::set<std::string> names;
    for (int i = 0; i < static_cast<int>(document.settings.size()); ++i) {
        if (i != except) {
            names.insert(document.settings[i][drawing::kName]);
        }
    }
    return names;
}

} // namespace

std::string UniqueLayerName(const drawing::DrawingDocument& document, const std::string& proposed,
                            int except) {
    return drawing::MakeUniqueLayerName(proposed, namesExcept(document, except));
}

LayerResult RenameCurrentLayer(drawing::DrawingDocument& document, const std::string& text) {
    const int current = document.currentLayer();
    // The current layer is excluded, so renaming it to its own name passes and still records
    // kOpRename.
    if (current < 0 || text.empty() || namesExcept(document, current).contains(text)) {
        return LayerResult::Nothing();
    }
    document.settings[current][drawing::kName] = text;
    StoreSettings(document, current);
    return LayerResult::Done(kOpRename);
}

} // namespace editor
