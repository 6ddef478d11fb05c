#pragma once
// Small drawings and fixture texts shared by the drawing tests.

#include "drawing/drawing_document.h"

#include <string>
#include <string_view>
#include <vector>

namespace drawing::testing {

// Fixture texts are written with ASCII stand-ins for the separators:
// "|" for "¤", "~" for "µ", "^" for "£" and "`" for "§".
std::string Fixture(std::string_view readable);
// The reverse, for readable failure messages and exact comparisons.
std::string Readable(std::string_view text);

// A path through the given anchors, each handle on its anchor, with screen
// points through `view` and segment lengths of 10.
Segm MakePath(const std::vector<PointF>& anchors, const ViewTransform& view);

// A window document of two layers: the first with a triangle carrying a text
// and a lone point, the second with a line, and one colour click.
DrawingDocument SampleDocument(const ViewTransform& view);

} // namespace drawing::testing
