#pragma once
// A drawing opened and saved as the editor does it: read into a window of
// 800 x 600 pixels at zoom 1, its first layer current, and written back
// through the editor's save text to a temporary file renamed over the
// output.

#include "drawing/drawing_document.h"

#include <optional>
#include <ostream>
#include <string>

namespace vtgtool {

// On failure, one line naming the file goes to `err`.
std::optional<drawing::DrawingDocument> OpenAsEditor(const std::string& path, std::ostream& err);

// Writes `document` to `outPath`; 0, or 1 with one line on `err` (`source`
// names the drawing in the message of a drawing that cannot be saved).
int SaveAsEditor(const drawing::DrawingDocument& document, const std::string& source,
                 const std::string& outPath, std::ostream& err);

} // namespace vtgtool
