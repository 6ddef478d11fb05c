#pragma once
// JPEG through libjpeg-turbo: writing at a quality rate and reading into a
// 32-bit RGB picture.

#include "common/image/image_load.h"
#include "common/image/pixel_budget.h"

#include <QImage>

#include <optional>
#include <string>
#include <string_view>

namespace common {

inline constexpr int kJpegQualityMin = 10;
inline constexpr int kJpegQualityMax = 100;
inline constexpr int kJpegQualityDefault = 85;

// The file's bytes at `quality` (clamped to 10..100); nothing on failure.
std::optional<std::string> EncodeJpeg(const QImage& image, int quality = kJpegQualityDefault);

// A baseline or progressive JPEG in grey or colour, as an RGB32 picture; a
// null picture for anything the decoder refuses (CMYK pictures included,
// which the general loader then reads). A picture whose header claims more
// than `budget` is refused from its header, before any decoding buffer is
// made, with the "too large" message in `error`. A truncated file gives the
// rows it holds, the rest grey.
ImageLoad DecodeJpeg(std::string_view bytes, const PixelBudget& budget = {});

} // namespace common
