#pragma once
// The drawing file a drawing command takes as input.

#include "render/viewer_render.h"

#include <optional>
#include <ostream>
#include <string>

namespace vtgtool {

// The drawing text of `path` (`plain`: the file holds the decoded text). On
// failure, one line naming the file and the reason goes to `err`.
std::optional<std::string> ReadDrawingText(const std::string& path, bool plain, std::ostream& err);

// Reads `path` as the viewer reads a drawing (`plain`: the file holds the
// decoded text) and gets the GUI session ready for drawing. On failure, one
// line naming the file goes to `err` and nothing is returned.
std::optional<render::ViewerDrawing> ReadDrawingInput(const std::string& path, bool plain, std::ostream& err);

} // namespace vtgtool
