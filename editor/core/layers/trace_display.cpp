#include "editor/core/layers/trace_display.h"

#include <algorithm>

namespace editor {

std::string TraceDisplayText(const TraceDisplay& d) {
    const auto width = [](int w) { return std::clamp(w, kLeastTraceWidth, kGreatestTraceWidth); };
    return drawing::FormatDisplayStyle({d.otherLayersColour, d.associatedLayersColour, width(d.currentWidth),
                                        width(d.otherWidth), width(d.associatedWidth)});
}

void ApplyTraceDisplay(drawing::DrawingDocument& document, const TraceDisplay& display) {
    const std::string text = TraceDisplayText(display);
    for (drawing::Calq& layer : document.doc.layers) {
        layer.s[drawing::kDisplayStyle] = text;
    }
}

} // namespace editor
