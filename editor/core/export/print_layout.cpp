/*
 * Turns the editor's print request into the shared page placement. Sizes in screen pixels are
 * multiplied by the ratio into printer dots. The framed output size (output plus the frame on both
 * sides) is passed as the shape whose proportions full-page placement keeps.
 */
#include "editor/core/export/print_layout.h"

#include "common/image/pixel_budget.h"

#include <climits>
#include <cstdint>

namespace editor {

bool PrintSizeAllowed(const PrintLayoutRequest& r) {
    // The products are taken in 64 bits so that a large size times the ratio cannot overflow int.
    // A zero in either side or in the ratio makes a product zero and refuses printing.
    return std::int64_t(r.output.width) * r.ratio > 0 && std::int64_t(r.output.height) * r.ratio > 0;
}

std::optional<common::PagePlacement> PrintLayout(const PrintLayoutRequest& r, int pageWidth, int pageHeight) {
    if (!PrintSizeAllowed(r)) {
        return std::nullopt;
    }
    // Only the shape uses the frame; the requested width and height stay output x ratio without
    // it.
    const PixelSize framed = FramedOutputSize(r.output, r.frameWidth);
    common::PagePlacementRequest request;
    request.width = std::int64_t(r.output.width) * r.ratio;
    request.height = std::int64_t(r.output.height) * r.ratio;
    request.ratio = r.ratio;
    request.marginTop = r.marginTop;
    request.marginLeft = r.marginLeft;
    request.marginBottom = r.marginBottom;
    request.marginRight = r.marginRight;
    request.centreAcross = r.centreAcross;
    request.centreDown = r.centreDown;
    request.fullPage = r.fullPage;
    request.shapeWidth = framed.width;
    request.shapeHeight = framed.height;
    request.largestSide = common::kLargestPictureSide;
    request.largestOffset = INT_MAX;
    return common::PlaceOnPage(request, pageWidth, pageHeight);
}

} // namespace editor
