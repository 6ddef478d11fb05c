/*
 * Converts the viewer's print request, whose sizes are in screen pixels, into a common
 * page-placement request in printer pixels, and returns the resulting rectangle.
 */
#include "viewer/core/page_geometry.h"

#include "common/image/pixel_budget.h"
#include "common/print_placement.h"

#include <climits>
#include <cstdint>

namespace viewer {

bool PrintSizeAllowed(const PrintRequest& r) {
    // The products are taken in 64 bits so they cannot overflow. SL 800 at ratio 3 gives 2400 and
    // is allowed, while SL 0 or ratio 0 gives 0 and forbids printing.
    return std::int64_t(r.sl) * r.ratio > 0 && std::int64_t(r.sh) * r.ratio > 0;
}

PrintPlacement PlaceOnPage(const PrintRequest& r, QSize page) {
    common::PagePlacementRequest request;
    request.width = std::int64_t(r.sl) * r.ratio;
    request.height = std::int64_t(r.sh) * r.ratio;
    request.ratio = r.ratio;
    request.marginTop = r.marginTop;
    request.marginLeft = r.marginLeft;
    request.marginBottom = r.marginBottom;
    request.marginRight = r.marginRight;
    request.centreAcross = r.centreH;
    request.centreDown = r.centreV;
    request.fullPage = r.fullPage;
    // A full page keeps the proportions of the picture with its 10-pixel border.
    request.shapeWidth = std::int64_t(r.sl) + 20;
    request.shapeHeight = std::int64_t(r.sh) + 20;
    request.largestSide = common::kLargestPictureSide;
    request.largestOffset = INT_MAX;
    const auto place = common::PlaceOnPage(request, page.width(), page.height());
    if (!place) {
        // A refused placement returns the default, whose print flag is false.
        return {};
    }
    return {true, place->x, place->y, place->width, place->height};
}

} // namespace viewer
