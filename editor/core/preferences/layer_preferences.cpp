/*
 * Builds a new layer's preferences from the live settings and the status bar's line widths.
 */
#include "editor/core/preferences/layer_preferences.h"

#include <algorithm>

namespace editor {

// The line thickness is the preview list's item, not its stored index.
drawing::LayerPreferences NewLayerPreferences(const Preferences& prefs, const StatusLineWidths& widths) {
    drawing::LayerPreferences layer;
    layer.previewThickness = prefs.previewThickness();
    layer.selectedLineColour = prefs.currentColour;
    layer.backgroundColour = prefs.workAreaColour;
    layer.previewLineColour = prefs.previewColour;
    layer.style = {prefs.otherColour, prefs.associatedColour};
    // Widths of 0 or below are raised to 1.
    layer.currentWidth = std::max(widths.current, 1);
    layer.associatedWidth = std::max(widths.associated, 1);
    layer.otherWidth = std::max(widths.other, 1);
    return layer;
}

} // namespace editor
