#pragma once
// GIF files through giflib, with our palette reduction.

#include <QImage>

#include <optional>
#include <string>

namespace common {

// The file's bytes (GIF89a, one frame, no transparency); nothing on failure.
std::optional<std::string> EncodeGif(const QImage& image);

} // namespace common
