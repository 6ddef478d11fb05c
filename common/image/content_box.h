#pragma once
// The box of a picture's content: the smallest rectangle holding every pixel
// that is not white (255, 255, 255, whatever its alpha byte).

#include <QImage>
#include <QRect>

#include <optional>

namespace common {

// Nothing when every pixel is white (or the picture is empty). Pictures
// other than RGB32 are compared after conversion to RGB32.
std::optional<QRect> NonWhiteBox(const QImage& image);

} // namespace common
