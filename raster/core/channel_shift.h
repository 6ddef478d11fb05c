#pragma once
// Moving the three channels of RGB32 pixels by a level, each clamped to
// 0..255, on whole rows: the common step of brightness and contrast.

#include <cstdint>

namespace raster {

// Each pixel of `in` whose R + G + B is below `threshold` moves by `below`,
// any other by `above`; the result (alpha 255) goes to `out` where
// `selected` is not 0, or everywhere when `selected` is null. `in` and `out`
// may be the same row.
void ShiftChannelsRow(const std::uint32_t* in, std::uint32_t* out, const std::uint8_t* selected, int count,
                      int below, int above, int threshold);

} // namespace raster
