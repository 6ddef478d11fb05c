/*
 * Turns print settings into a printed size in printer dots: the output size times the ratio, each
 * side checked against a bound. It then hands that size, the margins, the centring and full-page
 * flags and the picture's shape to the shared page placement, and converts its result into a
 * rectangle.
 */
#include "raster/core/print_layout.h"

#include "common/print_placement.h"

#include <cstdint>

namespace raster {
namespace {

// The largest printed side in dots, also passed on as the largest side and offset the placement
// may produce.
constexpr std::int64_t kMostDots = 1'000'000;

bool fits(std::int64_t v) {
    return v > 0 && v <= kMostDots;
}

} // namespace

std::optional<QSize> PrintedSize(const PrintSettings& s) {
    // Multiplied in 64 bits so that no product overflows: an output of 800 at ratio 5 gives 4000
    // dots, while 400000 x 5 = 2,000,000 exceeds kMostDots and gives nothing, as does a ratio of 0
    // or less.
    const std::int64_t w = std::int64_t(s.output.width()) * s.ratio;
    const std::int64_t h = std::int64_t(s.output.height()) * s.ratio;
    if (!fits(w) || !fits(h)) {
        return std::nullopt;
    }
    return QSize(int(w), int(h));
}

std::optional<QRect> PrintPlacement(const PrintSettings& s, QSize page) {
    const auto size = PrintedSize(s);
    if (!size) {
        return std::nullopt;
    }
    common::PagePlacementRequest request;
    request.width = size->width();
    request.height = size->height();
    request.ratio = s.ratio;
    request.marginTop = s.top;
    request.marginLeft = s.left;
    request.marginBottom = s.bottom;
    request.marginRight = s.right;
    request.centreAcross = s.centreAcross;
    request.centreDown = s.centreDown;
    request.fullPage = s.fullPage;
    // A full page keeps the proportions of the whole picture.
    request.shapeWidth = s.picture.width();
    request.shapeHeight = s.picture.height();
    request.largestSide = kMostDots;
    request.largestOffset = kMostDots;
    const auto place = common::PlaceOnPage(request, page.width(), page.height());
    // No rectangle when the shared placement finds no fit.
    if (!place) {
        return std::nullopt;
    }
    return QRect(place->x, place->y, place->width, place->height);
}

} // namespace raster
