#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace vtgtool {

// vtgtool svg [--no-colouring] [--plain] IN OUT: the drawing as SVG, in the
// viewer's coordinates (the drawing plus its margin on every side): each
// drawn layer's colouring as an embedded picture, its visible paths as cubic
// paths in the layer's colour and width, its texts as text on paths.
int SvgCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace vtgtool
