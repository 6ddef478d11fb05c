#pragma once
// The pointer's position shown in the status bar on every mouse move: in
// drawing pixels relative to the centre of the image,
// round((sx - cx) / z) " - " round((sy - cy) / z), ties to even.

#include "drawing/model.h"
#include "drawing/view_transform.h"

#include <string>

namespace editor {

std::string CoordinateText(drawing::PointI screen, const drawing::ViewTransform& view);

} // namespace editor
