#pragma once
// Moving the three channels of RGB32 pixels by a level, each clamped to
// 0..255, on whole rows: the common step of brightness and contrast.

#include <cstdint>

namespace raster {

// Each pixel of `in` whose R + G + B is below `threshold` moves by -level,
// any other by +level (a threshold of 0 moves every pixel by +level); the
// result (alpha 255) goes to `out` where `selected` is not 0, or everywhere
// when `selected` is null. `in` and `out` may be the same row.
void ShiftChannelsRow(const std::uint32_t* in, std::uint32_t* out, const std::uint8_t* selected, int count,
                      int level, int threshold);

} // namespace raster
