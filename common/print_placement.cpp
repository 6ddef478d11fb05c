#include "common/print_placement.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace common {
namespace {

// Drops the fraction; values far beyond any page are clamped so the
// conversion stays defined (they are refused by the limits afterwards).
std::int64_t truncated(double v) {
    constexpr double kFar = 4.0e18;
    return static_cast<std::int64_t>(std::trunc(std::clamp(v, -kFar, kFar)));
}

bool within(std::int64_t side, std::int64_t largest) {
    return side > 0 && side <= largest;
}

} // namespace

std::optional<PagePlacement> PlaceOnPage(const PagePlacementRequest& r, std::int64_t pw, std::int64_t ph) {
    const std::int64_t k = r.ratio;
    std::int64_t w = r.width;
    std::int64_t h = r.height;
    // Integer halves truncate toward zero, as the page may be smaller than the picture.
    std::int64_t x = r.centreAcross ? (pw - w) / 2 : r.marginLeft * k;
    std::int64_t y = r.centreDown ? (ph - h) / 2 : r.marginTop * k;
    if (r.fullPage) {
        if (r.shapeWidth <= 0 || r.shapeHeight <= 0) {
            return std::nullopt;
        }
        w = pw - r.marginLeft * k - r.marginRight * k;
        h = truncated(double(w) * double(r.shapeHeight) / double(r.shapeWidth)) + 1;
        const std::int64_t room = ph - r.marginTop * k - r.marginBottom * k;
        if (room < h) {
            w = truncated(double(room) * double(r.shapeWidth) / double(r.shapeHeight)) + 1;
            h = room;
        }
        x = (pw - w) / 2;
        y = (ph - h) / 2;
    }
    if (!within(w, r.largestSide) || !within(h, r.largestSide) || std::abs(x) > r.largestOffset ||
        std::abs(y) > r.largestOffset) {
        return std::nullopt;
    }
    return PagePlacement{int(x), int(y), int(w), int(h)};
}

} // namespace common
