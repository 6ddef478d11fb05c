#pragma once
// Photoshop files: the merged picture that every PSD file carries after its
// layers, in 8-bit grey or RGB, raw or PackBits-compressed. No library
// installed here reads PSD, so this small reader serves the loader.

#include "common/image/image_load.h"
#include "common/image/pixel_budget.h"

#include <QImage>

#include <string_view>

namespace common {

// An RGB32 picture; null for anything else (other modes, 16-bit channels,
// damaged files), and refused from its header when it claims more than
// `budget`, with the "too large" message in `error`.
ImageLoad DecodePsd(std::string_view bytes, const PixelBudget& budget = {});

} // namespace common
