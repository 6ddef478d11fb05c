#pragma once
// Photoshop files: the merged picture that every PSD file carries after its
// layers, in 8-bit grey or RGB, raw or PackBits-compressed. No library
// installed here reads PSD, so this small reader serves the loader.

#include <QImage>

#include <string_view>

namespace common {

// An RGB32 picture; null for anything else (other modes, 16-bit channels,
// damaged files).
QImage DecodePsd(std::string_view bytes);

} // namespace common
