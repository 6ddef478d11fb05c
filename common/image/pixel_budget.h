#pragma once
// The most pixels one picture may hold, checked by every image reader before
// it allocates and by every rendering before it makes its canvas: a picture
// beyond it is refused rather than exhausting memory. A supersampled canvas
// counts its pixels at the final scale (width x height x factor squared).

#include <cstdint>
#include <string>

namespace common {

inline constexpr std::int64_t kDefaultMostPixels = 100'000'000;
// The longest side QPainter draws on (its coordinates are 16-bit on the raster engine).
inline constexpr std::int64_t kLargestPictureSide = 32767;

struct PixelBudget {
    std::int64_t mostPixels = kDefaultMostPixels;
    std::int64_t largestSide = kLargestPictureSide;

    // True when a width x height picture, each side multiplied by `factor`,
    // stays within the budget. Empty or negative sizes never fit. The
    // arithmetic cannot overflow for any 64-bit inputs.
    bool fits(std::int64_t width, std::int64_t height, std::int64_t factor = 1) const;

    // The largest factor in 1..most for which the picture fits; 0 when even
    // factor 1 does not.
    int largestFactor(std::int64_t width, std::int64_t height, int most) const;
};

// "100 millions de pixels": the budget as the messages name it.
std::string PixelBudgetText(const PixelBudget& budget = {});

// "l'image est trop grande (W × H pixels, au plus N millions de pixels)".
std::string PictureTooLargeText(std::int64_t width, std::int64_t height, const PixelBudget& budget = {});

} // namespace common
