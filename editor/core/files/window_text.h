#pragma once
// A drawing window's document to and from text: the text a window's drawing
// stands at now (what recovery files hold), and taking a drawing text into a
// window, either as its own drawing or as an addition.

#include "drawing/drawing_document.h"

#include <string>
#include <string_view>

namespace editor {

// The drawing as it stands, in its document text form: every layer with the
// points where they are now (no layer offset left to apply on reading), the
// document strings with the current layer's number in [0]. Unlike the saved
// text it is not re-centred and it exists for a drawing without any path.
std::string CurrentDrawingText(const drawing::DrawingDocument& document);

// Replaces the window's drawing by a text of CurrentDrawingText: the layers,
// document strings and current layer come back as they were written.
void RestoreCurrentDrawingText(drawing::DrawingDocument& document, std::string_view text,
                               const drawing::LayerPreferences& prefs);

// Takes a drawing file's decoded text into the window, its points placed
// about `centre` (the centre of the window's picture). As the window's own
// drawing, the layers of the window are replaced and the document strings
// taken over; as an addition, the read layers join the window's.
void TakeDrawingText(drawing::DrawingDocument& document, std::string_view text, drawing::TakeMode mode,
                     drawing::PointF centre, const drawing::LayerPreferences& prefs);

} // namespace editor
