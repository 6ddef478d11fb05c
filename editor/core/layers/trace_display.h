#pragma once
// The trace display controls of the status bar: the line widths of the
// current, associated and other layers (1 to 30 each) and the line colours of
// associated and other layers, written into every layer's display style (s7).

#include "drawing/display_style.h"
#include "drawing/drawing_document.h"

#include <cstdint>
#include <string_view>

namespace editor {

inline constexpr int kLeastTraceWidth = 1;
inline constexpr int kGreatestTraceWidth = 30;

struct TraceDisplay {
    std::int32_t otherLayersColour = 0;
    std::int32_t associatedLayersColour = 0;
    int currentWidth = 1;
    int associatedWidth = 1;
    int otherWidth = 1;
};

// The display style text of the controls: the widths kept within 1..30, the
// fields in the order the renderer and the files read them (colour of other
// layers, colour of associated layers, widths of the current, other and
// associated layers, joined by "§").
std::string TraceDisplayText(const TraceDisplay& display);

// The values a display style text holds, as the status bar shows them:
// missing or unreadable fields take the defaults, widths kept within 1..30.
TraceDisplay ReadTraceDisplay(std::string_view s7);

// Writes the text into every layer's s7; the window redraws (no undo step).
void ApplyTraceDisplay(drawing::DrawingDocument& document, const TraceDisplay& display);

} // namespace editor
