#pragma once
// Small drawings for the input tests: straight paths through given anchors
// (handles on their anchors) in a one-layer document.

#include "drawing/drawing_document.h"

#include <vector>

namespace editor::testing {

// The identity view: screen points equal the model points.
inline constexpr drawing::ViewTransform kIdentity{1, 0, 0};

// A path through `anchors`, handles on their anchors; a closed path gets a
// last triple copying the first.
drawing::Segm PathThrough(const std::vector<drawing::PointF>& anchors, bool closed = false,
                          const drawing::ViewTransform& view = kIdentity);

// A one-layer document holding `paths`, shown through `view`.
drawing::DrawingDocument DocumentWith(std::vector<drawing::Segm> paths,
                                      const drawing::ViewTransform& view = kIdentity);

} // namespace editor::testing
