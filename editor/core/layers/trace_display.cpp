/*
 * Converts between the trace display settings and the display-style text kept in each layer, and
 * writes that text into every layer. Reading and writing both clamp widths to 1..30. The text's
 * field order (other colour, associated colour, current, other and associated width) is not the
 * struct's field order.
 */
#include "editor/core/layers/trace_display.h"

#include "common/number_text.h"
#include "common/text_fields.h"

#include <algorithm>

namespace editor {

std::string TraceDisplayText(const TraceDisplay& d) {
    // Writing clamps too, so a setting out of range such as 0 or 45 is stored as 1 or 30.
    const auto width = [](int w) { return std::clamp(w, kLeastTraceWidth, kGreatestTraceWidth); };
    return drawing::FormatDisplayStyle({d.otherLayersColour, d.associatedLayersColour, width(d.currentWidth),
                                        width(d.otherWidth), width(d.associatedWidth)});
}

TraceDisplay ReadTraceDisplay(std::string_view s7) {
    const std::vector<std::string> fields = common::SplitFields(s7, '\xA7');
    const auto number = [&](std::size_t i, std::int32_t fallback) {
        // A field that is missing or fails to parse gets the fallback; extra fields beyond the
        // fifth are ignored.
        return i < fields.size() ? common::ParseInt32(fields[i]).value_or(fallback) : fallback;
    };
    const auto width = [&](std::size_t i) {
        // A missing width defaults to 1 before clamping, so fields 5, 3, 0 and 99 with no fifth
        // read as colours 5 and 3, current width 1, other width 30 and associated width 1.
        return std::clamp(number(i, 1), kLeastTraceWidth, kGreatestTraceWidth);
    };
    TraceDisplay d;
    d.otherLayersColour = number(0, 0);
    d.associatedLayersColour = number(1, 0);
    d.currentWidth = width(2);
    d.otherWidth = width(3);
    d.associatedWidth = width(4);
    return d;
}

void ApplyTraceDisplay(drawing::DrawingDocument& document, const TraceDisplay& display) {
    // The text is built once and the same string is copied into each layer.
    const std::string text = TraceDisplayText(display);
    for (drawing::Calq& layer : document.doc.layers) {
        layer.s[drawing::kDisplayStyle] = text;
    }
}

} // namespace editor
