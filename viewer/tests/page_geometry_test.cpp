#include "viewer/core/page_geometry.h"

#include <gtest/gtest.h>

using namespace viewer;

TEST(PageGeometry, PlacementTable) {
    struct Case {
        const char* what;
        PrintRequest request;
        QSize page;
        PrintPlacement expected;
    };
    PrintRequest base; // 150 margins, ratio 3
    base.sl = 300;
    base.sh = 400;
    PrintRequest centreH = base, centreV = base, both = base;
    centreH.centreH = true;
    centreV.centreV = true;
    both.centreH = both.centreV = true;
    PrintRequest tall = base; // a tall image on a portrait page: limited by the height
    tall.fullPage = true;
    tall.sl = 280;
    tall.sh = 980;
    PrintRequest wide = base; // a wide image: limited by the width
    wide.fullPage = true;
    wide.sl = 980;
    wide.sh = 280;
    PrintRequest tallLandscape = tall;
    PrintRequest oneToOne = base;
    oneToOne.ratio = 1;
    oneToOne.marginLeft = 10;
    oneToOne.marginTop = 20;
    const Case cases[] = {
        {"margins times the ratio", base, {2480, 3508}, {true, 450, 450, 900, 1200}},
        {"centred horizontally", centreH, {2480, 3508}, {true, 790, 450, 900, 1200}},
        {"centred vertically", centreV, {2480, 3508}, {true, 450, 1154, 900, 1200}},
        {"centred both ways, odd remainder truncated", both, {2481, 3509}, {true, 790, 1154, 900, 1200}},
        // Full page, portrait A4 at 300 dpi: w = 2480 - 900 = 1580, h = trunc(1580 x 1000 / 300) + 1 = 5267;
        // ph = 3508 - 900 = 2608 < h, so w = trunc(2608 x 300 / 1000) + 1 = 783, h = 2608, centred.
        {"full page limited by the height", tall, {2480, 3508}, {true, 848, 450, 783, 2608}},
        // w = 1580, h = trunc(1580 x 300 / 1000) + 1 = 475, centred.
        {"full page limited by the width", wide, {2480, 3508}, {true, 450, 1516, 1580, 475}},
        // Landscape: w = 3508 - 900 = 2608, h = 8694 > ph = 1580: w = trunc(1580 x 0.3) + 1 = 475.
        {"full page on a landscape page", tallLandscape, {3508, 2480}, {true, 1516, 450, 475, 1580}},
        {"ratio one", oneToOne, {1000, 1000}, {true, 10, 20, 300, 400}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PlaceOnPage(c.request, c.page), c.expected) << c.what;
    }
}

TEST(PageGeometry, NothingPrintedWithoutArea) {
    PrintRequest r;
    r.sl = 0;
    r.sh = 100;
    EXPECT_FALSE(PrintSizeAllowed(r));
    r.sl = 100;
    r.ratio = 0;
    EXPECT_FALSE(PrintSizeAllowed(r));
    r.ratio = 3;
    EXPECT_TRUE(PrintSizeAllowed(r));
    // Full page with margins wider than the page.
    r.fullPage = true;
    r.marginLeft = r.marginRight = 2000;
    EXPECT_FALSE(PlaceOnPage(r, {2480, 3508}).print);
    // A picture too large for any bitmap.
    PrintRequest huge;
    huge.sl = 20000;
    huge.sh = 100;
    EXPECT_FALSE(PlaceOnPage(huge, {2480, 3508}).print);
}
