/*
 * Stores one byte per pixel in a row-major vector (index y * width + x) and offers whole-mask
 * fills, a test for any set pixel, a count and a union. Tests treat any non-zero byte as set,
 * because callers can write other values through the raw rows.
 */
#include "raster/core/pixel_mask.h"

#include <algorithm>

namespace raster {

// Negative sizes become 0 and give an empty mask; the byte count is multiplied in size_t so that a
// large width x height cannot overflow int.
PixelMask::PixelMask(int width, int height)
    : width_(std::max(0, width)), height_(std::max(0, height)),
      bits_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), 0) {}

void PixelMask::clear() {
    std::fill(bits_.begin(), bits_.end(), std::uint8_t{0});
}

void PixelMask::setAll() {
    std::fill(bits_.begin(), bits_.end(), kSet);
}

bool PixelMask::any() const {
    return std::any_of(bits_.begin(), bits_.end(), [](std::uint8_t b) { return b != 0; });
}

std::int64_t PixelMask::count() const {
    return std::count_if(bits_.begin(), bits_.end(), [](std::uint8_t b) { return b != 0; });
}

// A mask of another size is ignored and this mask stays as it was; otherwise the bytes are ORed
// one by one.
void PixelMask::unite(const PixelMask& other) {
    if (other.size() != size()) {
        return;
    }
    for (std::size_t i = 0; i < bits_.size(); ++i) {
        bits_[i] |= other.bits_[i];
    }
}

} // namespace raster
