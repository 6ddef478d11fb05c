#pragma once
// Small drawings for the renderer's tests: paths through anchors with their
// handles on the anchors (straight segments), closed and open outlines.

#include "drawing/drawing_document.h"

#include <QImage>

#include <vector>

namespace render::testing {

drawing::Segm StraightPath(const std::vector<drawing::PointF>& anchors, bool closed = false);

// A document of one layer holding `paths`, zoom 1 about (0, 0), settings of a
// new layer, no clicks.
drawing::DrawingDocument OneLayerDocument(std::vector<drawing::Segm> paths);

// A closed square from (x, y) with side `side`.
drawing::Segm Square(double x, double y, double side);

drawing::UnClic ColourClick(double x, double y, std::int32_t colour, int scope = 0);
drawing::UnClic KindClick(int kind, double x, double y, int scope = 0);
drawing::UnClic OutsideClick(int kind, std::int32_t colour = 0);

// Number of pixels of `image` equal to `colour`.
int CountPixels(const QImage& image, QRgb colour);

} // namespace render::testing
