#pragma once
// The chooser's 256 x 256 colour field: pixel (x, y) is (red, x, y) at the
// current red. Written row by row into the image's scanlines, since it is
// redrawn whenever the red changes (while a slider is dragged).

#include <QImage>

namespace editor {

// Fills `field` (made 256 x 256 RGB32 when it is not) for `red`.
void DrawColourField(QImage& field, int red);

} // namespace editor
