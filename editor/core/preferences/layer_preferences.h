#pragma once
// What a new layer takes from the live preferences: its line thickness (the
// preview line's), its selected-layer line colour ("V"), its background (the
// work area's, "U") and its own line colour (the preview line's, "Z"); and,
// for a layer made when the drawing has no current layer, the display style
// from the colours of other and associated layers ("G", "F") and the
// status bar's three line widths. A drawing read from a file fills a missing
// display style with the same two colours.

#include "editor/core/preferences/preferences.h"

#include "drawing/drawing_document.h"

namespace editor {

// The status bar's line widths, in screen pixels; one below 1 counts as 1.
struct StatusLineWidths {
    int current = 1;
    int associated = 1;
    int other = 1;
};

drawing::LayerPreferences NewLayerPreferences(const Preferences& prefs, const StatusLineWidths& widths);

} // namespace editor
