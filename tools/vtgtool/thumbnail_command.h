#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace vtgtool {

// vtgtool thumbnail IN OUT SIZE: a PNG preview of a drawing at most SIZE x SIZE,
// the viewer's rendering with its colourings; what the desktop's thumbnailer runs.
int ThumbnailCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace vtgtool
