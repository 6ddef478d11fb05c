/*
 * Checks PlaceOnPage, which turns a picture size in dots, a dots-per-pixel ratio and margins in
 * pixels into a position and size on a page, or into no placement. With fullPage set, the picture
 * fills the space inside the margins while keeping the proportions shapeWidth to shapeHeight.
 * Centring splits the space that is left over. Results past largestSide or largestOffset are
 * refused.
 */
#include "common/print_placement.h"

#include <gtest/gtest.h>

#include <climits>
#include <optional>

using common::PagePlacement;
using common::PagePlacementRequest;

namespace {

// 900 x 1200 dots (300 x 400 screen pixels at r = 3), 150-pixel margins.
PagePlacementRequest marginsRequest() {
    // Margins of 150 pixels at ratio 3 give offsets of 450 dots.
    PagePlacementRequest r;
    r.width = 900;
    r.height = 1200;
    r.ratio = 3;
    r.marginTop = r.marginLeft = r.marginBottom = r.marginRight = 150;
    r.largestSide = 32767;
    r.largestOffset = INT_MAX;
    return r;
}

// A full page at r = 5 with 100-pixel margins, keeping the proportions w x h.
PagePlacementRequest fullPageRequest(int w, int h) {
    // In full page mode the placed size comes from the page less the margins (100 x 5 = 500 dots
    // on each side) and from the shape's proportions.
    PagePlacementRequest r;
    r.width = 5 * w;
    r.height = 5 * h;
    r.ratio = 5;
    r.marginTop = r.marginLeft = r.marginBottom = r.marginRight = 100;
    r.fullPage = true;
    r.shapeWidth = w;
    r.shapeHeight = h;
    r.largestSide = r.largestOffset = 1'000'000;
    return r;
}

} // namespace

TEST(PrintPlacement, PlacementTable) {
    struct Case {
        const char* what;
        PagePlacementRequest request;
        std::int64_t pageWidth, pageHeight;
        std::optional<PagePlacement> expected;
    };
    // Centred on a 2481 x 3509 page: (2481 - 900) / 2 = 790.5 truncates to 790, and (3509 - 1200)
    // / 2 = 1154.5 truncates to 1154. The margins no longer apply.
    PagePlacementRequest centred = marginsRequest();
    centred.centreAcross = centred.centreDown = true;
    // (2000 - 3000) / 2 gives a left offset of -500.
    PagePlacementRequest wider = marginsRequest(); // wider than the page: centred off its left edge
    wider.width = 3000;
    wider.centreAcross = true;
    // A shape width of zero leaves no proportions to keep, so nothing is placed.
    PagePlacementRequest noShape = fullPageRequest(0, 500);
    PagePlacementRequest marginsPastPage = fullPageRequest(1000, 500);
    // Margins of 500 pixels at ratio 5 take 2500 dots on each side, more than the 4000-dot page
    // width.
    marginsPastPage.marginLeft = marginsPastPage.marginRight = 500;
    PagePlacementRequest pastSide = marginsRequest(); // the same width fits a larger limit
    // A width of 40000 is past the limit of 32767 set in marginsRequest.
    pastSide.width = 40000;
    PagePlacementRequest largerSide = pastSide;
    largerSide.largestSide = 1'000'000;
    PagePlacementRequest pastOffset = marginsRequest();
    // 449 is below the 450-dot offset that the margins produce, so the placement is refused.
    pastOffset.largestOffset = 449;

    // Full page placements are centred along the free direction: (5000 - 1501) / 2 truncates to
    // 1749 and (4000 - 2001) / 2 to 999. The limiting side starts at its 500-dot margin.
    const Case cases[] = {
        {"margins times the ratio", marginsRequest(), 2480, 3508, PagePlacement{450, 450, 900, 1200}},
        {"centred both ways, odd remainder truncated", centred, 2481, 3509,
         PagePlacement{790, 1154, 900, 1200}},
        {"centring may start left of the page", wider, 2000, 3508, PagePlacement{-500, 450, 3000, 1200}},
        // w = 4000 - 1000 = 3000, h = trunc(3000 x 500 / 1000) + 1 = 1501 fits in 4000.
        {"full page limited by the width", fullPageRequest(1000, 500), 4000, 5000,
         PagePlacement{500, 1749, 3000, 1501}},
        // h = 6001 > 4000: w = trunc(4000 x 500 / 1000) + 1 = 2001, h = 4000.
        {"full page limited by the height", fullPageRequest(500, 1000), 4000, 5000,
         PagePlacement{999, 500, 2001, 4000}},
        {"full page without proportions", noShape, 4000, 5000, std::nullopt},
        {"full page with margins wider than the page", marginsPastPage, 4000, 5000, std::nullopt},
        {"a side past the largest", pastSide, 2480, 3508, std::nullopt},
        {"the same side under a larger limit", largerSide, 2480, 3508, PagePlacement{450, 450, 40000, 1200}},
        {"an offset past the largest", pastOffset, 2480, 3508, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(common::PlaceOnPage(c.request, c.pageWidth, c.pageHeight), c.expected) << c.what;
    }
}
