#pragma once
// A large drawing for the file benchmarks: 50 layers of 400 paths of 20
// anchors, with texts on some paths and a few colour clicks per layer.

#include "drawing/drawing_document.h"

namespace bench {

drawing::DrawingDocument LargeDrawing();

} // namespace bench
