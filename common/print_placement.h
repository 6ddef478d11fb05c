#pragma once
// Where a printed picture goes on the page, in printer dots: its printed size
// at the top and left margins (screen pixels times the ratio r), or centred
// by the centring boxes; on a full page, as wide as the page between the side
// margins, limited by the height between the top and bottom margins, with the
// proportions the caller gives, and always centred. Plain C++, every product
// taken in 64 bits.

#include <cstdint>
#include <optional>

namespace common {

struct PagePlacementRequest {
    std::int64_t width = 0, height = 0; // printed size in dots (output size times r)
    std::int64_t ratio = 1;             // r: printer dots per screen pixel
    int marginTop = 0, marginLeft = 0, marginBottom = 0, marginRight = 0; // screen pixels
    bool centreAcross = false;
    bool centreDown = false;
    bool fullPage = false;
    // The proportions a full-page picture keeps; nothing is placed when
    // either is not positive.
    std::int64_t shapeWidth = 0, shapeHeight = 0;
    // The largest side and the largest distance from the page's corner (in
    // dots) a placed picture may have.
    std::int64_t largestSide = 0;
    std::int64_t largestOffset = 0;
};

struct PagePlacement {
    int x = 0, y = 0;
    int width = 0, height = 0;
    bool operator==(const PagePlacement&) const = default;
};

// The picture's place on a printable page of the given size; nothing when the
// result has no area, or a side or an offset beyond the request's limits.
std::optional<PagePlacement> PlaceOnPage(const PagePlacementRequest& request, std::int64_t pageWidth,
                                         std::int64_t pageHeight);

} // namespace common
