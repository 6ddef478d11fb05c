#pragma once
// Small drawings for the transformation tests, shown through the identity
// view (screen points equal the model points).

#include "drawing/drawing_document.h"

#include <vector>

namespace editor::testing {

inline constexpr drawing::ViewTransform kIdentity{1, 0, 0};

// A path whose entries are exactly `entries` (handles given, N = entries).
drawing::Segm PathOfEntries(const std::vector<drawing::PointF>& entries);
// The closed rectangle from (left, top) to (right, bottom), handles on
// their anchors.
drawing::Segm Rectangle(double left, double top, double right, double bottom);

// A document with one layer per entry of `layers`, layer 0 current, each
// layer's association list holding only itself.
drawing::DrawingDocument DocumentOf(std::vector<std::vector<drawing::Segm>> layers);

// A colour click at (x, y) relative to the colouring frame; `outside` makes
// it a click that fell outside the frame.
drawing::UnClic ClickAt(double x, double y, bool outside = false);

} // namespace editor::testing
