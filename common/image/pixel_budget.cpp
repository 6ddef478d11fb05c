#include "common/image/pixel_budget.h"

namespace common {

bool PixelBudget::fits(std::int64_t width, std::int64_t height, std::int64_t factor) const {
    if (width <= 0 || height <= 0 || factor <= 0 || largestSide <= 0 || mostPixels <= 0) {
        return false;
    }
    // Comparisons through division so that no product is formed before it
    // is known to fit: a x b <= c exactly when a <= c / b for positive integers.
    if (width > largestSide / factor || height > largestSide / factor) {
        return false;
    }
    const std::int64_t w = width * factor;
    const std::int64_t h = height * factor;
    return w <= mostPixels / h;
}

int PixelBudget::largestFactor(std::int64_t width, std::int64_t height, int most) const {
    for (int factor = most; factor >= 1; --factor) {
        if (fits(width, height, factor)) {
            return factor;
        }
    }
    return 0;
}

std::string PixelBudgetText(const PixelBudget& budget) {
    constexpr std::int64_t kMillion = 1'000'000;
    return budget.mostPixels % kMillion == 0
               ? std::to_string(budget.mostPixels / kMillion) + " millions de pixels"
               : std::to_string(budget.mostPixels) + " pixels";
}

std::string PictureTooLargeText(std::int64_t width, std::int64_t height, const PixelBudget& budget) {
    return "l'image est trop grande (" + std::to_string(width) + " × " + std::to_string(height) +
           " pixels, au plus " + PixelBudgetText(budget) + ")";
}

} // namespace common
