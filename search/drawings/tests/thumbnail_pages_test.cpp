// Pages of thumbnails: the range each page shows, the page buttons (with
// "Tous" every result on one page and both buttons off), columns and cells.
#include "search/drawings/thumbnail_pages.h"

#include <gtest/gtest.h>

using namespace search;

// Each case pairs a result count, a page size and a page with the expected range and button
// states; with 25 results at 10 a page, page 2 starts at 20 and is cut to 25, so only "Dessins
// précédents" is on.
TEST(ThumbnailPages, RangeAndButtons) {
    // Zero is the "Tous" choice: the page size becomes the result count.
    constexpr int kTous = 0;
    struct Case {
        std::size_t count;
        int size;
        std::size_t page;
        std::size_t first, end;
        bool previous, next;
    };
    const Case cases[] = {
        {25, 10, 0, 0, 10, false, true},
        {25, 10, 1, 10, 20, true, true},
        {25, 10, 2, 20, 25, true, false},
        {40, 40, 0, 0, 40, false, false}, // the page reaches the last result
        {41, 40, 0, 0, 40, false, true},
        {41, 40, 1, 40, 41, true, false},
        {25, kTous, 0, 0, 25, false, false},
        {500, kTous, 0, 0, 500, false, false},
        {0, kTous, 0, 0, 0, false, false},
        {0, 40, 0, 0, 0, false, false},
    };
    for (const Case& c : cases) {
        const ThumbnailPage p = ThumbnailPageOf(c.count, c.size, c.page);
        SCOPED_TRACE(testing::Message() << c.count << " / " << c.size << " page " << c.page);
        EXPECT_EQ(p.first, c.first);
        EXPECT_EQ(p.end, c.end);
        EXPECT_EQ(p.previousEnabled, c.previous);
        EXPECT_EQ(p.nextEnabled, c.next);
    }
    EXPECT_EQ(kThumbnailPageSizes[kDefaultThumbnailPageSize], 40);
    EXPECT_EQ(kThumbnailPageSizes.back(), kTous);
}

TEST(ThumbnailPages, ColumnsFromTheWidth) {
    // (24 + 297 - 24) / 99 gives 3; one pixel less leaves 296 / 99, which truncates to 2.
    EXPECT_EQ(ThumbnailColumns(24 + 3 * 99), 3);
    EXPECT_EQ(ThumbnailColumns(24 + 3 * 99 - 1), 2);
    EXPECT_EQ(ThumbnailColumns(820), 8);
    EXPECT_EQ(ThumbnailColumns(100), 1); // too narrow for one: still one column
    // (0 - 24) / 99 truncates to 0, which is raised to the one-column minimum.
    EXPECT_EQ(ThumbnailColumns(0), 1);
}

TEST(ThumbnailPages, CellsOnTheirGrid) {
    const ThumbnailCell first = ThumbnailCellAt(0, 3);
    EXPECT_EQ(first.left, 2);
    EXPECT_EQ(first.top, 0);
    EXPECT_EQ(first.width, 95);
    EXPECT_EQ(first.height, 110);
    // Index 7 over 3 columns: column 7 % 3 = 1 gives 101 + 2 = 103, and row 7 / 3 = 2 gives 2 ·
    // 114 = 228.
    const ThumbnailCell seventh = ThumbnailCellAt(7, 3);
    EXPECT_EQ(seventh.left, 103);
    EXPECT_EQ(seventh.top, 228);
    // Seven cells need three rows, six need two.
    EXPECT_EQ(ThumbnailCanvasHeight(7, 3), 3 * 114);
    EXPECT_EQ(ThumbnailCanvasHeight(6, 3), 2 * 114);
    EXPECT_EQ(ThumbnailCanvasHeight(0, 3), 0);
}

TEST(ThumbnailPages, ThumbnailOfTheRegisterCollection) {
    DrawingEntry d;
    d.key = "R040000000012";
    EXPECT_EQ(DrawingThumbnailPath(d), "integral/dravosk/jpgmod/R04/R040000000012.jpg");
}
