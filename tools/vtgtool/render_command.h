#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace vtgtool {

// vtgtool render [--blur F] [--format bmp|jpg|gif|png] [--quality Q] [--plain] IN OUT:
// the viewer's rendering of a drawing, without its display border, written as an image.
int RenderCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace vtgtool
